#!/usr/bin/env bash
# A data folder the planner can neither make nor enter: the line on standard error, the same text
# in a box (a user who started it from the menu sees no terminal), and exit status 2 once it is read.
source "$(dirname "$0")/lib.sh"

start_x
blocked="$WORK/a-file/data"
: >"$WORK/a-file"
(cd "$WORK" && LC_ALL=$APP_LOCALE exec "$QUILLO_BIN" --data-dir "$blocked" >"$WORK/.app.log" 2>&1) &
APP_PID=$!
box=$(wait_window '^QUILLO$' 15) || fail "no box tells of the data folder"
grep -qx "quillo: cannot create the data directory $blocked" "$WORK/.app.log" ||
    fail "standard error lacks the line: $(cat "$WORK/.app.log")"
focus_key "$box" Return
wait_until 10 app_ended || fail "the planner did not end once the box was read"
status=0
wait "$APP_PID" || status=$?
APP_PID=
[ "$status" = 2 ] || fail "exit status $status, not 2"
echo "PASS: the data folder's failure on standard error and in a box, then exit"
