# Shared steps of the real-window tests: an X server of our own, the real program in a fresh
# working directory, and xdotool to drive it as a person would.
set -euo pipefail

QUILLO_BIN=${1:?usage: test.sh path/to/quillo}
WORK=$(mktemp -d /tmp/quillo-e2e.XXXXXX)
XVFB_PID=
APP_PID=

cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    if [ "${KEEP_WORK:-0}" = 1 ]; then echo "work dir kept: $WORK"; else rm -rf "$WORK"; fi
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
        import -window root "$WORK/failure.png" 2>/dev/null && echo "screenshot: $WORK/failure.png" >&2
        KEEP_WORK=1
    fi
    exit 1
}

start_x() {
    local fifo="$WORK/.display"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    XVFB_PID=$!
    local number
    read -r -t 20 number <"$fifo" || fail "Xvfb did not start"
    export DISPLAY=":$number"
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
}

start_app() {
    (cd "$WORK" && exec "$QUILLO_BIN" >"$WORK/.app.log" 2>&1) &
    APP_PID=$!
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

# wait_gone TITLE-REGEX SECONDS
wait_gone() {
    local pattern=$1 seconds=${2:-10}
    for _ in $(seq $((seconds * 10))); do
        xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

wait_exit() {
    local seconds=${1:-10}
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$APP_PID" 2>/dev/null || { APP_PID=; return 0; }
        sleep 0.1
    done
    return 1
}

# focus_key WINDOW-ID KEYS...: gives the window the keyboard and types keys through XTEST.
focus_key() {
    local id=$1
    shift
    xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
    xdotool key --clearmodifiers "$@"
}
