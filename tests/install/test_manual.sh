#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# test_manual.sh QUILLO MANUAL WM_CLASS: the program's File > Manual hands MANUAL to xdg-open, and
# its window carries the class the desktop entry's StartupWMClass names.
source "$(dirname "$0")/../e2e/lib.sh"
manual=${2:?usage: test_manual.sh QUILLO MANUAL WM_CLASS}
wm_class=${3:?usage: test_manual.sh QUILLO MANUAL WM_CLASS}

# A stand-in for xdg-open that writes down what it was asked to open.
mkdir "$WORK/.bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s/opened"\n' "$WORK" >"$WORK/.bin/xdg-open"
chmod +x "$WORK/.bin/xdg-open"
export PATH="$WORK/.bin:$PATH"

start_x
start_app
form=$(wait_window '^DAY PLANNER$' 15) || fail "no DAY PLANNER window"
xprop -id "$form" WM_CLASS | grep -qF "\"$wm_class\"" ||
    fail "the window's class is $(xprop -id "$form" WM_CLASS), not the desktop entry's $wm_class"
open_menu "$form" alt+f
xdotool key m
wait_file opened 10 || fail "File > Manual opened nothing"
[ "$(cat "$WORK/opened")" = "$manual" ] || fail "File > Manual opened $(cat "$WORK/opened"), not $manual"
echo "the manual opens: $manual"
