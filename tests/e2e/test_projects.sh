#!/usr/bin/env bash
# The Project Planner on a first start, as a person uses it: opened from the Day Planner with Alt+P,
# project A opened with its access key, a name, an end date and two tasks (one with a comma) typed
# through the keyboard, the first task dragged with the mouse onto the drop panel's light cyan area,
# back with "Da&y". project.dat and, after File Exit, TODO.dat are byte for byte as expected.
source "$(dirname "$0")/lib.sh"

crlf() { printf '%s\r\n' "$@"; }
{
    crlf '"Build a shed","06-30","",0'
    crlf '"Buy wood, nails","05-15","Ann",0'
    crlf '"Paint it","9/09","",0'
    for _ in $(seq 327); do crlf '"","","",0'; done
} >"$WORK/project.expected"
{
    crlf 0 0
    crlf '"Buy wood, nails"' 0 '""'
    for _ in $(seq 13); do crlf '""' 0 '""'; done
} >"$WORK/TODO.expected"

start_x
start_app
form=$(wait_window '^DAY PLANNER$' 15) || fail "no DAY PLANNER window"
sleep 1
focus_key "$form" alt+p
mast=$(wait_window '^Project Planner - Project Listing$' 10) || fail "Alt+P opened no Project Planner"
[ ! -e "$WORK/project.dat" ] || fail "a first start wrote project.dat before anything was typed"
sleep 0.5
focus_key "$mast" alt+a
wait_window '^Project Planner - Project Detail$' 10 >/dev/null || fail "Alt+A opened no project"
sleep 0.3
# The focus is in the project name; Tab runs along each row: name, end date, then task, deadline, note.
xdotool type --delay 20 'Build a shed'
xdotool key Tab
xdotool type --delay 20 '06-30'
xdotool key Tab
xdotool type --delay 20 'Buy wood, nails'
xdotool key Tab
xdotool type --delay 20 '05-15'
xdotool key Tab
xdotool type --delay 20 'Ann'
xdotool key Tab
xdotool type --delay 20 'Paint it'
xdotool key Tab
xdotool type --delay 20 '9/09'
xdotool key Tab
shot typed

# The drop panel, then task 1 (ITEM 1 at 90, 1860 twips) onto the light cyan area (DroPic 30, 5610,
# TODOLIST 60, 60 inside it, 3720 x 1065).
xdotool key --clearmodifiers alt+r
read -r mx my < <(window_origin "$mast")
cyan_shown() { [ -n "$(first_pixel_down $((mx + (30 + 60 + 1860) / 15)) $((my + 5610 / 15)) $((my + 6900 / 15)) '#00FFFF')" ]; }
wait_until 5 cyan_shown || fail "Alt+R showed no drop panel"
drag $((mx + (90 + 1500) / 15)) $((my + (1860 + 140) / 15)) $((mx + (30 + 60 + 1860) / 15)) $((my + (5610 + 60 + 530) / 15))
shot dropped

focus_key "$mast" alt+y
wait_gone '^Project Planner' 10 || fail "Da&y left the Project Planner open"
cmp -s "$WORK/project.dat" "$WORK/project.expected" ||
    { diff <(cat -A "$WORK/project.expected") <(cat -A "$WORK/project.dat") | head; fail "project.dat is not as expected"; }

open_menu "$form" alt+f
xdotool key x
wait_exit 10 || fail "the planner did not end after File Exit"
cmp -s "$WORK/TODO.dat" "$WORK/TODO.expected" ||
    { diff <(cat -A "$WORK/TODO.expected") <(cat -A "$WORK/TODO.dat") | head; fail "TODO.dat is not as expected"; }
echo "PASS: a project typed through the keyboard, its task dragged to today's list, project.dat and TODO.dat byte for byte"
