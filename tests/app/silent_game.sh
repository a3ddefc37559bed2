#!/usr/bin/env bash
# The real program where its sound meets trouble, one case a run (a row of the
# table the sound's tests make):
#   none       no audio server at all (PULSE_SERVER names a socket that is not
#              there, and the runtime folder is empty)
#   lost       a private server that dies while the game plays
#   restarted  the server killed and started again on the same socket: the
#              sound comes back by itself within 5 s of its return, M turned
#              off and on while it was away included
#   mute       a server that takes the connection and never answers
#   home       a home folder the player cannot write (the game run as nobody):
#              the audio library's own lines stay off stderr, the sound plays
#   no-module  the sound module missing beside the program
#   no-input   no input devices to look for gamepads in (a sandbox): the
#              folder of input devices hidden, when there is one, in a mount
#              namespace of the game's own; the gamepads say nothing
# In each the game shows its one window, takes keys while figures fly and
# land, prints at most one line on stderr (none where nothing fails), opens no
# box, and ends with status 0 within one second of Ctrl+Q.
# Usage: silent_game.sh PROGRAM CASE [MUTE_SERVER_PROGRAM]   (on an X display)
set -euo pipefail
program=$1
case=$2
mute_server=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d /tmp/kuvaro-silent-XXXXXX)
chmod 755 "$scratch"
game_pid=
mute_pid=
recorder_pid=
cleanup() {
    # Any of them may have ended already.
    for pid in "$game_pid" "$mute_pid" "$recorder_pid"; do
        [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
    echo "FAIL ($case): $*" >&2
    [ -f "$scratch/err" ] && sed 's/^/  stderr: /' "$scratch/err" >&2
    exit 1
}

server=unix:$scratch/no-server
player=()
case $case in
lost | restarted | home | no-module | no-input)
    source "$here/../../scripts/pulse.sh"
    start_private_audio_server shared
    server=$PULSE_SERVER
    ;;
mute)
    [ -x "$mute_server" ] || fail "no mute server program given"
    "$mute_server" "$scratch/mute-server" &
    mute_pid=$!
    for _ in $(seq 1 50); do [ -S "$scratch/mute-server" ] && break; sleep 0.1; done
    server=unix:$scratch/mute-server
    ;;
none) ;;
*) fail "unknown case" ;;
esac

mkdir -m 700 "$scratch/runtime" "$scratch/config"
home=$scratch/config
config=$scratch/config
if [ "$case" = home ]; then
    # A home the player may read but not write, its configuration folder
    # within it, holding a returning player's choices; the runtime folder is
    # theirs.
    home=$scratch/home
    config=$home/.config
    mkdir -p "$config/kuvaro"
    printf '[sound]\non=true\n' >"$config/kuvaro/kuvaro.conf"
    chmod -R a+rX,a-w "$home"
    chown nobody "$scratch/runtime"
    player=(runuser -u nobody --)
fi
# A copy of the program, its pictures and its sound module, so that its
# results file is its own.
program_dir=$(dirname "$program")
cp "$program" "$program_dir"/*.bmp "$scratch/"
if [ "$case" != no-module ] && [ -e "$program_dir/kuvaro-sound.so" ]; then
    cp "$program_dir/kuvaro-sound.so" "$scratch/"
fi
[ "$case" = home ] && chown nobody "$scratch"
if [ "$case" = no-input ]; then
    # An empty folder over the input devices, seen by the game alone.
    player=(unshare --mount --propagation private -- sh -c \
        '[ ! -d /dev/input ] || mount -t tmpfs -o ro,size=4k none /dev/input; exec "$@"' hide)
fi

# What the audio server's sink plays, from its monitor, into a file.
record() {
    parec --device="$KUVARO_TEST_SINK.monitor" --format=s16le --channels=1 --rate=44100 \
        --raw >"$scratch/heard.raw" 2>/dev/null &
    recorder_pid=$!
}
loudest_heard() {
    od -An -v -td2 -w2 "$scratch/heard.raw" |
        awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }'
}
[ -n "${KUVARO_TEST_SINK:-}" ] && [ "$case" != mute ] && [ "$case" != none ] && record

"${player[@]}" env -u KUVARO_TEST_SINK HOME="$home" PULSE_SERVER="$server" \
    XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$config" DISPLAY="$DISPLAY" \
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
    if [[ "$case" =~ ^(lost|restarted)$ ]] && [ "$round" -eq 3 ]; then
        kill -9 "$KUVARO_PULSE_PID" "$recorder_pid"
        wait "$KUVARO_PULSE_PID" "$recorder_pid" 2>/dev/null || true
        KUVARO_PULSE_PID=
        recorder_pid=
        [ "$case" = restarted ] && break
    fi
done
if [ "$case" = restarted ]; then
    # Off and on while the server is away, then the server back a second
    # after it went, as a restart of the desktop's audio server does.
    xdotool key m 2>/dev/null || true
    sleep 0.5
    xdotool key m 2>/dev/null || true
    sleep 0.5
    restart_private_audio_server
    back=$(date +%s%N)
    record
    heard_after=
    for _ in $(seq 1 40); do
        xdotool key space 2>/dev/null || true
        sleep 0.25
        if [ "$(loudest_heard)" -gt 1000 ]; then
            heard_after=$((($(date +%s%N) - back) / 1000000))
            break
        fi
    done
    [ -n "$heard_after" ] || fail "the sound did not come back within 10 s of the server's return"
    echo "the sound came back ${heard_after} ms after the server"
    [ "$heard_after" -le 5000 ] || fail "the sound came back only after ${heard_after} ms"
fi
if [[ "$case" =~ ^(home|no-module)$ ]]; then
    peak=$(loudest_heard)
    echo "loudest sample heard: $peak"
    if [ "$case" = home ]; then
        [ "$peak" -gt 1000 ] || fail "the game was not heard"
    else
        [ "$peak" -eq 0 ] || fail "a game without its sound module was heard"
    fi
fi
kill -0 "$game_pid" 2>/dev/null || fail "the game ended while it was played"
windows=$(xdotool search --onlyvisible --name '^[Kk]uvaro$' 2>/dev/null | wc -l)
[ "$windows" -eq 1 ] || fail "$windows windows of the game are showing (a box?)"

# xdotool may report a failure of its own focus query after sending the keys.
xdotool key ctrl+q 2>/dev/null || true
asked=$(date +%s%N)
status=
for _ in $(seq 1 250); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
        ended_after=$((($(date +%s%N) - asked) / 1000000))
        status=0
        wait "$game_pid" || status=$?
        break
    fi
    sleep 0.02
done
[ -n "$status" ] || fail "Ctrl+Q did not end the game within 5 s"
game_pid=
echo "the game ended ${ended_after} ms after Ctrl+Q"
[ "$status" -eq 0 ] || fail "the game ended with status $status"
[ "$ended_after" -lt 1000 ] || fail "the game took ${ended_after} ms to end"

lines=$(wc -l <"$scratch/err")
[ "$lines" -le 1 ] || fail "$lines lines on stderr"
if [ "$lines" -eq 1 ]; then
    [[ "$case" =~ ^(none|lost|restarted|no-module)$ ]] || fail "a line on stderr where nothing failed"
    grep -q '^kuvaro: .*without sound' "$scratch/err" || fail "an unexpected line on stderr"
    echo "stderr: $(cat "$scratch/err")"
fi
echo "PASS: the game played on ($case)"
