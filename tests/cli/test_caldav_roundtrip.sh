#!/usr/bin/env bash
# One planner on two machines through a real CalDAV server: a Radicale of its own on a free port
# of the loopback address, with a temporary folder, and vdirsyncer between the server and each
# planner's vdir. Data folder A goes up, data folder B comes down, and B's agenda must be A's; an
# event put on the server from a third vdir reaches A once, and stays once after a second round.
# Exits 77 (skipped) with a line saying why where the server or vdirsyncer cannot start.
#   test_caldav_roundtrip.sh QUILLO
set -euo pipefail
quillo=$1
py=/usr/bin/python3

skip() {
    echo "SKIPPED: $*"
    exit 77
}
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

[ -x "$py" ] || skip "no $py"
[ -x /usr/bin/vdirsyncer ] || skip "vdirsyncer is not installed (scripts/setup.sh installs it)"
"$py" -c 'import radicale' 2>/dev/null || skip "python3-radicale is not installed (scripts/setup.sh installs it)"

work=$(mktemp -d)
server=
cleanup() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

port=$("$py" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
storage=$work/storage
collection=$storage/collection-root/user/cal
mkdir -p "$collection" "$work/A" "$work/B" "$work/C" "$work/status" "$work/home"
echo '{"tag": "VCALENDAR"}' >"$collection/.Radicale.props"

# No configuration but the command line: no system or user file is read.
HOME=$work/home XDG_CONFIG_HOME=$work/home "$py" -m radicale --config "" \
    --server-hosts "127.0.0.1:$port" --storage-filesystem-folder "$storage" \
    --auth-type none --rights-type owner_only --logging-level warning >"$work/radicale.log" 2>&1 &
server=$!
for _ in $(seq 1 100); do
    if "$py" -c "import socket; socket.create_connection(('127.0.0.1', $port), 0.2)" 2>/dev/null; then
        break
    fi
    kill -0 "$server" 2>/dev/null || skip "Radicale did not start: $(tail -n 3 "$work/radicale.log" | tr '\n' ' ')"
    sleep 0.1
done
"$py" -c "import socket; socket.create_connection(('127.0.0.1', $port), 0.2)" 2>/dev/null ||
    skip "Radicale does not answer on 127.0.0.1:$port"

config=$work/vdirsyncer.conf
{
    echo '[general]'
    echo "status_path = \"$work/status/\""
    for side in a b c; do
        cat <<CONF

[pair $side]
a = "${side}_local"
b = "${side}_server"
collections = null
conflict_resolution = "a wins"

[storage ${side}_local]
type = "filesystem"
path = "$work/vdir_$side/"
fileext = ".ics"

[storage ${side}_server]
type = "caldav"
url = "http://127.0.0.1:$port/user/cal/"
username = "user"
password = "unused"
CONF
    done
} >"$config"
mkdir -p "$work/vdir_a" "$work/vdir_b" "$work/vdir_c"
vdirsyncer() {
    HOME=$work/home XDG_CONFIG_HOME=$work/home /usr/bin/vdirsyncer -c "$config" "$@" >>"$work/vdirsyncer.log" 2>&1 ||
        fail "vdirsyncer $*: $(tail -n 5 "$work/vdirsyncer.log")"
}
vdirsyncer discover || true
planner() {
    TZ=UTC "$quillo" --data-dir "$@"
}

# Machine A: three days of appointments and reminders, and a weekly series.
{
    printf '46376,0,"Dentist"\r\n46376,14,"Call Ann"\r\n46376,31,"Take the pills"\r\n'
    printf '46377,10,"Lunch with Bo"\r\n46378,29,"Late show"\r\n46378,30,"Pay the rent"\r\n'
    for day in 46376 46383 46390 46397; do printf '%s,4,"Team meeting"\r\n' "$day"; done
} >"$work/A/apcal.dat"

planner "$work/A" --export-vdir "$work/vdir_a" >/dev/null
vdirsyncer sync a
vdirsyncer sync b
planner "$work/B" --import-vdir "$work/vdir_b" >/dev/null
for date in 2026-12-20 2026-12-21 2026-12-22 2026-12-27; do
    [ "$(planner "$work/A" --agenda "$date")" = "$(planner "$work/B" --agenda "$date")" ] ||
        fail "B's agenda of $date differs from A's"
done
[ -n "$(planner "$work/B" --agenda 2026-12-20)" ] || fail "B's agenda is empty"

# An event added on the server side: a daily series of three, from a third vdir.
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Elsewhere//EN\r\nBEGIN:VEVENT\r\nUID:dinner@elsewhere\r\nDTSTAMP:20261201T000000Z\r\nDTSTART:20261220T180000\r\nDTEND:20261220T190000\r\nRRULE:FREQ=DAILY;COUNT=3\r\nSUMMARY:Dinner\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
    >"$work/vdir_c/dinner@elsewhere.ics"
vdirsyncer sync c
for round in 1 2; do
    planner "$work/A" --export-vdir "$work/vdir_a" >/dev/null
    vdirsyncer sync a
    planner "$work/A" --import-vdir "$work/vdir_a" >/dev/null
    dinners=$(grep -c '"Dinner"' "$work/A/apcal.dat" || true)
    [ "$dinners" = 3 ] || fail "round $round: A's journal holds $dinners lines of the dinner series, not 3"
done
planner "$work/A" --export-vdir "$work/vdir_a" >/dev/null
vdirsyncer sync a
[ "$(planner "$work/A" --agenda 2026-12-21)" = "$(printf '12:00 PM  Lunch with Bo\n6:00 PM  Dinner')" ] ||
    fail "A's agenda of 2026-12-21: $(planner "$work/A" --agenda 2026-12-21)"
# One item per event on the server: A's ten and the series.
items=$(find "$collection" -maxdepth 1 -type f -name '*.ics' | wc -l)
[ "$items" = 11 ] || fail "the server holds $items items, not 11"
uids=$(cat "$collection"/*.ics | tr -d '\r' | grep '^UID:' | sort | uniq -d)
[ -z "$uids" ] || fail "UIDs held twice on the server: $uids"
echo "A and B agree through Radicale on 127.0.0.1:$port; the server holds $items items"
