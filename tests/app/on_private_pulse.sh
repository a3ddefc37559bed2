#!/usr/bin/env bash
# Runs the command given with a private PulseAudio server and its null sink as
# the only audio output (PULSE_SERVER, KUVARO_TEST_SINK); stops the server
# again afterwards and shows its log when the command failed.
set -euo pipefail
source "$(dirname "$0")/../../scripts/pulse.sh"
start_private_audio_server
status=0
"$@" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- the audio server's log" >&2
    tail -n 30 "$KUVARO_PULSE_DIR/server.log" >&2
fi
exit "$status"
