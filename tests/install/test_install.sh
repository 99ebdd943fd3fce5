#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what a desktop reads from it: the program,
# the menu entry (desktop-file-validate), the AppStream file (appstreamcli validate), the icon in
# the hicolor theme, the man page and the manual.
set -euo pipefail
BUILD=${1:?usage: test_install.sh BUILD_DIR}
STAGE=$(mktemp -d /tmp/quillo-install.XXXXXX)
trap 'rm -rf "$STAGE"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$STAGE" cmake --install "$BUILD" --prefix /usr >/dev/null
root="$STAGE/usr"
for f in bin/quillo libexec/quillo-planner/quillo-windows \
         share/applications/org.quilloplanner.QuilloPlanner.desktop \
         share/metainfo/org.quilloplanner.QuilloPlanner.metainfo.xml \
         share/icons/hicolor/48x48/apps/quillo-planner.png \
         share/icons/hicolor/scalable/apps/quillo-planner.svg \
         share/man/man1/quillo.1 \
         share/doc/quillo-planner/manual.html; do
    [ -f "$root/$f" ] || fail "$f is not installed"
done

desktop-file-validate "$root/share/applications/org.quilloplanner.QuilloPlanner.desktop" ||
    fail "desktop-file-validate refuses the menu entry"
grep -qx 'Exec=quillo --user-data' "$root/share/applications/org.quilloplanner.QuilloPlanner.desktop" ||
    fail "the menu entry does not start the planner on the user's data"
appstreamcli validate --no-net "$root/share/metainfo/org.quilloplanner.QuilloPlanner.metainfo.xml" ||
    fail "appstreamcli refuses the metainfo file"
file "$root/share/icons/hicolor/48x48/apps/quillo-planner.png" | grep -q '48 x 48' || fail "the PNG icon is not 48 px"
man -l "$root/share/man/man1/quillo.1" 2>/dev/null | grep -q -- '--export-ics' || [ ! -x /usr/bin/man ] ||
    fail "the man page does not render"

# The installed program runs from its new place and knows its commands.
[ "$("$root/bin/quillo" --version)" = "quillo 2.0" ] || fail "the installed program does not run"
echo "install layout ok"
