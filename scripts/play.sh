#!/usr/bin/env bash
# Installs what is missing, builds in release mode and runs a headless play-through.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec ./build/release/app/grimhold play --scene Ossery --input content/Scripts/ossery-walk.txt --seconds 12 "$@"
