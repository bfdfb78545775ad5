#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: once in a normal build and once
# under AddressSanitizer and UndefinedBehaviorSanitizer; then the end-to-end and play-through suites
# on the release build that play.sh ships; then a short soak of the game under random input
# (SOAK_MINUTES of game time at each frame rate, default 1, about half a minute of wall time), from
# the menu and in a fight arena, and the fuzz targets for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
for preset in debug asan; do
  echo "== $preset =="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
echo "== release =="
cmake --preset release >/dev/null
cmake --build --preset release --target e2e_tests
ctest --preset release
./scripts/soak.sh "${SOAK_MINUTES:-1}"
SOAK_SCENE=ArenaAIBoss ./scripts/soak.sh "${SOAK_MINUTES:-1}"
./scripts/fuzz.sh
