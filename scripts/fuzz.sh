#!/usr/bin/env bash
# Builds the fuzz preset and runs every target in fuzz/ over its seed corpus for a bounded time.
# FUZZ_SECONDS (default 50, so that the whole step takes about a minute) bounds the fuzzing;
# FUZZ_JOBS (default 4) targets run side by side, each round of them getting an equal share.
# Fails on any crash, leak, timeout or sanitizer report; the input that caused it is kept in
# build/fuzz/artifacts/ and its report in build/fuzz/logs/.
set -euo pipefail
cd "$(dirname "$0")/.."
total=${FUZZ_SECONDS:-50}
jobs=${FUZZ_JOBS:-4}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

targets=()
for dir in fuzz/*/; do
  name=$(basename "$dir")
  [ -f "$dir/CMakeLists.txt" ] && targets+=("$name")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets"
  exit 0
fi
# Each round of `jobs` targets gets an equal share of the total.
rounds=$(((${#targets[@]} + jobs - 1) / jobs))
each=$((total / rounds))
[ "$each" -ge 1 ] || each=1

out=build/fuzz
rm -rf "$out/work" "$out/logs" "$out/tmp"
mkdir -p "$out/work" "$out/logs" "$out/artifacts" "$out/tmp"
run_one() {
  local name=$1
  local bin="$out/fuzz/bin/$name"
  mkdir -p "$out/work/$name" "$out/tmp/$name"
  # A target's own dictionary, else the JSON one for targets seeded with JSON.
  local dict=()
  if [ -f "fuzz/$name/$name.dict" ]; then
    dict=(-dict="fuzz/$name/$name.dict")
  elif grep -qls '^[[:space:]]*[{[]' "fuzz/$name/corpus/"* 2>/dev/null; then
    dict=(-dict=fuzz/json.dict)
  fi
  # A target's own libFuzzer options, one a line (such as a larger -max_len for readers whose
  # inputs are rightly long).
  local options=()
  if [ -f "fuzz/$name/$name.options" ]; then
    mapfile -t options <"fuzz/$name/$name.options"
  fi
  # New inputs go to the work folder (the first one given); the seed corpus is only read.
  if TMPDIR="$PWD/$out/tmp/$name" "$bin" -max_total_time="$each" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "${dict[@]}" "${options[@]}" \
      -artifact_prefix="$out/artifacts/$name-" "$out/work/$name" "fuzz/$name/corpus" \
      >"$out/logs/$name.log" 2>&1; then
    echo "ok    $name ($(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/logs/$name.log" |
      grep -o '[0-9]*$' || echo '?') runs)"
  else
    echo "FAIL  $name (report: $out/logs/$name.log)"
    grep -m1 -E 'ERROR: |runtime error|SUMMARY' "$out/logs/$name.log" || true
    return 1
  fi
}

echo "== fuzz: ${#targets[@]} targets, ${each} s each, $jobs at a time =="
failed=0
pids=()
for name in "${targets[@]}"; do
  run_one "$name" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$jobs" ]; then
    for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
    pids=()
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit $failed
