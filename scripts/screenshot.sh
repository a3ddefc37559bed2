#!/usr/bin/env bash
# Takes the screenshot of the game for the README: starts a private Xvfb with a
# black root window, runs build/kuvaro on it, waits for the first figures and
# saves the game's window into docs/screenshot.png. Builds nothing: run
# ./test.sh (or build the targets kuvaro and kuvaro_screengrab) first.
# KUVARO_BUILD_DIR names another build folder than build/.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=$(realpath "${KUVARO_BUILD_DIR:-build}")
game=$build_dir/kuvaro
grab=$build_dir/app/screengrab/kuvaro_screengrab
for program in "$game" "$grab"; do
    [ -x "$program" ] || { echo "missing $program: build Kuvaro first" >&2; exit 1; }
done

number=$((90 + RANDOM % 400))
while [ -e "/tmp/.X${number}-lock" ] || [ -e "/tmp/.X11-unix/X${number}" ]; do
    number=$((number + 1))
done
# -br: a black root window, so the grab can cut the picture to the game's window.
Xvfb ":${number}" -screen 0 1280x1024x24 -br -nolisten tcp +extension GLX \
    >/tmp/kuvaro-screenshot-xvfb.log 2>&1 &
xvfb_pid=$!
game_pid=
trap '[ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; kill "$xvfb_pid" 2>/dev/null || true' EXIT
export DISPLAY=":${number}"
for _ in $(seq 1 50); do
    [ -e "/tmp/.X11-unix/X${number}" ] && break
    sleep 0.1
done

(cd "$build_dir" && exec ./kuvaro) &
game_pid=$!
sleep "${KUVARO_SCREENSHOT_DELAY:-2}"
mkdir -p docs
"$grab" docs/screenshot.png
echo "saved docs/screenshot.png"
