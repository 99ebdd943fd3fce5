#!/usr/bin/env bash
# The reminders of the days missed: the planner started three days before the test's day and then
# on it shows, after today's reminders, one box of the two days in between; a third start on the
# same day shows nothing more. laststart.dat names the day of the last start each time.
source "$(dirname "$0")/lib.sh"

day=$(today_number)
crlf() { printf '%s\r\n' "$@"; }
{
    crlf "$((day - 3)),30,\"Seen on the first start\""
    crlf "$((day - 2)),32,\"Call the bank\""
    crlf "$((day - 1)),33,\"Water the plants\""
    crlf "$day,30,\"Take the pills\""
} >"$WORK/apcal.dat"

# start_on DATE: the program started at 9:00 on that day.
start_on() {
    export QUILLO_TEST_START_TIME="${1}T09:00:00"
    start_app
}
exit_planner() {
    local form
    form=$(wait_window '^DAY PLANNER$' 10) || fail "no DAY PLANNER window"
    open_menu "$form" alt+f
    xdotool key x
    wait_exit 10 || fail "the planner did not end after File Exit"
}
expect_last_start() {
    [ "$(cat "$WORK/laststart.dat")" = "$1"$'\r' ] || fail "laststart.dat holds $(cat -A "$WORK/laststart.dat"), not $1"
}

start_x

# 1. The first start ever, three days early: that day's own reminders, nothing missed.
start_on "$(date -d "$TEST_DAY - 3 days" +%F)"
box=$(wait_window '^Reminders for ' 15) || fail "no reminders of the first day"
focus_key "$box" Return
wait_gone '^Reminders for ' 5 || fail "the first day's reminders stayed"
sleep 1
no_window_named 'days you missed' || fail "a first start showed missed reminders"
exit_planner
expect_last_start $((day - 3))

# 2. Three days later: today's box, then the missed days' box.
start_on "$TEST_DAY"
box=$(wait_window '^Reminders for ' 15) || fail "no reminders of the test's day"
no_window_named 'days you missed' || fail "the missed reminders came before today's"
focus_key "$box" Return
missed=$(wait_window '^ Reminders of the days you missed $' 10) || fail "no box of the missed reminders"
shot missed
focus_key "$missed" Return
wait_gone 'days you missed' 5 || fail "the missed reminders box stayed"
exit_planner
expect_last_start "$day"

# 3. Again on the same day: only today's box.
start_on "$TEST_DAY"
box=$(wait_window '^Reminders for ' 15) || fail "no reminders on the restart"
focus_key "$box" Return
wait_gone '^Reminders for ' 5 || fail "today's reminders stayed on the restart"
sleep 1
no_window_named 'days you missed' || fail "the restart showed the missed reminders again"
exit_planner
expect_last_start "$day"
echo "PASS: missed reminders after today's, once, laststart.dat kept"
