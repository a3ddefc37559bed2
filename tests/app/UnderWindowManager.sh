#!/usr/bin/env bash
# Runs a command on a private Xvfb display with a small screen, under a small
# window manager that puts every window in a frame with a title bar: openbox,
# or the one named (icewm).
# Usage: UnderWindowManager.sh [--wm openbox|icewm] WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENTS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
manager=openbox
if [ "$1" = --wm ]; then
    manager=$2
    shift 2
fi
screen=$1
shift
source "$here/../../scripts/xvfb.sh"
start_private_display "$screen"
# The display takes connections a moment after its socket appears.
for _ in $(seq 1 50); do
    xprop -root >/dev/null 2>&1 && break
    sleep 0.1
done

wm_log=$(mktemp)
wm_home=$(mktemp -d)
case "$manager" in
    openbox) openbox --sm-disable >"$wm_log" 2>&1 & ;;
    # Its own settings folder, so that nothing of the user's reaches it.
    icewm) HOME=$wm_home icewm >"$wm_log" 2>&1 & ;;
    *) echo "unknown window manager $manager" >&2; exit 2 ;;
esac
wm_pid=$!
trap 'kill "$wm_pid" 2>/dev/null || true; kill "$KUVARO_XVFB_PID" 2>/dev/null || true; rm -rf "$wm_log" "$wm_home"' EXIT

# The window manager is ready once it has announced itself on the root window.
for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    cat "$wm_log" >&2
    echo "the window manager did not start" >&2
    exit 1
fi

# Tells the tests that a frame is to be expected.
export KUVARO_WINDOW_MANAGER=$manager
"$@"
