#!/usr/bin/env bash
# Full screen in the real program, driven from outside as a desktop drives it:
# the window manager's own full-screen command (wmctrl), the player's F11 and
# Escape (real key presses, xdotool), and storms of F11. Each row of the table
# starts from the window at its own size and place, and ends when the window
# has held still for a second; the window must then be full screen (the whole
# screen) or back at its own size and place, as the row says.
# Usage: full_screen_desktop.sh PROGRAM   (on an X display with a window
# manager that sets _NET_WM_STATE_FULLSCREEN; needs wmctrl, xdotool, xprop and
# xwininfo)
set -euo pipefail
program=$1
scratch=$(mktemp -d /tmp/kuvaro-fullscreen-XXXXXX)
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

mkdir -m 700 "$scratch/runtime" "$scratch/config"
# A copy of the program, its pictures and its results file, so that the file
# is its own and no box about a missing one comes up.
cp "$program" "$(dirname "$program")"/*.bmp "$scratch/"
printf ',,,,\r\n%.0s' 1 2 3 4 5 6 7 8 >"$scratch/stat.txt"

# Starts the game afresh (ending the one before), and waits for its window.
start_game() {
    if [ -n "$game_pid" ]; then
        kill "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    env PULSE_SERVER="unix:$scratch/no-server" XDG_RUNTIME_DIR="$scratch/runtime" \
        XDG_CONFIG_HOME="$scratch/config" \
        "$scratch/$(basename "$program")" >"$scratch/out" 2>"$scratch/err" &
    game_pid=$!
    window=
    for _ in $(seq 1 100); do
        window=$(xdotool search --onlyvisible --pid "$game_pid" --name '^Kuvaro$' 2>/dev/null | head -n 1) &&
            [ -n "$window" ] && return 0
        kill -0 "$game_pid" 2>/dev/null || { cat "$scratch/err" >&2; echo "the game ended" >&2; exit 1; }
        sleep 0.1
    done
    echo "the main window did not show" >&2
    exit 1
}

# The window as the screen shows it: "x y width height", and whether the
# window manager holds it full screen.
geometry() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}
state() {
    if xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; then
        echo full
    else
        echo windowed
    fi
}
# Waits until the window shows the state wanted, if given (at most ten
# seconds: a loaded machine may be slow to answer), then until it has held
# its state and geometry for a second (at most eight seconds more), and
# prints them.
settled() {
    local wanted=${1:-} last= now= still=0
    if [ -n "$wanted" ]; then
        for _ in $(seq 1 100); do
            [ "$(state) $(geometry)" = "$wanted" ] && break
            sleep 0.1
        done
    fi
    for _ in $(seq 1 80); do
        now="$(state) $(geometry)"
        if [ "$now" = "$last" ]; then
            still=$((still + 1))
            [ "$still" -ge 10 ] && break
        else
            still=0
            last=$now
        fi
        sleep 0.1
    done
    echo "$now"
}
# Real key presses go to the window that has the keyboard's focus: the game's
# window is activated, and the keys wait until the focus is really there (a
# window manager may hand it on a moment after a change of full screen).
keys() {
    for _ in $(seq 1 30); do
        xdotool windowactivate --sync "$window" >/dev/null 2>&1 ||
            xdotool windowfocus --sync "$window" >/dev/null 2>&1 || true
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && break
        sleep 0.1
    done
    xdotool key --clearmodifiers "$@"
}
f11_storm() {
    local count=$1 delay=$2 list=()
    for _ in $(seq 1 "$count"); do list+=(F11); done
    keys --delay "$delay" "${list[@]}"
}

screen=$(xwininfo -root | awk '/^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print w, h}')
full_geometry="0 0 $screen"
own_geometry=
# The game starts in its window; a moment later it has taken its square, at
# its own place, the same at every start.
start_afresh() {
    start_game
    local own
    own=$(settled)
    [ "${own%% *}" = windowed ] || { echo "the game did not start in its window: $own" >&2; exit 1; }
    own_geometry=${own#windowed }
}
start_afresh
echo "window manager: ${KUVARO_WINDOW_MANAGER:-?}; own place: $own_geometry; screen: $screen"

failures=0
# row NAME STEP...: a game started afresh, then each step is "ACTION =>
# WANTED": the action (a shell
# command) is run, and the settled window compared with WANTED, full (the
# whole screen) or windowed (its own size and place). Every step runs, so a
# row shows where the window ends after each.
row() {
    local name=$1 step action wanted seen expected verdict=ok steps=()
    shift
    start_afresh
    for step in "$@"; do
        action=${step% => *}
        wanted=${step##* => }
        if [ "$wanted" = full ]; then expected="full $full_geometry"; else expected="windowed $own_geometry"; fi
        eval "$action"
        seen=$(settled "$expected")
        if [ "$seen" = "$expected" ]; then
            steps+=("$wanted")
        else
            steps+=("$seen (wanted $wanted)")
            verdict=FAIL
        fi
    done
    local IFS=';'
    printf '%-5s %-38s %s\n' "$verdict" "$name" "${steps[*]}"
    [ "$verdict" = ok ] || failures=$((failures + 1))
}

desktop_on='wmctrl -i -r "$window" -b add,fullscreen'
desktop_off='wmctrl -i -r "$window" -b remove,fullscreen'
desktop_toggle='wmctrl -i -r "$window" -b toggle,fullscreen'
row "desktop full screen, F11 leaves" "$desktop_on => full" "keys F11 => windowed" \
    "keys F11 => full" "keys F11 => windowed"
row "desktop full screen, Escape leaves" "$desktop_on => full" "keys Escape => windowed"
row "desktop full screen, desktop leaves" "$desktop_on => full" "$desktop_off => windowed" \
    "keys F11 => full" "keys Escape => windowed"
row "desktop toggles on and off" "$desktop_toggle => full" "$desktop_toggle => windowed"
row "F11 enters, desktop leaves" "keys F11 => full" "$desktop_off => windowed" \
    "keys F11 => full" "keys F11 => windowed"
row "F11 enters, desktop toggles off" "keys F11 => full" "$desktop_toggle => windowed"
row "F11 x10 at once" "f11_storm 10 0 => windowed" "keys F11 => full" "keys F11 => windowed"
row "F11 x11 at once" "f11_storm 11 0 => full" "keys Escape => windowed"
row "F11 x100 in 0.6 s" "f11_storm 100 6 => windowed" "keys F11 => full" "keys F11 => windowed"
row "F11 x101 in 0.6 s" "f11_storm 101 6 => full" "keys F11 => windowed"
row "F11 x10 at once, twice over" "f11_storm 10 0 => windowed" "f11_storm 10 0 => windowed"
row "desktop full screen, then F11 x10" "$desktop_on => full" "f11_storm 10 0 => full" \
    "keys Escape => windowed"

kill -0 "$game_pid" 2>/dev/null || { echo "the game ended during the rows" >&2; exit 1; }
if [ "$failures" -ne 0 ]; then
    echo "$failures row(s) failed" >&2
    exit 1
fi
echo "all rows ok"
