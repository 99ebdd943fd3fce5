#!/usr/bin/env bash
# Damaged and hostile data files meet the real program: markup in a reminder is shown as typed (the
# four lines stay four lines, no picture is loaded), byte-order marks before both files cost
# nothing, a FIFO in place of a data file is answered by the load message within seconds, and a
# TODO.dat that cannot be read leaves the planner usable with an empty plan.
source "$(dirname "$0")/lib.sh"

day=$(today_number)
crlf() { printf '%s\r\n' "$@"; }
plan() {
    crlf 0 0
    crlf '"Write the report"' 0 '"1"'
    for _ in $(seq 13); do crlf '""' 0 '""'; done
}
fresh_start() {
    [ -z "$APP_PID" ] || stop_process "$APP_PID"
    APP_PID=
    find "$WORK" -mindepth 1 -maxdepth 1 ! -name '.*' -exec rm -rf {} +
}
height_of() { xdotool getwindowgeometry --shell "$1" | awk -F= '/^HEIGHT=/{print $2}'; }
rss_kb() { awk '/^VmRSS:/{print $2}' "/proc/$APP_PID/status"; }

start_x

# 1. Markup in the reminders: shown literally, so the box keeps its many lines and reads no file.
fresh_start
plan >"$WORK/TODO.dat"
{
    crlf "$day,30,\"<b>x</b>\""
    crlf "$day,31,\"<img src=/dev/zero>\""
    crlf "$day,32,\"<h1>Big</h1>\""
    crlf "$day,33,\"Last\""
} >"$WORK/apcal.dat"
start_app
box=$(wait_window '^Reminders for ' 15) || fail "no reminders message for the markup"
sleep 0.5
shot .markup
rss=$(rss_kb)
[ "$rss" -lt 400000 ] || fail "the reminders box made the planner grow to ${rss} kB"
height=$(height_of "$box")
# Four lines, each between empty ones: far taller than the one line that rendered markup makes.
[ "$height" -ge 120 ] || fail "the reminders box is ${height} px high: its lines were run together"
focus_key "$box" Return
wait_window '^DAY PLANNER$' 10 >/dev/null || fail "no DAY PLANNER after the markup reminders"

# 2. Byte-order marks before TODO.dat and apcal.dat: both read whole, none written back.
fresh_start
{ printf '\xef\xbb\xbf'; plan; } >"$WORK/TODO.dat"
{ printf '\xef\xbb\xbf'; crlf "$day,30,\"Take the pills\""; } >"$WORK/apcal.dat"
cp "$WORK/apcal.dat" "$WORK/apcal.expected"
start_app
box=$(wait_window '^Reminders for ' 15) || fail "the first record after a byte-order mark was lost"
focus_key "$box" Return
form=$(wait_window '^DAY PLANNER$' 10) || fail "no DAY PLANNER with byte-order marks"
sleep 1
no_window_named '^QUILLO$' || fail "a load error was shown"
open_menu "$form" alt+f
xdotool key x
wait_exit 10 || fail "the planner did not end after File Exit"
cmp -s <(plan) "$WORK/TODO.dat" || fail "TODO.dat was not saved without its byte-order mark"
cmp -s "$WORK/apcal.dat" "$WORK/apcal.expected" || fail "apcal.dat changed"

# Closes the two messages of a TODO.dat that could not be read: the load message, then the one that
# says where the file will be kept; prints the DAY PLANNER window that comes up with an empty plan.
damaged_plan_messages() {
    local box
    box=$(wait_window '^QUILLO$' 15) || fail "no load message for $1"
    focus_key "$box" Return
    wait_until 10 sh -c "xdotool search --onlyvisible --name '^QUILLO\$' | grep -qv '^$box\$'" ||
        fail "no kept-aside message for $1"
    box=$(xdotool search --onlyvisible --name '^QUILLO$' | grep -v "^$box\$" | head -n1)
    focus_key "$box" Return
    wait_gone '^QUILLO$' 10 || fail "a message stayed for $1"
    wait_window '^DAY PLANNER$' 10 || fail "no DAY PLANNER after the messages for $1"
}

# 3. A FIFO named TODO.dat: the load message within seconds, the planner opens with an empty plan,
# and File Exit keeps the FIFO aside, untouched, beside a new TODO.dat.
fresh_start
mkfifo "$WORK/TODO.dat"
crlf "$day,0,\"Run\"" >"$WORK/apcal.dat"
start_app
form=$(damaged_plan_messages "a FIFO TODO.dat")
open_menu "$form" alt+f
xdotool key x
wait_exit 10 || fail "the planner did not end after File Exit"
[ -p "$WORK/TODO.dat.damaged" ] || fail "the FIFO was not kept aside"
[ -f "$WORK/TODO.dat" ] && [ ! -p "$WORK/TODO.dat" ] || fail "no new TODO.dat beside the FIFO"

# 4. A FIFO named apcal.dat: the load message, and the plan still opens.
fresh_start
plan >"$WORK/TODO.dat"
mkfifo "$WORK/apcal.dat"
start_app
box=$(wait_window '^QUILLO$' 15) || fail "no load message for a FIFO apcal.dat"
focus_key "$box" Return
wait_window '^DAY PLANNER$' 10 >/dev/null || fail "no DAY PLANNER after the load message"
kill -0 "$APP_PID" || fail "the program ended"

# 5. A 0-byte TODO.dat: the two messages and an empty plan; after a task is typed and File Exit,
# the 0-byte file stands as TODO.dat.damaged beside the new TODO.dat with the task.
fresh_start
: >"$WORK/TODO.dat"
start_app
form=$(damaged_plan_messages "a 0-byte TODO.dat")
sleep 0.5
xdotool windowactivate --sync "$form" 2>/dev/null || xdotool windowfocus --sync "$form"
xdotool type --delay 20 "Start again"
open_menu "$form" alt+f
xdotool key x
wait_exit 10 || fail "the planner did not end after File Exit"
[ -f "$WORK/TODO.dat.damaged" ] && [ ! -s "$WORK/TODO.dat.damaged" ] || fail "the 0-byte TODO.dat was not kept aside"
grep -q '"Start again"' "$WORK/TODO.dat" || fail "the new TODO.dat does not hold the typed task"
echo "PASS: markup shown as typed, byte-order marks, FIFO and 0-byte data files"
