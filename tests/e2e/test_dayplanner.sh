#!/usr/bin/env bash
# The Day Planner with a day's files: the reminders first, then the tasks and today's slots; a task
# dragged with the mouse onto the 2:00 PM row lands there; Exit leaves exactly the expected files.
source "$(dirname "$0")/lib.sh"

day=$(today_number)
crlf() { printf '%s\r\n' "$@"; }
{
    crlf 0 1 '"xterm"'
    crlf '"Write the report"' 0 '"1"'
    crlf '"Pay the rent"' 1 '"2"'
    for _ in $(seq 12); do crlf '""' 0 '""'; done
} >"$WORK/TODO.dat"
{
    crlf "$((day - 1)),4,\"Yesterday's dentist\""
    crlf "$day,0,\"Morning run\""
    crlf "$day,30,\"Take the pills\""
} >"$WORK/apcal.dat"
cp "$WORK/TODO.dat" "$WORK/TODO.expected"
cp "$WORK/apcal.dat" "$WORK/apcal.expected"

# The test runs in the morning, so the schedule opens at 7:00 AM and 2:00 PM is row 14.
row=14

start_x
start_app
box=$(wait_window '^Reminders for ' 15) || fail "no reminders message"
focus_key "$box" Return
form=$(wait_window '^DAY PLANNER$' 10) || fail "no DAY PLANNER window"

read -r wx wy < <(window_origin "$form")
# The schedule's entry boxes are the first light-cyan pixels down their column, once it is drawn.
skedx=$((wx + (4695 + 795 + 600) / 15))
sked0=
for _ in $(seq 20); do
    sked0=$(first_pixel_down "$skedx" "$wy" $((wy + 300)) '#00FFFF')
    [ -n "$sked0" ] && break
    sleep 0.25
done
[ -n "$sked0" ] || fail "schedule not found on screen"
shot started
# Everything else is placed in twips relative to the first schedule row's top (panel top 915 + 135).
origin=$((sked0 - (915 + 135) / 15))
rowtop() { case $1 in 0) echo 135 ;; 1) echo 420 ;; *) echo $((720 + 300 * ($1 - 2))) ;; esac; }
taskx=$((wx + (105 + 870 + 600) / 15))
tasky=$((origin + (930 + 180 + 140) / 15))
targetx=$((wx + (4695 + 795 + 900) / 15))
targety=$((origin + (915 + $(rowtop "$row") + 157) / 15))
drag "$taskx" "$tasky" "$targetx" "$targety"
shot dropped

open_menu "$form" alt+f
xdotool key x
wait_exit 10 || fail "the planner did not end after File Exit"

crlf "$day,14,\"Write the report\"" >>"$WORK/apcal.expected"
cmp -s "$WORK/TODO.dat" "$WORK/TODO.expected" || { diff <(cat -A "$WORK/TODO.expected") <(cat -A "$WORK/TODO.dat"); fail "TODO.dat changed"; }
cmp -s "$WORK/apcal.dat" "$WORK/apcal.expected" || { diff <(cat -A "$WORK/apcal.expected") <(cat -A "$WORK/apcal.dat"); fail "apcal.dat is not as expected"; }
[ ! -e "$WORK/dpdiary.txt" ] || fail "a diary was written in mode 0"
echo "PASS: reminders, drag onto 2:00 PM, File Exit"
