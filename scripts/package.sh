#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package (dpkg-buildpackage -us -uc -b) from the checkout's tracked files, copied
# as they stand into OUT_DIR/package/: what a fresh clone holds, with the working tree's edits, and
# the checkout itself gets none of the build's files. The .deb files end in OUT_DIR.
set -euo pipefail
out=$(realpath -m "${1:?usage: package.sh OUT_DIR [JOBS]}")
jobs=${2:-$(nproc)}
src=$(cd "$(dirname "$0")/.." && pwd)
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
work=$out/package
tree=$work/quillo-planner-$version

rm -rf "$work"
mkdir -p "$tree"
# A tracked file deleted in the working tree is left out, as a commit of the tree would leave it.
git -C "$src" ls-files -z | tar -C "$src" --null --ignore-failed-read -T - -cf - 2>/dev/null | tar -C "$tree" -xf -

log=$work/build.log
if ! (cd "$tree" && DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc -b) >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "dpkg-buildpackage failed; the whole log is $log" >&2
    exit 1
fi
mv "$work"/*.deb "$out"/
ls "$out"/quillo-planner_"$version"_*.deb
