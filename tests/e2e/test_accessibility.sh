#!/usr/bin/env bash
# The Day Planner as a screen reader meets it: over AT-SPI, on a private session bus, every icon
# that works as a button is a push button named by what it opens or does; pressing the pencil by
# its action opens Quick Notes; Ctrl+N and Ctrl+L open Quick Notes and the calls from a task box.
source "$(dirname "$0")/lib.sh"
HERE=$(cd "$(dirname "$0")" && pwd)

if ! command -v dbus-launch >/dev/null || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
    echo "SKIP: dbus-launch, at-spi2-core or python3-pyatspi is missing (scripts/setup.sh installs them)"
    exit 0
fi

start_x
# A session bus of the test's own; the accessibility bus is started on it when first asked for.
eval "$(dbus-launch --sh-syntax)"
stop_buses() {
    pkill -P "$DBUS_SESSION_BUS_PID" 2>/dev/null || true # the bus launcher it started
    kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
}
trap 'stop_buses; cleanup' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 GTK_A11Y=atspi

start_app
form=$(wait_window '^DAY PLANNER$' 15) || fail "no DAY PLANNER window"
sleep 1

names=$(/usr/bin/python3 "$HERE/atspi_buttons.py" list "$APP_PID") || fail "AT-SPI could not read the window"
echo "push buttons on AT-SPI:"; sed "s/^/  /" <<<"$names"
for expected in "Open the Appointment Calendar" "Open the Project Planner" "Open the Contact Tracker" \
    "Show the calls planned for today" "Open Quick Notes" \
    "Delete schedule items: drag them onto this arrow"; do
    grep -qxF "$expected" <<<"$names" || { echo "$names" >&2; fail "no push button \"$expected\" on AT-SPI"; }
done

/usr/bin/python3 "$HERE/atspi_buttons.py" press "$APP_PID" "Open Quick Notes" || fail "could not press the pencil"
notes=$(wait_window '^Quick Notes$' 10) || fail "pressing the pencil over AT-SPI opened no Quick Notes"
focus_key "$notes" alt+y
wait_gone '^Quick Notes$' 10 || fail "Put Away left Quick Notes open"

# The keys, from the first task box (where the focus is at start).
focus_key "$form" ctrl+n
wait_window '^Quick Notes$' 10 >/dev/null || fail "Ctrl+N opened no Quick Notes"
focus_key "$(wait_window '^Quick Notes$' 5)" alt+y
wait_gone '^Quick Notes$' 10 || fail "Put Away left Quick Notes open"
before=$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l)
focus_key "$form" ctrl+l
# The calls list is not part of this build yet: a message box says so.
wait_until 10 more_windows_than "$before" || fail "Ctrl+L showed nothing"
echo "accessibility ok"
