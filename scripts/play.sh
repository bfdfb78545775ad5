#!/usr/bin/env bash
# Installs what is missing, builds in release mode and runs a headless play-through from the start
# window into the level.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec ./build/release/app/grimhold play --input content/Scripts/menu-to-ossery.txt --seconds 12 "$@"
