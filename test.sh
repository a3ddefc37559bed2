#!/usr/bin/env bash
# Installs what is missing, builds Kuvaro into build/, and runs every test:
# the main build under a private Xvfb display (the Wayland smoke test starts a
# headless Weston of its own, the sound tests a private PulseAudio server with
# a null sink, scripts/pulse.sh; the install test installs into a staging folder),
# the rules, the results table, the choices file and the sound's stress table
# again under AddressSanitizer and UndefinedBehaviorSanitizer, the stress
# table under ThreadSanitizer too, and bounded fuzzing runs of
# the results file reader, the choices file's text, the replay files and the
# history. Warnings are errors in
# all these builds.
# KUVARO_PACKAGE_TESTS=1 also builds, installs and removes the Debian package.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc 2>/dev/null || echo 2)
# Each step names itself with the seconds since the start, so that a slow run
# shows where its time went.
step() { echo "== $1 (at ${SECONDS} s)"; }

bash scripts/deps.sh --install

step "build"
# Line tables are all the debug information a failing test's backtrace needs;
# full information costs a sixth of the build's time.
# A unity build reads the Qt and GoogleTest headers once for a handful of
# files instead of once a file: the build takes well under half the time.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKUVARO_WERROR=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build build -j "$jobs"

step "sanitizer build"
# The sound's stress table is built here as well, with the window and the
# sound it plays (KUVARO_SOUND_STRESS), and once more under ThreadSanitizer.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKUVARO_CORE_ONLY=ON -DKUVARO_SANITIZE=ON \
    -DKUVARO_SOUND_STRESS=ON -DKUVARO_WERROR=ON -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build build-asan -j "$jobs"
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
    -DKUVARO_CORE_ONLY=ON -DKUVARO_SANITIZE_THREADS=ON -DKUVARO_SOUND_STRESS=ON -DKUVARO_WERROR=ON \
    -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build build-tsan -j "$jobs" --target kuvaro_sound_stress

step "fuzzing build"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKUVARO_CORE_ONLY=ON -DKUVARO_FUZZ=ON -DKUVARO_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzz_results fuzz_choices fuzz_replay fuzz_history

source scripts/xvfb.sh
start_private_display

step "tests"
# Window tests share one display and its keyboard focus, so they run one at a time;
# the Wayland smoke test has a compositor of its own and runs with the rest.
ctest --test-dir build --output-on-failure -j "$jobs" -LE display

step "tests under sanitizers"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs"
ctest --test-dir build-tsan --output-on-failure -j "$jobs" -R '^sound_stress_'

# The window tests spend most of their time waiting for the window system, so
# the fuzzing runs beside them, at the lowest priority so that it never makes
# a window test late; its output is kept apart and shown when it ends.
step "window tests, beside the fuzzing"
fuzz_log=$(mktemp /tmp/kuvaro-fuzz-XXXXXX)
nice -n 19 bash scripts/fuzz.sh build-fuzz >"$fuzz_log" 2>&1 &
fuzz_pid=$!
display_status=0
ctest --test-dir build --output-on-failure -L display || display_status=$?
fuzz_status=0
wait "$fuzz_pid" || fuzz_status=$?
cat "$fuzz_log"
rm -f "$fuzz_log"
[ "$display_status" -eq 0 ] || { echo "window tests failed" >&2; exit "$display_status"; }
[ "$fuzz_status" -eq 0 ] || { echo "fuzzing failed" >&2; exit "$fuzz_status"; }

step "done"
