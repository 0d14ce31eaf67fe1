#!/bin/bash
# The merge after a sweep's array: one report per definition in OUT/<name>/report.json and .txt, and
# the table of all of them (highest return first) in OUT/summary.txt and this job's log.
#   sbatch --dependency=afterany:ARRAY_JOB deploy/slurm/sweep-summary.sbatch DEFS OUT SHARDS
# afterany, not afterok: a task that died is then named by the merge instead of the merge never running.
#SBATCH --job-name=reelhouse-sweep-summary
#SBATCH --output=reelhouse-sweep-summary-%j.log
set -euo pipefail
if [ $# -lt 3 ]; then
  echo "usage: sbatch --dependency=afterany:JOB $0 DEFS OUT SHARDS [--allow-missing]" >&2
  exit 2
fi
definitions=$1 out=$2 shards=$3
shift 3
exec "${REELHOUSE_SIM:-reelhouse-sim}" sweep "$definitions" "$out" --shards "$shards" --summary "$@"
