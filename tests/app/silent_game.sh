#!/usr/bin/env bash
# The real program where its sound cannot be heard: with no audio server at
# all (PULSE_SERVER names a socket that is not there, and the runtime folder
# is empty), or with a private server that dies while the game plays ("lost").
# It shows its one window, takes keys while figures fly and land, prints at
# most one line on stderr, opens no box and ends with status 0 on Ctrl+Q.
# Usage: silent_game.sh PROGRAM none|lost   (on an X display)
set -euo pipefail
program=$1
case=$2
scratch=$(mktemp -d /tmp/kuvaro-silent-XXXXXX)
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
server=unix:$scratch/no-server
if [ "$case" = lost ]; then
    source "$(dirname "$0")/../../scripts/pulse.sh"
    start_private_audio_server
    server=$PULSE_SERVER
fi
fail() {
    echo "FAIL: $*" >&2
    [ -f "$scratch/err" ] && sed 's/^/  stderr: /' "$scratch/err" >&2
    exit 1
}

mkdir -m 700 "$scratch/runtime" "$scratch/config"
# A copy of the program and its pictures, so that its results file is its own.
cp "$program" "$(dirname "$program")"/*.bmp "$scratch/"
env -u KUVARO_TEST_SINK PULSE_SERVER="$server" \
    XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/config" \
    "$scratch/$(basename "$program")" >"$scratch/out" 2>"$scratch/err" &
game_pid=$!

window=
for _ in $(seq 1 100); do
    window=$(xdotool search --onlyvisible --name '^Kuvaro$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window showed"
    sleep 0.1
done
[ -n "$window" ] || fail "the main window did not show"
# Real key presses (XTEST) to the focused window: Qt reads Ctrl from the
# keyboard's state, which keys sent to a window do not change.
xdotool windowfocus --sync "$window" 2>/dev/null || true

# Arrows and turns over a few seconds: figures fly, land on the pile or fly
# out, while the sound has nowhere to go. Few enough that no game ends (its
# name dialog would stand in the way of Ctrl+Q).
for round in $(seq 1 8); do
    xdotool key Right Left space 2>/dev/null || true
    sleep 0.5
    if [ "$case" = lost ] && [ "$round" -eq 3 ]; then
        kill -9 "$KUVARO_PULSE_PID"
        wait "$KUVARO_PULSE_PID" 2>/dev/null || true
        KUVARO_PULSE_PID=
    fi
done
kill -0 "$game_pid" 2>/dev/null || fail "the game ended while it was played"
windows=$(xdotool search --onlyvisible --name '^[Kk]uvaro$' 2>/dev/null | wc -l)
[ "$windows" -eq 1 ] || fail "$windows windows of the game are showing (a box?)"
others=$(xdotool search --onlyvisible --pid "$game_pid" --name '.' 2>/dev/null | wc -l)
[ "$others" -eq 1 ] || fail "$others windows of the game are showing (a box?)"

# xdotool may report a failure of its own focus query after sending the keys.
xdotool key ctrl+q 2>/dev/null || true
status=
for _ in $(seq 1 50); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
        status=0
        wait "$game_pid" || status=$?
        break
    fi
    sleep 0.1
done
[ -n "$status" ] || fail "Ctrl+Q did not end the game"
game_pid=
[ "$status" -eq 0 ] || fail "the game ended with status $status"

lines=$(wc -l <"$scratch/err")
[ "$lines" -le 1 ] || fail "$lines lines on stderr"
if [ "$lines" -eq 1 ]; then
    grep -q '^kuvaro: .*without sound' "$scratch/err" || fail "an unexpected line on stderr"
    echo "stderr: $(cat "$scratch/err")"
fi
echo "PASS: the game played on without its sound ($case)"
