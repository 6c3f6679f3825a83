#!/usr/bin/env bash
# Runs every fuzz target in build dir $1 for $2 seconds each; a crash fails the run.
set -euo pipefail
build=$1
seconds=${2:-60}
shopt -s nullglob
ran=0
for target in "$build"/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="fuzz/corpus-$name"
  mkdir -p "$corpus"
  seeds="fuzz/seeds/${name#fuzz_}"
  args=("$corpus")
  [ -d "$seeds" ] && args+=("$seeds")
  echo "fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "${args[@]}" 2>&1 | tail -n 8
  ran=$((ran + 1))
done
echo "fuzz targets run: $ran"
