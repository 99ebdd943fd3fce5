#!/usr/bin/env bash
# Every window as a screen reader meets it, over AT-SPI on a session bus of the test's own: each
# window is a frame (a dialog while it is modal) named by its title, and every box, button and check
# box it shows has a name with a letter in it and the role of its kind (one table of kinds and roles,
# in atspi_walk.py). The windows are opened with the keyboard, one after the other, and each is
# checked as it shows.
source "$(dirname "$0")/own_bus.sh"
source "$(dirname "$0")/lib.sh"
HERE=$(cd "$(dirname "$0")" && pwd)

# A project, so that its detail page shows one.
printf '"Garden","01-15","Seeds first",0\r\n' >"$WORK/project.dat"
for _ in $(seq 329); do printf '"","","",0\r\n' >>"$WORK/project.dat"; done

start_x
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 GTK_A11Y=atspi
start_app

CHECKED=()
# walk TITLE-REGEX ROLE: checks the window of that title as the header says.
# A second try where the bus was too busy to answer (on a loaded machine a call can time out).
walk() {
    local out attempt
    for attempt in 1 2 3; do
        out=$(/usr/bin/python3 "$HERE/atspi_walk.py" check "$APP_PID" "$1" "$2" 2>&1) && break
        [ "$attempt" = 3 ] && fail "the window $1 as a screen reader meets it:"$'\n'"$out"
        sleep 2
    done
    CHECKED+=("$1 ($2)")
}
press() { /usr/bin/python3 "$HERE/atspi_buttons.py" press "$APP_PID" "$@" || fail "could not press $1"; }
window_of() { wait_window "$1" "${2:-10}" || fail "no window $1"; }
more_windows() { wait_until 5 more_windows_than "$1" || fail "$2 opened nothing"; }
shown_windows() { xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l; }

# The title, for its five seconds.
walk '^Quillo!$' frame
form=$(window_of '^DAY PLANNER$' 15)
sleep 1
walk '^DAY PLANNER$' frame

# The Day Planner's own windows: help (not modal from here), the quick calendar, the Crystal Ball,
# Quick Notes with a note being typed, the calls for today and a message box.
focus_key "$form" alt+h
help=$(window_of 'Day Planner Information')
walk 'Day Planner Information' frame
focus_key "$help" alt+y
wait_gone 'Day Planner Information' 10 || fail "help stayed open"

press "$(LC_ALL=C date -d "$TEST_DAY" '+%A, %b %d, %Y')" '^DAY PLANNER$'
cal=$(window_of "$(LC_ALL=C date -d "$TEST_DAY" '+%B, %Y')")
walk "^$(LC_ALL=C date -d "$TEST_DAY" '+%B, %Y')\$" frame
focus_key "$cal" alt+p
wait_gone "^$(LC_ALL=C date -d "$TEST_DAY" '+%B, %Y')\$" 10 || fail "Put Away left the quick calendar open"

open_menu "$form" alt+d
xdotool key c
ball=$(window_of '^Crystal Ball$')
walk '^Crystal Ball$' frame
focus_key "$ball" alt+i
sleep 0.5
walk '^Crystal Ball$' frame
focus_key "$ball" alt+y
wait_gone '^Crystal Ball$' 10 || fail "Return to Day Plan left the Crystal Ball open"

focus_key "$form" ctrl+n
notes=$(window_of '^Quick Notes$')
walk '^Quick Notes$' frame
focus_key "$notes" alt+a
sleep 0.5
walk '^Quick Notes$' frame
xdotool key --clearmodifiers alt+f
sleep 0.3
focus_key "$notes" alt+y
wait_gone '^Quick Notes$' 10 || fail "Put Away left Quick Notes open"

focus_key "$form" ctrl+l
calls=$(window_of '^These are the CONTACTS')
walk '^These are the CONTACTS' frame
focus_key "$calls" alt+y
wait_gone '^These are the CONTACTS' 10 || fail "Put Away left the calls open"

before=$(shown_windows)
open_menu "$form" alt+f
xdotool key a
more_windows "$before" "File About"
walk '^QUILLO$' dialog
xdotool key Return
sleep 0.5

# The calendar, its printing options, a slot's recurring dialog, its help (modal) and its Go To box.
focus_key "$form" alt+a
month=$(window_of 'This is your Appointment Calendar for')
sleep 1
walk 'This is your Appointment Calendar for' frame
# The focus is on the first slot.
focus_key "$month" Menu
sleep 0.5
xdotool key r
recur=$(window_of '^Recurring Events$')
walk '^Recurring Events$' frame
focus_key "$recur" alt+c
wait_gone '^Recurring Events$' 10 || fail "Cancel left the recurring dialog open"
focus_key "$month" alt+h
window_of 'Calander Functions' >/dev/null
walk 'Calander Functions' dialog
focus_key "$(window_of 'Calander Functions')" alt+y
wait_gone 'Calander Functions' 10 || fail "Put Away left the calendar's help open"
focus_key "$month" alt+p
sleep 0.5
walk 'This is your Appointment Calendar for' frame
xdotool key --clearmodifiers alt+x
sleep 0.5
before=$(shown_windows)
focus_key "$month" alt+g
more_windows "$before" "Go To"
walk '^QUILLO$' dialog
xdotool key Escape
sleep 0.5

# The Project Planner: its list, a project's detail with the drop panel and the print options.
focus_key "$month" alt+y
wait_gone 'This is your Appointment Calendar for' 10 || fail "Day left the calendar open"
focus_key "$form" alt+p
mast=$(window_of 'Project Planner - Project Listing')
sleep 0.5
walk 'Project Planner - Project Listing' frame
focus_key "$mast" alt+a
window_of 'Project Planner - Project Detail' >/dev/null
sleep 0.5
walk 'Project Planner - Project Detail' frame
xdotool key --clearmodifiers alt+r
sleep 0.3
walk 'Project Planner - Project Detail' frame
xdotool key --clearmodifiers alt+p
sleep 0.3
walk 'Project Planner - Project Detail' frame
xdotool key --clearmodifiers alt+x alt+y
wait_gone 'Project Planner' 10 || fail "Day left the Project Planner open"

# The Contact Tracker, with its history being added and its printing options.
focus_key "$form" alt+c
tracker=$(window_of '^Contact Tracker$')
sleep 1
walk '^Contact Tracker$' frame
focus_key "$tracker" alt+p
sleep 0.5
walk '^Contact Tracker$' frame
xdotool key --clearmodifiers alt+x
sleep 0.5
# A new contact, chosen in the index, takes history.
focus_key "$tracker" A n n alt+a
sleep 0.5
read -r tx ty < <(window_origin "$tracker")
click_at $((tx + (7110 + 240) / 15 + 20)) $((ty + (2925 + 600) / 15 + 8))
sleep 0.5
focus_key "$tracker" alt+d
sleep 0.5
walk '^Contact Tracker$' frame
/usr/bin/python3 "$HERE/atspi_walk.py" list "$APP_PID" '^Contact Tracker$' | grep -q $'\tNew history entry\t' ||
    fail "Add Hist. showed no history entry box"
echo "checked on AT-SPI:"; printf '  %s\n' "${CHECKED[@]}"
echo "screen reader ok"
