#!/usr/bin/env bash
# The Appointment Calendar opened from the Day Planner with Alt+A: a slot typed and one dragged onto
# another, another day clicked with the mouse and typed into, back with "Da&y"; then opened again
# beside the Day Planner, an edit of today made there, three days printed to a PDF and File Exit.
# The journal holds exactly the lines each step appends.
source "$(dirname "$0")/lib.sh"

day=$(today_number)
crlf() { printf '%s\r\n' "$@"; }
# Another day of this month for the mouse: the 15th, or the 16th when today is the 15th.
dom=$((10#$(test_date +%d)))
other=15
[ "$dom" -eq 15 ] && other=16
otherday=$((day - dom + other))
{
    crlf "$((day - 1)),4,\"Yesterday's dentist\""
    crlf "$day,0,\"Morning run\""
    crlf "$otherday,6,\"Lunch, with Ann\""
} >"$WORK/apcal.dat"
cp "$WORK/apcal.dat" "$WORK/apcal.expected"

start_x
start_app
form=$(wait_window '^DAY PLANNER$' 15) || fail "no DAY PLANNER window"
sleep 1
focus_key "$form" alt+a
cal=$(wait_window 'This is your Appointment Calendar for' 10) || fail "the calendar did not open"
sleep 1
read -r cx cy < <(window_origin "$cal")
# Slot s of the left column: its box starts at 720 twips, its row at 2940 + 300 s.
slotx=$((cx + (720 + 900) / 15))
sloty() { echo $((cy + (2940 + 300 * $1 + 140) / 15)); }

xdotool mousemove "$slotx" "$(sloty 2)" click 1
sleep 0.3
xdotool type --delay 30 'Lunch'
drag "$slotx" "$(sloty 0)" "$slotx" "$(sloty 4)"
shot edited

# The day box of the other day: the grid starts at (240, 900) twips, 435 x 300 a box, Sunday first.
first=$(date -d "$(test_date +%Y-%m-01)" +%w)
box=$((first + other - 1))
xdotool mousemove $((cx + (240 + 435 * (box % 7) + 200) / 15)) $((cy + (900 + 300 * (box / 7) + 140) / 15)) click 1
wait_window "Calendar for .*, .* $(printf %02d "$other"), " 5 >/dev/null || fail "the other day is not shown"
xdotool mousemove "$slotx" "$(sloty 1)" click 1
sleep 0.3
xdotool type --delay 30 'Call "Bob"'
focus_key "$cal" alt+y
wait_gone 'This is your Appointment Calendar' 5 || fail "Da&y did not close the calendar"
sleep 0.5
shot dayplanner

# Leaving today (the day box click) saved it, leaving the other day ("Da&y") saved that one.
{
    crlf "$day,0,\" \""
    crlf "$day,2,\"Lunch\""
    crlf "$day,4,\"Morning run\""
    crlf "$otherday,1,\"Call 'Bob'\""
} >>"$WORK/apcal.expected"
cmp -s "$WORK/apcal.dat" "$WORK/apcal.expected" ||
    { diff <(cat -A "$WORK/apcal.expected") <(cat -A "$WORK/apcal.dat"); fail "apcal.dat after Da&y"; }

# The Day Planner's rows show the calendar's edits (checked through the file at the end); an edit
# made there shows in the calendar at once.
read -r fx fy < <(window_origin "$form")
skedx=$((fx + (4695 + 795 + 600) / 15))
sked0=$(first_pixel_down "$skedx" "$fy" $((fy + 300)) '#00FFFF')
[ -n "$sked0" ] || fail "schedule not found on screen"
row=14 # slot 14, 2:00 PM: the test's morning shows the schedule from 7:00 AM
rowtop() { case $1 in 0) echo 135 ;; 1) echo 420 ;; *) echo $((720 + 300 * ($1 - 2))) ;; esac; }
origin=$((sked0 - (915 + 135) / 15))
focus_key "$form" alt+a
cal=$(wait_window 'This is your Appointment Calendar for' 10) || fail "the calendar did not open again"
xdotool windowraise "$form"
sleep 0.5
xdotool mousemove "$skedx" $((origin + (915 + $(rowtop "$row") + 157) / 15)) click 1
sleep 0.3
xdotool type --delay 30 'Bank'
xdotool windowraise "$cal"
sleep 0.5
shot both

# Three days printed from the calendar, to a PDF on a machine without a printer.
focus_key "$cal" alt+p
sleep 0.5
xdotool type --delay 50 '3'
xdotool key alt+n
box=$(wait_window '^Printout saved$' 15) || fail "no word of where the printout went"
focus_key "$box" Return
pdf=$(ls "$WORK"/printout-*.pdf 2>/dev/null | head -n1)
[ -n "$pdf" ] || fail "no PDF written"
pdftotext -layout "$pdf" "$WORK/printout.txt"
grep -Eq "Appointment Calendar for \.\.\. $(test_date +%A), " "$WORK/printout.txt" || fail "no heading for today"
grep -Eq '^ *8:00 +Lunch *$' "$WORK/printout.txt" || { cat "$WORK/printout.txt"; fail "slot 2 not printed"; }
grep -Eq '^ *9:00 +Morning run *$' "$WORK/printout.txt" || fail "slot 4 not printed"
grep -Eq '^ *2:00 +Bank *$' "$WORK/printout.txt" || fail "the Day Planner's edit did not reach the calendar"
[ "$(grep -c 'Appointment Calendar for' "$WORK/printout.txt")" -eq 3 ] || fail "not three days printed"

# File Exit with both windows open: the calendar saves first, the plan after it, nothing twice.
focus_key "$form" alt+f
sleep 0.5
xdotool key x
wait_exit 10 || fail "the planner did not end after File Exit"
crlf "$day,14,\"Bank\"" >>"$WORK/apcal.expected"
cmp -s "$WORK/apcal.dat" "$WORK/apcal.expected" ||
    { diff <(cat -A "$WORK/apcal.expected") <(cat -A "$WORK/apcal.dat"); fail "apcal.dat after Exit"; }
echo "PASS: calendar from the Day Planner, slots typed, dragged and saved, one copy of today, three days printed"
