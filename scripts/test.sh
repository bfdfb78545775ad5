#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: once in a normal build and once
# under AddressSanitizer and UndefinedBehaviorSanitizer; then a short soak of the game under random
# input (SOAK_MINUTES of game time at each frame rate, default 1, about half a minute of wall time)
# and the fuzz targets for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
for preset in debug asan; do
  echo "== $preset =="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
./scripts/soak.sh "${SOAK_MINUTES:-1}"
./scripts/fuzz.sh
