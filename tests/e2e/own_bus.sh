# Sourced first by a real-window test that reads the accessibility bus: it runs the test again on
# a session bus of its own, with a runtime folder of its own, so that the accessibility bus's socket
# (kept under XDG_RUNTIME_DIR, else in the shared ~/.cache/at-spi) is never another test's.
if [ -z "${QUILLO_OWN_SESSION_BUS:-}" ]; then
    # Without the session bus, the accessibility bus or its Python reader the test cannot run at all.
    if ! command -v dbus-run-session >/dev/null || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
        [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
        echo "SKIP: dbus-run-session, at-spi2-core or python3-pyatspi is missing (scripts/setup.sh installs them)"
        exit 0
    fi
    own_runtime=$(mktemp -d /tmp/quillo-e2e-runtime.XXXXXX)
    chmod 700 "$own_runtime"
    XDG_RUNTIME_DIR=$own_runtime QUILLO_OWN_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
    status=$?
    rm -rf "$own_runtime"
    exit "$status"
fi
