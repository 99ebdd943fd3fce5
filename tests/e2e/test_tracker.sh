#!/usr/bin/env bash
# The Contact Tracker as a person uses it: the Day Planner's telephone icon lists the contact planned
# for today; Alt+C opens the tracker, a new contact is typed through the keyboard and added, a
# history entry is stamped for it, another contact is deleted (its history kept), and contact.DAT
# and history.dat are found byte for byte as expected.
source "$(dirname "$0")/lib.sh"

le32() {
    local v=$1
    printf "\\x$(printf %02x $((v & 255)))\\x$(printf %02x $(((v >> 8) & 255)))"
    printf "\\x$(printf %02x $(((v >> 16) & 255)))\\x$(printf %02x $(((v >> 24) & 255)))"
}
pad() { printf "%-${2}.${2}s" "$1"; }
# contact_record N FIRST LAST COMPANY STATE OFFICE NEXTDATE PURPOSE: a 320-byte record, other fields blank.
contact_record() {
    le32 "$1"; pad "$2" 20; pad "$3" 20; pad "" 25; pad "$4" 25; pad "" 30; pad "" 10; pad "" 20
    pad "$5" 2; pad "" 12; pad "$6" 12; pad "" 12; pad "" 12; pad "" 12; pad "" 25; pad "" 25; pad "" 25
    le32 "$7"; pad "$8" 25
}

today=$(today_number)
{
    contact_record 1 Ann Old "Old Firm" "" "" 0 ""
    contact_record 2 Bob Today "Today Inc" NY 555-0100 "$today" "Renew the lease"
    contact_record 3 Dora Later "" "" 555-0300 $((today + 1)) "Not yet"
} >"$WORK/contact.DAT"
[ "$(stat -c %s "$WORK/contact.DAT")" = 960 ] || fail "the fixture is not three records"
{
    contact_record 1 Bob Today "Today Inc" NY 555-0100 "$today" "Renew the lease"
    contact_record 2 Dora Later "" "" 555-0300 $((today + 1)) "Not yet"
    contact_record 3 Carl Newman "Acme" NY 555-0199 0 ""
} >"$WORK/contact.expected"
printf '"AnnOld"\r\n#2026-12-01 10:00:00#\r\n"phone call kept"\r\n' >"$WORK/history.dat"

start_x
start_app
form=$(wait_window '^DAY PLANNER$' 15) || fail "no DAY PLANNER window"
dayplanner_origin "$form"

# The telephone icon ToCalls: strip left 90 + 8310, top 90 + 90, 525 x 510.
click_at $((wx + (90 + 8310 + 262) / 15)) $((origin + (90 + 90 + 255) / 15))
calls=$(wait_window "^These are the CONTACTS you planned for $(test_date '+%A, %b %d, %Y')\$" 10) ||
    fail "the telephone icon opened no calls list for today"
read -r cx cy < <(window_origin "$calls")
# List1 lies at 240, 240 in the window; one line is listed (Bob, planned for today), not Dora's.
ink_in_row() {
    import -window root -crop "300x8+$((cx + 240 / 15 + 4))+$((cy + 240 / 15 + $1))" +repage "$WORK/.row.png"
    convert "$WORK/.row.png" -threshold 50% -negate -format '%[fx:mean>0?1:0]' info:
}
[ "$(ink_in_row 4)" = 1 ] || fail "the calls list shows no line for the contact planned today"
[ "$(ink_in_row 24)" = 0 ] || fail "the calls list shows a second line"
shot calls
focus_key "$calls" alt+y
wait_gone '^These are the CONTACTS' 10 || fail "Put Away left the calls list open"

focus_key "$form" alt+c
tracker=$(wait_window '^Contact Tracker$' 10) || fail "Alt+C opened no Contact Tracker"
read -r tx ty < <(window_origin "$tracker")
sleep 0.5
# The focus starts in the first name; Down walks the chain: last name, title, company, office phone ...
xdotool type --delay 20 'Carl'
xdotool key Down; xdotool type --delay 20 'Newman'
xdotool key Down Down; xdotool type --delay 20 'Acme'
xdotool key Down; xdotool type --delay 20 '555-0199'
xdotool key Return # refused in a phone box
for _ in 1 2 3 4 5 6 7; do xdotool key Down; done
xdotool type --delay 20 'ny' # the state box turns it upper case
shot typed
xdotool key --clearmodifiers alt+a
contacts_size() { [ "$(stat -c %s "$WORK/contact.DAT")" = "$1" ]; }
wait_until 5 contacts_size 1280 || fail "Add New wrote no fourth record"

# The index (INDEX panel 7110, 2925; list 240, 600) by name: Later, Newman, Old, Today.
# A click on the first line, then the arrow keys walk the index.
first_line() { click_at $((tx + (7110 + 240 + 600) / 15)) $((ty + (2925 + 600) / 15 + 8)); }
first_line
xdotool key Down # Newman
sleep 0.3
xdotool key --clearmodifiers alt+d
sleep 0.5
xdotool type --delay 20 'sent the offer'
xdotool key Return # an entry is one line
xdotool key --clearmodifiers alt+x
wait_until 5 grep -q CarlNewman "$WORK/history.dat" || fail "Save / Exit wrote no history entry"

# Old, Ann is the next line: Del., then No to clearing her history.
first_line
xdotool key Down Down
sleep 0.3
xdotool key --clearmodifiers alt+e
sleep 1
shot question
xdotool key --clearmodifiers alt+n
wait_until 5 contacts_size 960 || fail "Del. left contact.DAT at $(stat -c %s "$WORK/contact.DAT") bytes"
shot deleted
sleep 0.5

cmp -s "$WORK/contact.DAT" "$WORK/contact.expected" ||
    { diff <(od -c "$WORK/contact.expected") <(od -c "$WORK/contact.DAT") | head -20; fail "contact.DAT is not as expected"; }
mapfile -t hist < <(tr -d '\r' <"$WORK/history.dat")
[ "${#hist[@]}" = 6 ] || fail "history.dat holds ${#hist[@]} lines, not two entries"
[ "${hist[0]}" = '"AnnOld"' ] && [ "${hist[2]}" = '"phone call kept"' ] || fail "Ann's history did not stay"
[ "${hist[3]}" = '"CarlNewman"' ] && [ "${hist[5]}" = '"sent the offer"' ] || fail "the new entry is ${hist[*]:3}"
[[ ${hist[4]} =~ ^#$TEST_DAY\ 09:[0-9]{2}:[0-9]{2}#$ ]] || fail "the new entry's stamp is ${hist[4]}"
[ "$(grep -c $'\r$' "$WORK/history.dat")" = 6 ] || fail "history.dat lines do not end in CR LF"

focus_key "$tracker" alt+y
wait_gone '^Contact Tracker$' 10 || fail "Day left the tracker open"
open_menu "$form" alt+f
xdotool key x
wait_exit 10 || fail "the planner did not end after File Exit"
echo "PASS: calls for today, a contact added and another deleted, a history entry, files byte for byte"
