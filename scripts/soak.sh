#!/usr/bin/env bash
# Soaks the game under AddressSanitizer and UndefinedBehaviorSanitizer: from the menu (the first
# scene) into the level and on, driven by random input made from a seed, for MINUTES minutes of game
# time at each of several frame deltas.
#
#   scripts/soak.sh MINUTES [SEED]
#
# MINUTES may be a fraction (0.25 is 15 s of game time a delta). SEED defaults to one taken from the
# clock and is printed: the same seed makes the same input and the same run again. SOAK_RATES lists
# the frame rates (default "30 60 144", run side by side); SOAK_STALL_SECONDS (default 120) is how
# long a run may go without making progress before it counts as stuck. SOAK_SCENE starts the runs in
# that scene instead of the menu (a test arena soaks combat: SOAK_SCENE=ArenaAIBoss).
#
# Fails on a crash, a sanitizer report, a position or rotation that is not finite, a character below
# the level's floor (the runner's --watch checks both after every frame, the final dump is checked
# again), a run that stops making frames or ends before its time, and any other failure the runner
# reports. Prints frames, wall time and peak memory of each run. The generated input of each run is
# kept as a script in build/asan/soak/ and replays the run with `grimhold play --input` (a run that
# died leaves it in <rate>.txt.partial, the name it has until the run ends).
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: scripts/soak.sh MINUTES [SEED]" >&2
  exit 2
}
[ $# -ge 1 ] && [ $# -le 2 ] || usage
minutes=$1
[[ $minutes =~ ^[0-9]+([.][0-9]+)?$|^[.][0-9]+$ ]] || usage
seed=${2:-$(($(date +%s) % 1000000))}
[[ $seed =~ ^[0-9]+$ ]] || usage
rates=${SOAK_RATES:-30 60 144}
stall=${SOAK_STALL_SECONDS:-120}
scene=${SOAK_SCENE:-}
[[ -z $scene || $scene =~ ^[A-Za-z0-9_]+$ ]] || usage

cmake --preset asan >/dev/null
cmake --build --preset asan --target grimhold >/dev/null
exe=build/asan/app/grimhold
out=build/asan/soak
rm -rf "$out"
mkdir -p "$out"

seconds=$(awk -v m="$minutes" 'BEGIN { printf "%.3f", m * 60 }')
echo "soak seed $seed${scene:+ in $scene}: $seconds s of game time at ${rates// /, } frames a second (again: ${scene:+SOAK_SCENE=$scene }scripts/soak.sh $minutes $seed)"

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:exitcode=86:print_summary=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=86"

# Runs one frame rate; leaves its status, log, record, dump and figures in $out/<rate>.*
run_one() {
  local rate=$1 base="$out/$1"
  local dt frames
  dt=$(awk -v r="$rate" 'BEGIN { printf "%.10f", 1 / r }')
  frames=$(awk -v s="$seconds" -v d="$dt" 'BEGIN { f = s / d; c = int(f); if (c < f - 1e-9) c++; print c }')
  echo "$frames" >"$base.expected"
  local start end pid size last_size last_change now status
  start=$(date +%s.%N)
  /usr/bin/time -v -o "$base.time" "$exe" play ${scene:+--scene "$scene"} --random-input "$seed" --seed "$seed" --record "$base.txt" \
    --dt "$dt" --frames "$frames" --watch --data-dir "$base-data" --dump "$base.json" \
    >"$base.log" 2>"$base.err" &
  pid=$!
  last_size=-1
  last_change=$(date +%s)
  # The record grows with game time (an event at least every 0.6 s of it): a file that stops growing
  # while the run goes on means the frames have stopped. It has its own name only once the run ends.
  while kill -0 "$pid" 2>/dev/null; do
    sleep 1
    size=$(stat -c %s "$base.txt.partial" 2>/dev/null || stat -c %s "$base.txt" 2>/dev/null || echo 0)
    now=$(date +%s)
    if [ "$size" != "$last_size" ]; then
      last_size=$size
      last_change=$now
    elif [ $((now - last_change)) -ge "$stall" ]; then
      echo "stuck: no progress for $stall s" >"$base.stuck"
      local child
      for child in $(ps -o pid= --ppid "$pid"); do kill -ABRT "$child" 2>/dev/null || true; done
      sleep 2
      for child in $(ps -o pid= --ppid "$pid"); do kill -KILL "$child" 2>/dev/null || true; done
      break
    fi
  done
  status=0
  wait "$pid" || status=$?
  end=$(date +%s.%N)
  echo "$status" >"$base.status"
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f\n", b - a }' >"$base.wall"
}

pids=()
for rate in $rates; do
  run_one "$rate" &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || true; done

failed=0
printf "%-8s %-10s %-10s %-10s %-12s %s\n" "rate" "frames" "wall s" "frames/s" "peak MiB" "result (memory with the sanitizers' shadow and quarantine)"
for rate in $rates; do
  base="$out/$rate"
  status=$(cat "$base.status")
  expected=$(cat "$base.expected")
  wall=$(cat "$base.wall")
  peak=$(awk -F: '/Maximum resident set size/ { printf "%.0f", $2 / 1024 }' "$base.time" 2>/dev/null || true)
  frames=$(jq -r '.frame // empty' "$base.json" 2>/dev/null || true)
  problems=()
  [ -f "$base.stuck" ] && problems+=("$(cat "$base.stuck")")
  if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: (Address|Undefined|Leak)' "$base.err"; then
    problems+=("sanitizer report")
  fi
  if [ "$status" -ne 0 ]; then
    if [ "$status" -gt 128 ]; then problems+=("killed by signal $((status - 128))"); else problems+=("exit status $status"); fi
  fi
  if [ -z "$frames" ]; then
    problems+=("no dump")
  else
    [ "$frames" -eq "$expected" ] || problems+=("ended at frame $frames of $expected")
    bad=$(jq -r '[.objects[] | select((.position + .rotation) | any(. == null or (type == "number" and isinfinite)))
                  | .path] | .[0:3] | join(", ")' "$base.json")
    [ -z "$bad" ] || problems+=("not finite in the dump: $bad")
  fi
  rps=$(awk -v f="${frames:-0}" -v w="$wall" 'BEGIN { if (w > 0) printf "%.0f", f / w; else print "-" }')
  result="ok"
  if [ ${#problems[@]} -gt 0 ]; then
    result="FAILED: ${problems[0]}"
    for p in "${problems[@]:1}"; do result+="; $p"; done
    failed=1
  fi
  printf "%-8s %-10s %-10s %-10s %-12s %s\n" "1/$rate" "${frames:--}" "$wall" "$rps" "${peak:--}" "$result"
  if [ "$result" != "ok" ]; then
    echo "--- $base.err (last lines) ---"
    tail -n 30 "$base.err"
    echo "--- $base.log (last lines) ---"
    tail -n 15 "$base.log"
    record="$base.txt"
    [ -f "$record" ] || record="$base.txt.partial"
    echo "--- replay: $exe play ${scene:+--scene $scene }--input $record --seed $seed --dt $(awk -v r="$rate" 'BEGIN { printf "%.10f", 1 / r }') --frames $expected --watch"
  fi
done
[ "$failed" -eq 0 ] || { echo "soak FAILED (seed $seed)"; exit 1; }
echo "soak passed (seed $seed)"
