# Sourced first by a real-window test that reads the accessibility bus: it runs the test again on
# a session bus of its own, with a runtime folder of its own, so that the accessibility bus's socket
# (kept under XDG_RUNTIME_DIR, else in the shared ~/.cache/at-spi) is never another test's.
if [ -z "${QUILLO_OWN_SESSION_BUS:-}" ]; then
    own_runtime=$(mktemp -d /tmp/quillo-e2e-runtime.XXXXXX)
    chmod 700 "$own_runtime"
    XDG_RUNTIME_DIR=$own_runtime QUILLO_OWN_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
    status=$?
    rm -rf "$own_runtime"
    exit "$status"
fi
