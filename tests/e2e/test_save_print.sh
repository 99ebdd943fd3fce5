#!/usr/bin/env bash
# The Day Planner's File menu and printout through the keyboard: Print with no printer on the machine
# writes a PDF of the day; File Save and File Exit write TODO.dat, the day's changes and the diary.
source "$(dirname "$0")/lib.sh"

day=$(today_number)
crlf() { printf '%s\r\n' "$@"; }
{
    crlf 1 0 # always save the diary, no Tools entries
    for i in $(seq 14); do crlf "\"Task number $i\"" 0 "\"$(( (i % 3) + 1 ))\""; done
} >"$WORK/TODO.dat"
crlf "$day,2,\"Standup\"" "$day,29,\"Read a book\"" >"$WORK/apcal.dat"
cp "$WORK/TODO.dat" "$WORK/TODO.expected"
cp "$WORK/apcal.dat" "$WORK/apcal.expected"

start_x
start_app
form=$(wait_window '^DAY PLANNER$' 15) || fail "no DAY PLANNER window"

# pdftotext keeps the columns but not every blank, so the checks allow for any run of blanks.
# Print: Alt+R is the Print button's access key. With no printer the day goes to a PDF file.
focus_key "$form" alt+r
box=$(wait_window '^Printout saved$' 15) || fail "no word of where the printout went"
focus_key "$box" Return
pdf=$(ls "$WORK"/printout-*.pdf 2>/dev/null | head -n1)
[ -n "$pdf" ] || fail "no PDF written"
pdftotext -layout "$pdf" "$WORK/printout.txt"
text="$WORK/printout.txt"
grep -q "$(test_date '+%A, %b %d, %Y')" "$text" || fail "no date heading in the printout"
grep -q -E 'Pioroity +Task/Goal' "$text" || fail "no task heading in the printout"
[ "$(grep -c -E '^ *[123] +Task number [0-9]+$' "$text")" -eq 14 ] || fail "not 14 task lines"
grep -q 'Schedule:' "$text" || fail "no schedule heading"
labels=(" 7:00" " 7:30" " 8:00" " 8:30" " 9:00" " 9:30" "10:00" "10:30" "11:00" "11:30" "12:00" "12:30"
        " 1:00" " 1:30" " 2:00" " 2:30" " 3:00" " 3:30" " 4:00" " 4:30" " 5:00" " 5:30" " 6:00" " 6:30"
        " 7:00" " 7:30" " 8:00" " 8:30" " 9:00" " 9:30")
times=$(grep -o -E '^ *[0-9]{1,2}:[0-9]{2}' "$text" | sed 's/^ *//' | tr '\n' ' ')
expected=$(printf '%s\n' "${labels[@]}" | sed 's/^ *//' | tr '\n' ' ')
[ "$times" = "$expected" ] || fail "time lines are '$times'"
grep -q -E '^ *8:00 +Standup$' "$text" || fail "slot text missing from the printout"

# File Save: the plan is rewritten as it was and one diary entry is appended.
open_menu "$form" alt+f
xdotool key s
wait_file dpdiary.txt 10 || fail "File Save wrote no diary"
cmp -s "$WORK/TODO.dat" "$WORK/TODO.expected" || fail "File Save changed TODO.dat"
heading="DIARY FOR: $(test_date +%m-%d-%Y)"
entry=$(printf '%s\r\n' "$heading" " 8:00---Standup" " 9:30---Read a book")
[ "$(cat "$WORK/dpdiary.txt")" = "$entry" ] || { cat -A "$WORK/dpdiary.txt"; fail "diary after File Save"; }

# File Exit: saved again (a second diary entry) and the program ends.
open_menu "$form" alt+f
xdotool key x
wait_exit 10 || fail "the planner did not end after File Exit"
cmp -s "$WORK/TODO.dat" "$WORK/TODO.expected" || fail "File Exit changed TODO.dat"
cmp -s "$WORK/apcal.dat" "$WORK/apcal.expected" || fail "nothing changed, yet apcal.dat grew"
[ "$(grep -c '^DIARY FOR: ' "$WORK/dpdiary.txt")" -eq 2 ] || fail "not two diary entries"
echo "PASS: printout to PDF, File Save, File Exit"
