#!/usr/bin/env bash
# The module windows as a screen reader meets them: over AT-SPI, on a private session bus, every
# icon that works as a button is a push button named by what it opens or does; pressing the pencil by
# its action opens Quick Notes; Ctrl+N and Ctrl+L open Quick Notes and the calls from the Day
# Planner, the calendar and the tracker, which are reached by pressing their icons over AT-SPI.
# A session bus of the test's own, so that tests running side by side never share an accessibility
# bus; the accessibility bus is started on it when first asked for, and both end with the test.
source "$(dirname "$0")/own_bus.sh"
source "$(dirname "$0")/lib.sh"
HERE=$(cd "$(dirname "$0")" && pwd)

start_x
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 GTK_A11Y=atspi

start_app
form=$(wait_window '^DAY PLANNER$' 15) || fail "no DAY PLANNER window"
sleep 1

# expect_buttons TITLE-REGEX NAME...: the window of that title has push buttons of those names.
expect_buttons() {
    local title=$1 names
    shift
    names=$(/usr/bin/python3 "$HERE/atspi_buttons.py" list "$APP_PID" "$title") ||
        fail "AT-SPI could not read the window $title"
    echo "push buttons of $title on AT-SPI:"; sed "s/^/  /" <<<"$names"
    for expected in "$@"; do
        grep -qxF "$expected" <<<"$names" || fail "no push button \"$expected\" in $title on AT-SPI"
    done
}

# put_away TITLE-REGEX: closes the notes or calls window with its Put Away key.
put_away() {
    focus_key "$(wait_window "$1" 5)" alt+y
    wait_gone "$1" 10 || fail "Put Away left $1 open"
}

# keys_open_notes_and_calls WINDOW-ID CALLS-TITLE-REGEX
keys_open_notes_and_calls() {
    focus_key "$1" ctrl+n
    wait_window '^Quick Notes$' 10 >/dev/null || fail "Ctrl+N opened no Quick Notes"
    put_away '^Quick Notes$'
    focus_key "$1" ctrl+l
    wait_window "$2" 10 >/dev/null || fail "Ctrl+L opened no calls list like $2"
    put_away '^These are the CONTACTS'
}

expect_buttons '^DAY PLANNER$' "Open the Appointment Calendar" "Open the Project Planner" \
    "Open the Contact Tracker" "Show the calls planned for today" "Open Quick Notes" \
    "Delete schedule items: drag them onto this arrow"

/usr/bin/python3 "$HERE/atspi_buttons.py" press "$APP_PID" "Open Quick Notes" || fail "could not press the pencil"
notes=$(wait_window '^Quick Notes$' 10) || fail "pressing the pencil over AT-SPI opened no Quick Notes"
focus_key "$notes" alt+y
wait_gone '^Quick Notes$' 10 || fail "Put Away left Quick Notes open"

# The keys, from the first task box (where the focus is at start).
keys_open_notes_and_calls "$form" '^These are the CONTACTS you planned for [A-Z]'

/usr/bin/python3 "$HERE/atspi_buttons.py" press "$APP_PID" "Open the Appointment Calendar" '^DAY PLANNER$' ||
    fail "could not press the calendar icon"
cal=$(wait_window 'This is your Appointment Calendar for' 10) || fail "pressing the calendar icon opened no calendar"
sleep 1
expect_buttons 'Appointment Calendar for' "Open the Project Planner" "Open the Contact Tracker" \
    "Show the calls planned for this day" "Open Quick Notes" \
    "Make a schedule item recur: drag it onto this panel" "Delete schedule items: drag them onto this arrow"
# The calendar's calls are those of the day it shows.
keys_open_notes_and_calls "$cal" '^These are the CONTACTS you planned for  [0-9]+ / [0-9]+ / [0-9]+$'

/usr/bin/python3 "$HERE/atspi_buttons.py" press "$APP_PID" "Open the Contact Tracker" 'Appointment Calendar for' ||
    fail "could not press the calendar's tracker icon"
tracker=$(wait_window '^Contact Tracker$' 10) || fail "pressing the tracker icon opened no Contact Tracker"
wait_gone 'Appointment Calendar for' 10 || fail "the tracker did not replace the calendar"
sleep 1
expect_buttons '^Contact Tracker$' "Open the Appointment Calendar" "Open the Project Planner" \
    "Open Quick Notes" "Show the calls planned for today"
keys_open_notes_and_calls "$tracker" '^These are the CONTACTS you planned for [A-Z]'
echo "accessibility ok"
