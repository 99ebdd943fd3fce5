#!/usr/bin/env bash
# A day's work with the keyboard alone: three tasks typed, one marked done, one marked done and
# deleted, one moved into the schedule, that slot made to recur in the calendar, a project moved to
# another slot, and File Exit. Every step the mouse does by a click or a drag is done through the
# context-menu key or Shift+F10; the files are those the mouse's clicks and drops leave.
source "$(dirname "$0")/lib.sh"

printf '"Garden","01-15","Seeds first",0\r\n' >"$WORK/project.dat"
for _ in $(seq 329); do printf '"","","",0\r\n' >>"$WORK/project.dat"; done

start_x
start_app
form=$(wait_window '^DAY PLANNER$' 15) || fail "no DAY PLANNER window"
sleep 1

# menu_key WINDOW-ID KEY...: opens the focused control's keyboard menu with KEY, then types the rest.
menu_key() {
    local id=$1 key=$2 before
    shift 2
    before=$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l)
    focus_key "$id" "$key"
    wait_until 5 more_windows_than "$before" || fail "$key opened no menu"
    [ $# -gt 0 ] && xdotool key "$@"
    sleep 0.5
}

# The focus starts in the first task box; Tab runs task, priority, next task...
focus_key "$form" W r i t e space t h e space r e p o r t Tab 1 Tab
xdotool type --delay 20 "Pay the rent"
xdotool key Tab 2 Tab
xdotool type --delay 20 "Call Ann"
xdotool key Tab 3
sleep 0.3
# Task 1 done; task 2 done, then deleted (the button's two clicks); task 3 onto 9:00 (the fifth row).
xdotool key Up Up
menu_key "$form" Menu d
xdotool key Down
menu_key "$form" shift+F10 d
menu_key "$form" Menu d
xdotool key Down
menu_key "$form" Menu s Down Down Down Down Return

# The calendar opens on today with the focus on 7:00; 9:00 is four slots down. Made to recur every
# week for one month, then the calendar is left for the Day Planner.
focus_key "$form" alt+a
cal=$(wait_window 'This is your Appointment Calendar for' 10) || fail "no calendar"
sleep 1
focus_key "$cal" Down Down Down Down
menu_key "$cal" Menu r
recur=$(wait_window '^Recurring Events$' 10) || fail "Make Recurring opened no recurring dialog"
focus_key "$recur" BackSpace 1 Tab space
sleep 0.3
xdotool key --clearmodifiers alt+d
wait_gone '^Recurring Events$' 10 || fail "Done left the recurring dialog open"
focus_key "$cal" alt+y
wait_gone 'This is your Appointment Calendar for' 10 || fail "Day left the calendar open"

# The Project Planner: the label beside button A (Tab from the button) moves to slot C.
focus_key "$form" alt+p
mast=$(wait_window 'Project Planner - Project Listing' 10) || fail "no Project Planner"
sleep 0.5
focus_key "$mast" Tab
menu_key "$mast" Menu m
box=$(wait_window '^Move to Slot$' 10) || fail "Move to Slot asked nothing"
focus_key "$box" c Return
wait_gone '^Move to Slot$' 10 || fail "the slot's box stayed open"
focus_key "$mast" alt+y
wait_gone 'Project Planner' 10 || fail "Return to Day Planner left the Project Planner open"

open_menu "$form" alt+f
xdotool key x
wait_exit 10 || fail "File Exit did not end the program"

crlf() { printf '%s\r\n' "$@"; }
today=$(today_number)
# The plan: task 1 done, task 2 gone, task 3 as typed (the move into the schedule is a copy).
expected_tasks=$(crlf '"Write the report"' 1 '"1"' '""' 0 '""' '"Call Ann"' 0 '"3"')
tasks=$(tail -n +3 "$WORK/TODO.dat" | head -n 9)
[ "$tasks" = "$expected_tasks" ] || fail "TODO.dat holds other tasks:"$'\n'"$(cat -A "$WORK/TODO.dat" | head -20)"
# The schedule: 9:00 (slot 4) holds the task, first for today, then each week of the month.
grep -qx "$today,4,\"Call Ann\""$'\r' "$WORK/apcal.dat" || fail "apcal.dat has no 9:00 entry today: $(cat -A "$WORK/apcal.dat")"
for week in 1 2 3; do
    grep -qx "$((today + 7 * week)),4,\"Call Ann\""$'\r' "$WORK/apcal.dat" ||
        fail "apcal.dat does not repeat it in week $week: $(cat -A "$WORK/apcal.dat")"
done
# The project: gone from slot A, in slot C (lines 1 and 23 of the 11 lines per project).
[ "$(sed -n 1p "$WORK/project.dat")" = '"","","",0'$'\r' ] || fail "slot A still holds a project"
[ "$(sed -n 23p "$WORK/project.dat")" = '"Garden","01-15","Seeds first",0'$'\r' ] ||
    fail "slot C does not hold the project: $(sed -n 23p "$WORK/project.dat" | cat -A)"
echo "keyboard day ok"
