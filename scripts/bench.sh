#!/usr/bin/env bash
# Runs every benchmark of a built tree (build/ unless given), pinned to two cores, and prints one
# line for each goal a benchmark holds a figure to: the goal, the figure, today's way's figure
# measured beside it, held or missed. A benchmark that holds no figure to a goal gets one line with
# its exit status. Exits non-zero when a goal was missed or a benchmark failed.
#   scripts/bench.sh [BUILD_DIR]   (CORES=6,7 by default)
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cores=${CORES:-6,7}
export QT_QPA_PLATFORM=offscreen
failed=0
for program in "$build"/bench/*/*_bench; do
  [ -x "$program" ] || continue
  name=$(basename "$program")
  # Colours of the benchmark library's console stripped, so each line starts with its text.
  output=$(taskset -c "$cores" "$program" 2>/dev/null)
  status=$?
  output=$(sed 's/\x1b\[[0-9;]*m//g' <<<"$output")
  goals=$(grep '^GOAL ' <<<"$output" | sed "s/^GOAL /$name: /")
  if [ -n "$goals" ]; then
    echo "$goals"
  else
    echo "$name: no goal held to a figure | exit $status"
  fi
  [ "$status" -eq 0 ] || failed=1
done
exit "$failed"
