# Sourced by test.sh and the screenshot script: starts a private Xvfb display with
# GLX (Mesa's software renderer) and stops it again when the calling script exits.
# An optional argument gives the screen as WIDTHxHEIGHTxDEPTH (1280x1024x24).
start_private_display() {
    local screen=${1:-1280x1024x24}
    local number=$((90 + RANDOM % 400))
    while [ -e "/tmp/.X${number}-lock" ] || [ -e "/tmp/.X11-unix/X${number}" ]; do
        number=$((number + 1))
    done
    Xvfb ":${number}" -screen 0 "$screen" -nolisten tcp +extension GLX >/tmp/kuvaro-xvfb.log 2>&1 &
    KUVARO_XVFB_PID=$!
    trap 'kill "$KUVARO_XVFB_PID" 2>/dev/null || true' EXIT
    export DISPLAY=":${number}"
    for _ in $(seq 1 50); do
        [ -e "/tmp/.X11-unix/X${number}" ] && return 0
        sleep 0.1
    done
    echo "Xvfb did not start; see /tmp/kuvaro-xvfb.log" >&2
    return 1
}
