#!/usr/bin/env bash
# Fuzzes the results file for about a minute, the choices file's text and the
# replay files for half a minute each and the history for twenty seconds,
# each starting from a writable copy of its seed corpus, and prints how many
# inputs each tried in how long. Exits non-zero when a fuzzer
# finds a crash; its input is kept in BUILD_DIR/fuzz-artifacts/.
# Usage: scripts/fuzz.sh BUILD_DIR   (a build configured by clang with -DKUVARO_FUZZ=ON)
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
repo=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(cd "$1" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
artifacts="$build_dir/fuzz-artifacts"
mkdir -p "$artifacts"

# fuzz NAME CORPUS SECONDS
fuzz() {
    local name=$1 corpus=$2 seconds=$3 fuzzer status=0 stats
    fuzzer="$build_dir/tests/fuzz/$name"
    if [ ! -x "$fuzzer" ]; then
        echo "no fuzzer at $fuzzer: build the target $name first" >&2
        exit 2
    fi
    cp -R "$repo/tests/fuzz/$corpus" "$work/$corpus"
    "$fuzzer" -max_total_time="$seconds" -artifact_prefix="$artifacts/" "$work/$corpus" \
        >"$work/$name.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$work/$name.log" >&2
        echo "$name failed (exit $status); the input is in $artifacts" >&2
        exit "$status"
    fi
    stats=$(grep -E '^Done [0-9]+ runs in [0-9]+ second' "$work/$name.log" | tail -n 1 || true)
    if [ -z "$stats" ]; then
        tail -n 20 "$work/$name.log" >&2
        echo "$name ended without its final stats line" >&2
        exit 1
    fi
    echo "$name: $stats"
}

fuzz fuzz_results corpus 60
fuzz fuzz_choices choices-corpus 30
fuzz fuzz_replay replay-corpus 30
fuzz fuzz_history history-corpus 20
