# Sourced by the sound tests' wrapper: starts a private PulseAudio server whose
# one sink is a null sink (what it plays can be recorded from its monitor), in
# a runtime folder of its own, with no system service and no autospawn, and
# stops it again when the calling script exits. Root may run it: the server
# then warns that it is not meant for root, and runs all the same.
# Exports PULSE_SERVER for the clients, and KUVARO_TEST_SINK, the sink's name.
# With the argument "shared", other users (an unprivileged player) may reach
# the server's socket too.
start_private_audio_server() {
    KUVARO_PULSE_DIR=$(mktemp -d /tmp/kuvaro-pulse-XXXXXX)
    if [ "${1:-}" = shared ]; then
        chmod 755 "$KUVARO_PULSE_DIR"
    else
        chmod 700 "$KUVARO_PULSE_DIR"
    fi
    KUVARO_TEST_SINK=kuvaro_test
    local previous_trap
    # Whatever the caller had on EXIT still runs after the server is stopped.
    previous_trap=$(trap -p EXIT | sed -E "s/^trap -- '(.*)' EXIT$/\1/")
    trap "stop_private_audio_server; ${previous_trap}" EXIT
    launch_private_audio_server || {
        cat "$KUVARO_PULSE_DIR/server.log" >&2
        echo "the private PulseAudio server did not start" >&2
        return 1
    }
}

# Starts the server again on the same socket, after it was stopped or killed:
# an audio server that restarts while its clients run.
restart_private_audio_server() {
    launch_private_audio_server || {
        cat "$KUVARO_PULSE_DIR/server.log" >&2
        echo "the private PulseAudio server did not start again" >&2
        return 1
    }
}

launch_private_audio_server() {
    local socket=$KUVARO_PULSE_DIR/native
    rm -f "$socket"
    # -n: none of the system's default modules; only the null sink and the
    # socket the clients are sent to, open to any client of this user.
    env HOME="$KUVARO_PULSE_DIR" XDG_RUNTIME_DIR="$KUVARO_PULSE_DIR" \
        XDG_CONFIG_HOME="$KUVARO_PULSE_DIR/config" \
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        --disallow-exit --log-target=stderr \
        --load="module-null-sink sink_name=$KUVARO_TEST_SINK rate=44100 channels=2" \
        --load="module-native-protocol-unix socket=$socket auth-anonymous=1" \
        >>"$KUVARO_PULSE_DIR/server.log" 2>&1 &
    KUVARO_PULSE_PID=$!
    export PULSE_SERVER=unix:$socket
    for _ in $(seq 1 100); do
        if [ -S "$socket" ] && pactl info >/dev/null 2>&1; then
            pactl set-default-sink "$KUVARO_TEST_SINK"
            export KUVARO_TEST_SINK
            return 0
        fi
        kill -0 "$KUVARO_PULSE_PID" 2>/dev/null || break
        sleep 0.1
    done
    return 1
}
stop_private_audio_server() {
    if [ -n "${KUVARO_PULSE_PID:-}" ]; then
        kill "$KUVARO_PULSE_PID" 2>/dev/null && wait "$KUVARO_PULSE_PID" 2>/dev/null
        KUVARO_PULSE_PID=
    fi
    [ -n "${KUVARO_PULSE_DIR:-}" ] && rm -rf "$KUVARO_PULSE_DIR"
    return 0
}
