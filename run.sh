#!/usr/bin/env bash
# Installs what is missing, builds Kuvaro into build/ and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh --install
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target kuvaro
cd build
exec ./kuvaro
