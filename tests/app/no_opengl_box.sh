#!/usr/bin/env bash
# The game on an X display where Qt can make no OpenGL context (its X11 GL
# integration turned off): it says so in one line on stderr, tells the player
# in its error box, and ends with status 1 once the box is closed.
# Usage: no_opengl_box.sh KUVARO_BINARY   (needs $DISPLAY and xdotool)
set -uo pipefail
kuvaro=$1
scratch=$(mktemp -d /tmp/kuvaro-no-opengl-XXXXXX)
game=
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    sed 's/^/  stderr: /' "$scratch/stderr" >&2
    exit 1
}

[ -n "${DISPLAY:-}" ] || fail "this test needs an X display in \$DISPLAY"
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM QT_XCB_GL_INTEGRATION=none \
    "$kuvaro" 2>"$scratch/stderr" >/dev/null &
game=$!

box=
for _ in $(seq 1 100); do
    box=$(xdotool search --onlyvisible --name '^Kuvaro$' 2>/dev/null | head -n 1)
    [ -n "$box" ] && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
[ -n "$box" ] || fail "no error box came"
xdotool windowfocus --sync "$box" key Return

status=0
for _ in $(seq 1 100); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game" 2>/dev/null && fail "the game did not end once the box was closed"
wait "$game" || status=$?
game=
[ "$status" -eq 1 ] || fail "status $status, not 1"
[ "$(wc -l <"$scratch/stderr")" -eq 1 ] || fail "not one line on stderr"
grep -q 'cannot show the game: platform "xcb": no OpenGL on that platform$' "$scratch/stderr" ||
    fail "the line does not name the platform and its lack of OpenGL"
echo "ok: no OpenGL on X11: one line, the error box, status 1"
