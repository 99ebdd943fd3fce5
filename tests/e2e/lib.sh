# Shared steps of the real-window tests: an X server of our own, the real program in a fresh
# working directory, and xdotool to drive it as a person would.
set -euo pipefail

QUILLO_BIN=$(realpath "${1:?usage: test.sh path/to/quillo}")
WORK=$(mktemp -d /tmp/quillo-e2e.XXXXXX)
XVFB_PID=
APP_PID=

# The program runs at a fixed moment, whatever the wall clock says: the clock seam starts at
# QUILLO_TEST_START_TIME and runs on from there (see tests/support/README.md). A Sunday morning,
# so the schedule opens at 7:00 AM.
TEST_START=${TEST_START:-2026-12-20T09:00:00}
TEST_DAY=${TEST_START%%T*}
export QUILLO_TEST_START_TIME=$TEST_START
# QUILLO_TEST_LOCALE runs the program in a user's locale instead of the fixed one CTest gives; the
# tools that check it keep theirs (ImageMagick, for one, misreads its own format names in Turkish).
APP_LOCALE=${QUILLO_TEST_LOCALE:-${LC_ALL:-C.UTF-8}}

# stop_process PID: ends it and waits until it is gone (SIGKILL after 5 s), so that nothing of it
# is left when the next test starts.
stop_process() {
    local pid=$1
    kill "$pid" 2>/dev/null || return 0
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

cleanup() {
    [ -n "$APP_PID" ] && stop_process "$APP_PID"
    # A server left to shut down by itself still owns its display while the next test's server
    # starts: the next one could be handed the same number and lose it again.
    [ -n "$XVFB_PID" ] && stop_process "$XVFB_PID"
    if [ "${KEEP_WORK:-0}" = 1 ]; then echo "work dir kept: $WORK"; else rm -rf "$WORK"; fi
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -s "$WORK/.app.log" ] && sed 's/^/app: /' "$WORK/.app.log" >&2
    if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
        import -window root "$WORK/failure.png" 2>/dev/null && echo "screenshot: $WORK/failure.png" >&2
        KEEP_WORK=1
    fi
    exit 1
}

# Xvfb picks a free display itself (-displayfd); a server that reports a number but cannot be
# reached (another one was just taking or leaving that number) is replaced by a fresh one.
start_x() {
    local attempt number fifo
    for attempt in 1 2 3 4 5; do
        fifo="$WORK/.display$attempt"
        mkfifo "$fifo"
        # -noreset: the server otherwise resets whenever its last client (an xdotool call, the
        # check below) disconnects, and a program connecting during a reset is turned away.
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >"$WORK/.xvfb$attempt.log" 2>&1 &
        XVFB_PID=$!
        number=
        read -r -t 20 number <"$fifo" || true
        rm -f "$fifo"
        if [ -n "$number" ] && server_answers ":$number"; then
            export DISPLAY=":$number"
            export QT_QPA_PLATFORM=xcb
            unset WAYLAND_DISPLAY
            return 0
        fi
        stop_process "$XVFB_PID"
        XVFB_PID=
        sleep 0.5
    done
    fail "Xvfb did not start (see $WORK/.xvfb*.log)"
}

# server_answers DISPLAY: true once a client can connect (waits up to 5 s).
server_answers() {
    for _ in $(seq 50); do
        xdpyinfo -display "$1" >/dev/null 2>&1 && return 0
        kill -0 "$XVFB_PID" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# Starts the program and waits until it has connected to the X server (its first window is
# mapped); a program that could not connect fails the test with its own words.
start_app() {
    (cd "$WORK" && LC_ALL=$APP_LOCALE exec "$QUILLO_BIN" >"$WORK/.app.log" 2>&1) &
    APP_PID=$!
    for _ in $(seq 150); do
        if ! kill -0 "$APP_PID" 2>/dev/null; then
            wait "$APP_PID" 2>/dev/null || true
            APP_PID=
            fail "the program ended at start (display $DISPLAY)"
        fi
        xdotool search --onlyvisible --pid "$APP_PID" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "the program showed no window within 15 s (display $DISPLAY)"
}

# wait_window TITLE-REGEX SECONDS: prints the window id once a visible window has that title.
wait_window() {
    local pattern=$1 seconds=${2:-10} id
    for _ in $(seq $((seconds * 10))); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1 || true)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    return 1
}

# wait_until SECONDS COMMAND...: true once the command succeeds (tried every 0.1 s).
wait_until() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

no_window_named() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# wait_gone TITLE-REGEX SECONDS
wait_gone() { wait_until "${2:-10}" no_window_named "$1"; }

app_ended() { ! kill -0 "$APP_PID" 2>/dev/null; }

# wait_exit SECONDS: true once the program has ended.
wait_exit() {
    wait_until "${1:-10}" app_ended || return 1
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=
}

# wait_file NAME SECONDS: true once the working directory holds the file.
wait_file() { wait_until "${2:-10}" test -e "$WORK/$1"; }

# open_menu WINDOW-ID KEYS: opens a menu with its access key and waits until the popup is shown
# (one more visible window of the program).
open_menu() {
    local id=$1 keys=$2 before
    before=$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l)
    focus_key "$id" "$keys"
    wait_until 5 more_windows_than "$before" || fail "the menu of $keys did not open"
}

more_windows_than() { [ "$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l)" -gt "$1" ]; }

# focus_key WINDOW-ID KEYS...: gives the window the keyboard and types keys through XTEST.
focus_key() {
    local id=$1
    shift
    xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
    xdotool key --clearmodifiers "$@"
}

# Day number of the test's day (days since 30 December 1899), as the planner files it.
today_number() {
    echo $(( ($(date -u -d "$TEST_DAY" +%s) - $(date -u -d 1899-12-30 +%s)) / 86400 ))
}

# test_date FORMAT: the test's day in a date(1) format.
test_date() {
    LC_ALL=C date -d "$TEST_DAY" "$1"
}

# window_origin ID: prints "X Y" of the window's top-left corner on the screen.
window_origin() {
    xdotool getwindowgeometry --shell "$1" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}'
}

# first_pixel_down X Y0 Y1 COLOR: the first screen row from Y0 to Y1 whose pixel at column X has the
# colour (as ImageMagick names it in hex, e.g. #00FFFF).
first_pixel_down() {
    local x=$1 y0=$2 y1=$3 colour=$4
    import -window root -crop "1x$((y1 - y0))+${x}+${y0}" +repage "$WORK/.column.png"
    convert "$WORK/.column.png" txt:"$WORK/.column.txt"
    awk -v c="$colour" -v y0="$y0" '
        NR > 1 { split($1, p, /[,:]/); if (index($0, c) > 0) { print y0 + p[2]; exit } }' "$WORK/.column.txt"
}

# drag X0 Y0 X1 Y1: press, move in steps, release, as a hand would.
drag() {
    xdotool mousemove "$1" "$2"
    sleep 0.3
    xdotool mousedown 1
    sleep 0.3
    local i
    for i in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove $(( $1 + ($3 - $1) * i / 10 )) $(( $2 + ($4 - $2) * i / 10 ))
        sleep 0.05
    done
    sleep 0.3
    xdotool mouseup 1
    sleep 0.5
}

shot() { import -window root "$WORK/$1.png"; }

# click_at X Y: moves there, then clicks the left button.
click_at() { xdotool mousemove "$1" "$2"; sleep 0.2; xdotool click 1; }

# dayplanner_origin FORM-ID: sets wx, wy (the Day Planner window's corner) and origin (the top of
# its client area). The strip's places are in twips from the client area; its top is found from the
# first light-cyan pixel of the schedule (panel top 915 + row top 135), once it is drawn.
dayplanner_origin() {
    read -r wx wy < <(window_origin "$1")
    local sked0=
    schedule_top() { sked0=$(first_pixel_down $((wx + (4695 + 795 + 600) / 15)) "$wy" $((wy + 300)) '#00FFFF'); [ -n "$sked0" ]; }
    wait_until 5 schedule_top || fail "schedule not found on screen"
    origin=$((sked0 - (915 + 135) / 15))
}
