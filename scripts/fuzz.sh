#!/usr/bin/env bash
# Fuzzes the results file for about a minute, starting from a writable copy of
# the seed corpus, and prints how many inputs were tried in how long.
# Exits non-zero when the fuzzer finds a crash; its input is kept in
# BUILD_DIR/fuzz-artifacts/.
# Usage: scripts/fuzz.sh BUILD_DIR   (a build configured by clang with -DKUVARO_FUZZ=ON)
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
repo=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(cd "$1" && pwd)
fuzzer="$build_dir/tests/fuzz/fuzz_results"
if [ ! -x "$fuzzer" ]; then
    echo "no fuzzer at $fuzzer: build the target fuzz_results first" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$repo/tests/fuzz/corpus" "$work/corpus"
artifacts="$build_dir/fuzz-artifacts"
mkdir -p "$artifacts"

status=0
"$fuzzer" -max_total_time=60 -artifact_prefix="$artifacts/" "$work/corpus" \
    >"$work/fuzz.log" 2>&1 || status=$?

if [ "$status" -ne 0 ]; then
    tail -n 60 "$work/fuzz.log" >&2
    echo "fuzz_results failed (exit $status); the input is in $artifacts" >&2
    exit "$status"
fi
stats=$(grep -E '^Done [0-9]+ runs in [0-9]+ second' "$work/fuzz.log" | tail -n 1 || true)
if [ -z "$stats" ]; then
    tail -n 20 "$work/fuzz.log" >&2
    echo "fuzz_results ended without its final stats line" >&2
    exit 1
fi
echo "fuzz_results: $stats"
