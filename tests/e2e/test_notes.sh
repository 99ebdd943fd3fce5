#!/usr/bin/env bash
# Quick Notes and the quick calendar as a person uses them: the pencil icon clicked with the mouse, a
# note added through the access keys alone, the box put away, and rem.dat exactly as expected; then
# the date bar opens the quick calendar, paged with the mouse to February 2024, which shows 29 days.
source "$(dirname "$0")/lib.sh"

crlf() { printf '%s\r\n' "$@"; }
{
    printf '"Call Bob, then\r\nAnn"\r\n'
    for _ in $(seq 15); do crlf '""'; done
} >"$WORK/rem.dat"
{
    printf '"Call Bob, then\r\nAnn"\r\n'
    printf '"Keys: desk, drawer 2\r\nsecond line"\r\n'
    for _ in $(seq 14); do crlf '""'; done
} >"$WORK/rem.expected"

start_x
start_app
form=$(wait_window '^DAY PLANNER$' 15) || fail "no DAY PLANNER window"
dayplanner_origin "$form"
# The entry panel makes the window 4500 twips high (less its title bar).
notes_height() { xdotool getwindowgeometry --shell "$notes" | awk -F= '/^HEIGHT=/{print $2}'; }
entry_panel_open() { [ "$(notes_height)" -gt 200 ]; }
list_panel_back() { [ "$(notes_height)" -lt 200 ]; }

# The pencil icon remrem: strip left 90 + 8850, top 90 + 90, 540 x 510.
click_at $((wx + (90 + 8850 + 270) / 15)) $((origin + (90 + 90 + 255) / 15))
notes=$(wait_window '^Quick Notes$' 10) || fail "the pencil icon opened no Quick Notes"
focus_key "$notes" alt+a
wait_until 5 entry_panel_open || fail "Alt+A opened no entry panel"
xdotool type --delay 20 'Keys: desk, drawer 2'
xdotool key Return
xdotool type --delay 20 'second line'
xdotool key --clearmodifiers alt+f
wait_until 5 list_panel_back || fail "Alt+F did not finish the note"
shot notes
xdotool key --clearmodifiers alt+y
wait_gone '^Quick Notes$' 10 || fail "Put Away left the window open"
cmp -s "$WORK/rem.dat" "$WORK/rem.expected" ||
    { diff <(cat -A "$WORK/rem.expected") <(cat -A "$WORK/rem.dat"); fail "rem.dat is not as expected"; }

# The date bar Command4: strip left 90 + 2370, top 90 + 105, 2985 x 495.
click_at $((wx + (90 + 2370 + 1492) / 15)) $((origin + (90 + 105 + 247) / 15))
title=$(test_date '+%B, %Y')
cal=$(wait_window "^$title\$" 10) || fail "the date bar opened no quick calendar for $title"
read -r cx cy < <(window_origin "$cal")
button_at() { click_at $((cx + ($1 + 200) / 15)) $((cy + (2550 + 120) / 15)); sleep 0.2; }
year=$((10#$(test_date +%Y)))
month=$((10#$(test_date +%m)))
for _ in $(seq $((year - 2024))); do button_at 225; done      # "<<"
for _ in $(seq $((month - 2))); do button_at 645; done        # " <"
wait_window '^February, 2024$' 5 >/dev/null || fail "paging did not reach February, 2024"

# Box i of the grid: left 225 + 420 x column, top 720 + 300 x row, 435 x 315. February 2024 begins on
# a Thursday, so the 29th is box 32 (light cyan number) and March's 1st box 33 (black number).
cyan_in_box() {
    local i=$1
    import -window root -crop "20x14+$((cx + (225 + 420 * (i % 7)) / 15 + 4))+$((cy + (720 + 300 * (i / 7)) / 15 + 3))" \
        +repage "$WORK/.box.png"
    convert "$WORK/.box.png" -fill black +opaque '#00FFFF' -format '%[fx:mean>0?1:0]' info:
}
february_drawn() { [ "$(cyan_in_box 31)" = 1 ] && [ "$(cyan_in_box 32)" = 1 ] && [ "$(cyan_in_box 33)" = 0 ]; }
wait_until 5 february_drawn || fail "February 2024 does not show its 29 days (boxes 31, 32) and then March"
shot february

focus_key "$cal" alt+p
wait_gone '^February, 2024$' 10 || fail "Put Away left the quick calendar open"
open_menu "$form" alt+f
xdotool key x
wait_exit 10 || fail "the planner did not end after File Exit"
cmp -s "$WORK/rem.dat" "$WORK/rem.expected" || fail "rem.dat changed at the end"
echo "PASS: Quick Notes from the pencil icon, rem.dat byte for byte, the quick calendar paged to February 2024"
