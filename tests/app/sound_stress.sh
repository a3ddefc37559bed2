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
# The number of times each row does its work is small enough for the test
# run; KUVARO_SOUND_STRESS_FULL=1 runs the full table (1000 stops and so on).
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
previous_trap=$(trap -p EXIT | sed -E "s/^trap -- '(.*)' EXIT$/\1/")
trap "[ -z \"\$game_pid\" ] || kill -CONT \$game_pid 2>/dev/null; \
      [ -z \"\$game_pid\" ] || kill -KILL \$game_pid 2>/dev/null; rm -rf '$scratch'; $previous_trap" EXIT
fail() {
    echo "FAIL ($row): $*" >&2
    [ -f "$scratch/err" ] && tail -n 60 "$scratch/err" | sed 's/^/  stderr: /' >&2
    exit 1
}

# The game's input: kept open while the driver works, closed to end the row.
start_game() {
    mkfifo "$scratch/input"
    env XDG_CONFIG_HOME="$scratch" "$program" "$@" <"$scratch/input" >"$scratch/out" 2>"$scratch/err" &
    game_pid=$!
    exec 3>"$scratch/input"
}
end_input() { exec 3>&-; }
pause_ms() { sleep "$(awk -v ms="$1" 'BEGIN { printf "%.3f", ms / 1000 }')"; }
alive() { kill -0 "$game_pid" 2>/dev/null; }

cycles=0
case $row in
stops)
    start_game cues-until-input-ends
    count=$(times 40 1000)
    # Let the window and the sound start.
    pause_ms 1500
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
    count=$(times 4 50)
    pause_ms 1500
    for ((restart = 0; restart < count; restart++)); do
        alive || break
        pause_ms $((200 + RANDOM % 1301))
        kill -KILL "$KUVARO_PULSE_PID"
        wait "$KUVARO_PULSE_PID" 2>/dev/null || true
        KUVARO_PULSE_PID=
        pause_ms $((50 + RANDOM % 1451))
        restart_private_audio_server
        cycles=$((cycles + 1))
    done
    echo "$cycles restarts of the audio server"
    end_input
    ;;
output-closes)
    start_game cues-as-the-output-closes "$(times 60 1000)"
    end_input
    ;;
commands)
    start_game commands-as-the-output-closes "$(times 30 500)"
    end_input
    ;;
window-closed)
    start_game windows-closed-while-a-cue-sounds "$(times 6 100)"
    end_input
    ;;
*) fail "unknown row" ;;
esac

status=0
wait "$game_pid" || status=$?
game_pid=
cat "$scratch/out"
if grep -qE 'Sanitizer|runtime error:' "$scratch/err"; then
    fail "the sanitizer reported"
fi
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "PASS ($row)"
