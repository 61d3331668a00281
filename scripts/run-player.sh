#!/usr/bin/env bash
# Builds the player and runs the shell's main job. Extra arguments go to the player.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHELL_BUILD_TESTS=OFF
cmake --build build/release -j "$(nproc)"
exec build/release/host/player "$@"
