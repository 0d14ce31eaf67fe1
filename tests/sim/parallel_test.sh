#!/bin/bash
# GNU parallel as the scheduler: four shards of one run as four jobs (through parallel's login list,
# here this machine: "4/:"; a cluster gives --sshloginfile), merged, equal to the single run of
# 4 x 2 threads but for the timings.
#   parallel_test.sh REELHOUSE_SIM_BINARY
set -euo pipefail
sim=$1
if ! command -v parallel >/dev/null 2>&1; then
  echo "parallel test: SKIPPED: GNU parallel is not installed (Debian package parallel)"
  exit 77
fi
tmp=$(mktemp -d /tmp/reelhouse-parallel.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
run=(--machine amazon --hands 30001 --seed 99)

parallel --will-cite --halt now,fail=1 -S 4/: \
  "$sim" "${run[@]}" --threads 2 --shard {}/4 --state "$tmp/shard-{}.json" ::: 0 1 2 3

strip() { sed -E 's/"elapsedSeconds":[^,]*,"handsPerSecond":[^,}]*//'; }
merged=$("$sim" merge "$tmp"/shard-*.json --json | strip)
single=$("$sim" "${run[@]}" --threads 8 --json | strip)
if [ "$merged" != "$single" ]; then
  echo "parallel test: FAILED: the merged shards differ from the single run"
  echo "merged: $merged"
  echo "single: $single"
  exit 1
fi
echo "parallel test: PASSED: 4 shards through GNU parallel merge into the single run"
