#!/usr/bin/env bash
# Installs what is missing, builds in release mode and runs the headless play-through: from the start
# window through the loading window into the level, a feeding of the baby and on to the escape;
# prints the log, then the outcome the settlement window shows. It plays as a first launch, in a data
# folder of its own, so the privacy dialog is there to agree to (a --data-dir argument replaces it).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
dump="$(mktemp)"
data="$(mktemp -d)"
trap 'rm -rf "$dump" "$data"' EXIT
status=0
./build/release/app/grimhold play --input content/Scripts/playthrough.txt --seconds 26 --dump "$dump" --data-dir "$data" "$@" ||
    status=$?
# The dump lists an object's components (the window text among them) before its path.
outcome="$(awk '/"text": /{ text = $0 }
    /"path": "UICanvas\/Level1\/UISettlement\(Clone\)\/Content"/{ shown = text }
    END { sub(/^[^:]*: "/, "", shown); sub(/"[^"]*$/, "", shown); print shown }' "$dump")"
echo "Outcome: ${outcome:-none}"
exit "$status"
