#!/usr/bin/env bash
# Installs what is missing, builds Kuvaro into build/, and runs every test:
# the main build under a private Xvfb display (the Wayland smoke test starts a
# headless Weston of its own, the sound tests a private PulseAudio server with
# a null sink, scripts/pulse.sh; the install test installs into a staging folder),
# the rules, the results table and the choices file again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and bounded fuzzing runs of
# the results file reader and the choices file's text. Warnings are errors in
# all these builds.
# KUVARO_PACKAGE_TESTS=1 also builds, installs and removes the Debian package.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc 2>/dev/null || echo 2)

bash scripts/deps.sh --install

echo "== build"
# Line tables are all the debug information a failing test's backtrace needs;
# full information costs a sixth of the build's time.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKUVARO_WERROR=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" >/dev/null
cmake --build build -j "$jobs"

echo "== sanitizer build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKUVARO_CORE_ONLY=ON -DKUVARO_SANITIZE=ON \
    -DKUVARO_WERROR=ON >/dev/null
cmake --build build-asan -j "$jobs"

echo "== fuzzing build"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKUVARO_CORE_ONLY=ON -DKUVARO_FUZZ=ON -DKUVARO_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzz_results fuzz_choices

source scripts/xvfb.sh
start_private_display

echo "== tests"
# Window tests share one display and its keyboard focus, so they run one at a time;
# the Wayland smoke test has a compositor of its own and runs with the rest.
ctest --test-dir build --output-on-failure -j "$jobs" -LE display
ctest --test-dir build --output-on-failure -L display

echo "== tests under sanitizers"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzzing"
bash scripts/fuzz.sh build-fuzz
