#!/usr/bin/env bash
# The sound's stress table, one row a run: the game's main window with its
# sound (kuvaro_sound_stress, a row of its own in it) on a private display and
# a private audio server, worked on from outside. In each row the game must not
# crash or hang, its sound must come through (a cue reaches the server at the
# end), and a build under a sanitizer must report nothing.
#   stops            the process stopped and continued (SIGSTOP, SIGCONT), for
#                    50 to 500 ms each, running 50 to 500 ms between, while
#                    cues fire at random: what a laptop's suspend, a debugger
#                    or a shell's job control does to a game
#   server-restarts  the audio server killed during cues and started again
#                    0.05 to 1.5 s later
#   output-closes    a cue played just before, at and just after the moment
#                    the output closes after its quiet
#   commands         Ctrl+N or G pressed as the output closes
#   window-closed    the window closed while a cue sounds
#   outages          the audio server gone for 1, 3, 10 and 30 s in turn, the
#                    game quiet meanwhile: each time the sound must come back
#                    by itself, a turn asked for every 100 ms from the
#                    server's return heard within 5 s. Prints each row: how
#                    soon the sound reached the server and was heard, and
#                    what the game spent of a core while it was away.
# The number of times each row does its work is small enough for the test
# run (20 stops, 3 restarts, 40 cues and 12 commands at the close, 4 windows);
# KUVARO_SOUND_STRESS_FULL=1 runs the full table (1000 stops, 50 restarts,
# 1000 cues and 500 commands at the close, 100 windows).
# Usage: sound_stress.sh STRESS_PROGRAM ROW
set -euo pipefail
program=$1
row=$2
here=$(cd "$(dirname "$0")" && pwd)
full=${KUVARO_SOUND_STRESS_FULL:-0}
times() { [ "$full" = 1 ] && echo "$2" || echo "$1"; }

source "$here/../../scripts/xvfb.sh"
start_private_display
source "$here/../../scripts/pulse.sh"
start_private_audio_server
scratch=$(mktemp -d /tmp/kuvaro-stress-XXXXXX)
game_pid=
listener_pid=
previous_trap=$(trap -p EXIT | sed -E "s/^trap -- '(.*)' EXIT$/\1/")
trap "[ -z \"\$game_pid\" ] || kill -CONT \$game_pid 2>/dev/null; \
      [ -z \"\$game_pid\" ] || kill -KILL \$game_pid 2>/dev/null; \
      [ -z \"\$listener_pid\" ] || kill \$listener_pid 2>/dev/null; rm -rf '$scratch'; $previous_trap" EXIT
fail() {
    echo "FAIL ($row): $*" >&2
    [ -f "$scratch/err" ] && tail -n 60 "$scratch/err" | sed 's/^/  stderr: /' >&2
    exit 1
}

# Someone listening to the sink, as on a desktop whose output runs: the null
# sink then plays with a short latency, and a new stream starts at once. What
# is heard goes into a file (mono, 16 bits).
listen() {
    parec --device="$KUVARO_TEST_SINK.monitor" --latency-msec=10 --format=s16le --channels=1 \
        --raw >"$scratch/heard.raw" 2>/dev/null &
    listener_pid=$!
}
loudest_heard() {
    od -An -v -td2 -w2 "$scratch/heard.raw" |
        awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }'
}
listen
# Waits until the game is heard at all (its window up, its sound module
# loaded, the server reached), sending its input a line every 100 ms when asked
# to, as the row that plays only on request needs.
wait_until_heard() {
    for _ in $(seq 1 300); do
        [ "${1:-}" = ask ] && echo >&3
        pause_ms 100
        [ "$(loudest_heard)" -gt 1000 ] && return 0
    done
    fail "the game was never heard"
}

# The game's input: kept open while the driver works, closed to end the row.
start_game() {
    mkfifo "$scratch/input"
    mkdir -m 700 "$scratch/runtime"
    env XDG_CONFIG_HOME="$scratch" XDG_RUNTIME_DIR="$scratch/runtime" "$program" "$@" \
        <"$scratch/input" >"$scratch/out" 2>"$scratch/err" &
    game_pid=$!
    exec 3>"$scratch/input"
}
end_input() { exec 3>&-; }
pause_ms() { sleep "$(awk -v ms="$1" 'BEGIN { printf "%.3f", ms / 1000 }')"; }
alive() { kill -0 "$game_pid" 2>/dev/null; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }
# The CPU time the game has used, in milliseconds (user and system).
cpu_ms() {
    awk -v tick="$(getconf CLK_TCK)" '{ print ($14 + $15) * 1000 / tick }' "/proc/$game_pid/stat"
}

cycles=0
case $row in
stops)
    start_game cues-until-input-ends
    count=$(times 20 1000)
    wait_until_heard
    for ((cycle = 0; cycle < count; cycle++)); do
        alive || break
        kill -STOP "$game_pid"
        pause_ms $((50 + RANDOM % 451))
        kill -CONT "$game_pid"
        pause_ms $((50 + RANDOM % 451))
        cycles=$((cycles + 1))
    done
    echo "$cycles stop/continue cycles"
    end_input
    ;;
server-restarts)
    start_game cues-until-input-ends
    count=$(times 3 50)
    wait_until_heard
    for ((restart = 0; restart < count; restart++)); do
        alive || break
        pause_ms $((200 + RANDOM % 1301))
        kill -KILL "$KUVARO_PULSE_PID"
        wait "$KUVARO_PULSE_PID" 2>/dev/null || true
        KUVARO_PULSE_PID=
        pause_ms $((50 + RANDOM % 1451))
        # Neither holds the game's input open.
        restart_private_audio_server 3>&-
        listen 3>&-
        cycles=$((cycles + 1))
    done
    echo "$cycles restarts of the audio server"
    end_input
    ;;
output-closes)
    start_game cues-as-the-output-closes "$(times 40 1000)"
    end_input
    ;;
commands)
    start_game commands-as-the-output-closes "$(times 12 500)"
    end_input
    ;;
window-closed)
    start_game windows-closed-while-a-cue-sounds "$(times 4 100)"
    end_input
    ;;
outages)
    start_game cues-on-input
    wait_until_heard ask
    for seconds in 1 3 10 30; do
        kill -KILL "$KUVARO_PULSE_PID" "$listener_pid"
        wait "$KUVARO_PULSE_PID" "$listener_pid" 2>/dev/null || true
        KUVARO_PULSE_PID=
        # A turn asked for just after the server went: the game finds it gone.
        echo >&3
        cpu_before=$(cpu_ms)
        sleep "$seconds"
        cpu_away=$(awk -v a="$cpu_before" -v b="$(cpu_ms)" -v s="$seconds" \
            'BEGIN { printf "%.2f", (b - a) / (s * 10) }')
        restart_private_audio_server 3>&-
        listen 3>&-
        back=$(now_ms)
        heard_after=
        while [ $(($(now_ms) - back)) -lt 10000 ]; do
            echo >&3
            pause_ms 100
            if [ "$(loudest_heard)" -gt 1000 ]; then
                heard_after=$(($(now_ms) - back))
                break
            fi
        done
        [ -n "$heard_after" ] || fail "away ${seconds} s: the sound did not come back within 10 s"
        handed=$(awk -v back="$back" '$1 == "handed" && $2 >= back { print $2 - back; exit }' \
            "$scratch/out")
        echo "server away ${seconds} s: the game's sound handed to it ${handed} ms after its" \
            "return, heard ${heard_after} ms after; the game spent ${cpu_away}% of a core while" \
            "it was away"
        # A new connection once a second, a turn every 100 ms; a new stream
        # on the null sink of a server just started is heard some 1.8 s after
        # the server started, once the sink has played out what it mixed
        # ahead.
        [ "$heard_after" -le 5000 ] || fail "away ${seconds} s: heard only after ${heard_after} ms"
    done
    end_input
    ;;
*) fail "unknown row" ;;
esac

status=0
wait "$game_pid" || status=$?
game_pid=
grep -v '^handed ' "$scratch/out" || true
if grep -qE 'Sanitizer|runtime error:' "$scratch/err"; then
    fail "the sanitizer reported"
fi
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "PASS ($row)"
