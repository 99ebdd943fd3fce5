#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the tracked files (scripts/package.sh), holds it to lintian (no
# error, no warning), unpacks it into a scratch root and checks what a distribution and a desktop
# read from it: the licence, the hardening of every binary, no build path anywhere, the menu entry
# and the AppStream file (their validators), the icon, the man page, and the installed program
# opening its own manual.
set -euo pipefail
SRC=$(realpath "${1:?usage: test_install.sh SOURCE_DIR [JOBS]}")
JOBS=${2:-4}
HERE=$(dirname "$(realpath "$0")")

fail() { echo "FAIL: $*" >&2; exit 1; }

git -C "$SRC" rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "SKIP: not a git checkout"; exit 77; }
STAGE=$(mktemp -d /tmp/quillo-package.XXXXXX)
trap 'rm -rf "$STAGE"' EXIT

started=$SECONDS
deb=$(bash "$SRC/scripts/package.sh" "$STAGE/out" "$JOBS") || fail "the package does not build"
echo "package built in $((SECONDS - started)) s: $(basename "$deb")"
tree=$(echo "$STAGE"/out/package/quillo-planner-*)

lintian --fail-on error,warning --display-info --pedantic "$deb" || fail "lintian reports an error or a warning"

root=$STAGE/root
dpkg -x "$deb" "$root"
for f in bin/quillo libexec/quillo-planner/quillo-windows \
         share/applications/org.quilloplanner.QuilloPlanner.desktop \
         share/metainfo/org.quilloplanner.QuilloPlanner.metainfo.xml \
         share/icons/hicolor/48x48/apps/quillo-planner.png \
         share/icons/hicolor/scalable/apps/quillo-planner.svg \
         share/man/man1/quillo.1.gz \
         share/quillo-planner/manual.html \
         share/doc/quillo-planner/copyright share/doc/quillo-planner/changelog.gz; do
    [ -f "$root/usr/$f" ] || fail "$f is not in the package"
done

# The licence: GPL-3.0-or-later everywhere it is named, its full text where Debian keeps it.
copyright=$root/usr/share/doc/quillo-planner/copyright
head -n1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not machine-readable"
grep -qx 'License: GPL-3.0-or-later' "$copyright" || fail "the copyright file does not name GPL-3.0-or-later"
for f in "$copyright" "$SRC/LICENSE"; do
    grep -q '/usr/share/common-licenses/GPL-3' "$f" || fail "$f does not say where the licence text is"
done
grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' "$SRC/LICENSE" || fail "LICENSE has no SPDX identifier"
metainfo=$root/usr/share/metainfo/org.quilloplanner.QuilloPlanner.metainfo.xml
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the metainfo names another licence"

# Every binary hardened. Fortify can only show where a binary calls a function it protects, so it
# must show in one of them (the flags are the same for all); control flow protection is not among
# this release's defaults.
fortified=
while IFS= read -r elf; do
    report=$(hardening-check --nocfprotection --nofortify "$elf") || { echo "$report"; fail "$elf is not hardened"; }
    grep -q 'Fortify Source functions: yes' <<<"$report" && fortified=yes
done < <(find "$root" -type f -exec sh -c 'head -c4 "$1" | grep -q ELF' _ {} \; -print)
[ -n "$fortified" ] || fail "no binary calls a fortified function: were the build flags dropped?"

# Neither the folder the package was built in nor the checkout is named by any installed file, in
# 8-bit text or in the UTF-16 of a Qt string literal.
while IFS= read -r f; do
    for path in "$tree" "$SRC"; do
        # grep reads to the end, so that strings never meets a closed pipe (pipefail).
        { strings -a "$f"; strings -a -el "$f"; } | grep -F -- "$path" >/dev/null && fail "$f holds the build path $path"
    done
done < <(find "$root" -type f)

desktop=$root/usr/share/applications/org.quilloplanner.QuilloPlanner.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the menu entry"
grep -qx 'Exec=quillo --user-data' "$desktop" || fail "the menu entry does not start the planner on the user's data"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses the metainfo file"
file "$root/usr/share/icons/hicolor/48x48/apps/quillo-planner.png" | grep -q '48 x 48' || fail "the PNG icon is not 48 px"
man -l "$root/usr/share/man/man1/quillo.1.gz" 2>/dev/null | grep -q -- '--export-ics' || [ ! -x /usr/bin/man ] ||
    fail "the man page does not render"

# The installed program runs from its place, is the changelog's version, and opens its manual.
version=$(dpkg-parsechangelog -l "$SRC/debian/changelog" -S Version)
[ "$("$root/usr/bin/quillo" --version)" = "quillo $version" ] || fail "the installed program is not version $version"
bash "$HERE/test_manual.sh" "$root/usr/bin/quillo" "$root/usr/share/quillo-planner/manual.html" \
    "$(sed -n 's/^StartupWMClass=//p' "$desktop")" || fail "the installed program does not open its manual"
echo "package ok in $((SECONDS - started)) s"
