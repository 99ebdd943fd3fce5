#!/usr/bin/env bash
# Start-up: the title window first, then after about five seconds the Day Planner, and the title is gone.
source "$(dirname "$0")/lib.sh"

start_x
start_app
wait_window '^Quillo!$' 5 >/dev/null || fail "no title window"
started=$(($(date +%s%N) / 1000000))
wait_window '^DAY PLANNER$' 12 >/dev/null || fail "no DAY PLANNER window"
elapsed_ms=$(($(date +%s%N) / 1000000 - started))
wait_gone '^Quillo!$' 3 || fail "the title window is still shown"
# The Day Planner follows the title after five seconds, give or take the start-up of the window.
[ "$elapsed_ms" -gt 3500 ] && [ "$elapsed_ms" -lt 9000 ] || fail "Day Planner came after ${elapsed_ms} ms"
kill -0 "$APP_PID" || fail "the program ended"
echo "PASS: title then DAY PLANNER after ${elapsed_ms} ms"
