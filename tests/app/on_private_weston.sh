#!/usr/bin/env bash
# Runs the command given on a private headless Weston with OpenGL, in a
# runtime folder of its own, with Qt's wayland platform and no X display to
# fall back on; stops Weston again afterwards.
set -euo pipefail

runtime=$(mktemp -d /tmp/kuvaro-wayland-XXXXXX)
chmod 700 "$runtime"
socket=wayland-kuvaro
weston_pid=
cleanup() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-gl --socket="$socket" \
    --width=1280 --height=1024 --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 1 100); do
    [ -S "$runtime/$socket" ] && break
    if ! kill -0 "$weston_pid" 2>/dev/null; then
        cat "$runtime/weston.log" >&2
        echo "weston did not start" >&2
        exit 1
    fi
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    cat "$runtime/weston.log" >&2
    echo "weston made no socket" >&2
    exit 1
fi

# A headless Weston has no seat. Qt 6.4's Wayland text input then crashes as a
# line edit draws its cursor (it asks the seat for its text input), so Qt's
# plain compose input stands in, as on a desktop without an input method.
# The client library's request log (WAYLAND_DEBUG), where a test asks for it,
# runs to thousands of lines; the tests read it themselves, so it is kept out
# of what reaches the terminal, where it would bury a failing assertion.
exec 3>&1
set +e
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    QT_IM_MODULE=compose "$@" 2>&1 1>&3 3>&- |
    grep --line-buffered -Ev '^\[ *[0-9]+\.[0-9]{3}\] ' >&2 3>&-
status=${PIPESTATUS[0]}
set -e
if [ "$status" -ne 0 ]; then
    echo "--- weston's log" >&2
    tail -n 30 "$runtime/weston.log" >&2
fi
exit "$status"
