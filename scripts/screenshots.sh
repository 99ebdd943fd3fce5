#!/usr/bin/env bash
# Pictures of the main windows for the README, taken from the real program under Xvfb with a small
# sample day: scripts/screenshots.sh [path/to/quillo]  (writes docs/*.png; run after `make build`).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/e2e/lib.sh" "${1:-$root/build/quillo}"

crlf() { printf '%s\r\n' "$@"; }
day=$(today_number)
{
    crlf 0 0
    crlf '"Send the quarterly report to Ann"' 0 '"1"'
    crlf '"Book the dentist"' 0 '"2"'
    crlf '"Renew the library card"' 1 '"3"'
    for _ in $(seq 11); do crlf '""' 0 '""'; done
} >"$WORK/TODO.dat"
{
    crlf "$day,2,\"Morning run by the river\""
    crlf "$day,6,\"Team meeting, room 4\""
    crlf "$day,11,\"Lunch with Zoë\""
    crlf "$((day + 3)),8,\"Dentist\""
} >"$WORK/apcal.dat"
{
    crlf '"Gate code 4711"' '"Ask Ben about the boat trip"' '"Gift ideas: a kite, a good map"'
    for _ in $(seq 13); do crlf '""'; done
} >"$WORK/rem.dat"

start_x
start_app
form=$(wait_window '^DAY PLANNER$' 15) || fail "no DAY PLANNER window"
sleep 1

# photograph WINDOW-ID NAME [WIDTH]: the window without the empty grey of the screen it fills (and
# without what lies right of WIDTH pixels: the Day Planner's menu bar spans the screen).
photograph() {
    import -window "$1" "$WORK/.shot.png"
    convert "$WORK/.shot.png" -crop "${3:-10000}x10000+0+0" +repage -trim +repage -bordercolor '#C0C0C0' \
        -border 8 "$root/docs/$2.png"
}
photograph "$form" dayplanner $((9600 / 15 + 12))

# largest TITLE-REGEX: the largest visible window of that title (a window may hold smaller ones).
largest() {
    local id best= area=0 w h
    for id in $(xdotool search --onlyvisible --name "$1"); do
        read -r w h < <(xdotool getwindowgeometry --shell "$id" | awk -F= '/^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print w, h}')
        if [ $((w * h)) -gt "$area" ]; then best=$id area=$((w * h)); fi
    done
    echo "$best"
}

# take KEYS TITLE-REGEX NAME: opens a window from the Day Planner's keys and photographs it.
take() {
    focus_key "$form" "$1"
    wait_window "$2" 10 >/dev/null || fail "$1 opened no window titled $2"
    sleep 1
    photograph "$(largest "$2")" "$3"
}
take ctrl+n '^Quick Notes$' quicknotes
take alt+a 'This is your Appointment Calendar for' calendar
take alt+p '^Project Planner' projects
take alt+c '^Contact Tracker$' contacts
echo "docs/: dayplanner.png quicknotes.png calendar.png projects.png contacts.png"
