#!/usr/bin/env bash
# Installs what is missing, builds in release mode and runs the headless play-through: from the start
# window through the loading window into the level, a feeding of the baby and on to the escape;
# prints the log, then the outcome the settlement window shows.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
dump="$(mktemp)"
trap 'rm -f "$dump"' EXIT
status=0
./build/release/app/grimhold play --input content/Scripts/playthrough.txt --seconds 26 --dump "$dump" "$@" ||
    status=$?
# The dump lists an object's components (the window text among them) before its path.
outcome="$(awk '/"text": /{ text = $0 }
    /"path": "UICanvas\/Level1\/UISettlement\(Clone\)\/Content"/{ shown = text }
    END { sub(/^[^:]*: "/, "", shown); sub(/"[^"]*$/, "", shown); print shown }' "$dump")"
echo "Outcome: ${outcome:-none}"
exit "$status"
