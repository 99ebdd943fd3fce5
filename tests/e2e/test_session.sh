#!/usr/bin/env bash
# The desktop ends the session: a task typed and then SIGTERM (a logout or shutdown), SIGHUP or
# SIGINT leaves the task in TODO.dat, as File Exit would, and the program ends without a box.
source "$(dirname "$0")/lib.sh"

crlf() { printf '%s\r\n' "$@"; }
start_x
for signal in TERM HUP INT; do
    {
        crlf 0 0
        for _ in $(seq 14); do crlf '""' 0 '""'; done
    } >"$WORK/TODO.dat"
    start_app
    form=$(wait_window '^DAY PLANNER$' 15) || fail "no DAY PLANNER window"
    # The first task box has the keyboard when the Day Planner opens.
    xdotool windowactivate --sync "$form" 2>/dev/null || xdotool windowfocus --sync "$form"
    xdotool type --delay 20 "Call the bank $signal"
    sleep 0.3
    kill -"$signal" "$APP_PID"
    wait_exit 10 || fail "the planner did not end on SIG$signal"
    grep -q "^\"Call the bank $signal\"" "$WORK/TODO.dat" ||
        fail "the task typed before SIG$signal is not in TODO.dat: $(head -c 300 "$WORK/TODO.dat")"
done
echo "PASS: SIGTERM, SIGHUP and SIGINT save the typed task and end the planner"
