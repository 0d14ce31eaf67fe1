#!/bin/bash
# One array task of a sweep: definition TASK / SHARDS, shard TASK % SHARDS of it, into OUT.
#   sbatch --array=0-$((TASKS - 1)) --cpus-per-task=T deploy/slurm/sweep.sbatch DEFS OUT SHARDS \
#          --hands H --seed S --threads T
# TASKS is `reelhouse-sim sweep DEFS OUT --shards SHARDS --count`. REELHOUSE_SIM names the binary
# (default: reelhouse-sim on the PATH); DEFS and OUT sit on a disk every node sees.
#SBATCH --job-name=reelhouse-sweep
#SBATCH --output=reelhouse-sweep-%A_%a.log
set -euo pipefail
if [ $# -lt 3 ] || [ -z "${SLURM_ARRAY_TASK_ID:-}" ]; then
  echo "usage: sbatch --array=0-(TASKS-1) $0 DEFS OUT SHARDS --hands H --seed S --threads T" >&2
  exit 2
fi
definitions=$1 out=$2 shards=$3
shift 3
exec "${REELHOUSE_SIM:-reelhouse-sim}" sweep "$definitions" "$out" --shards "$shards" \
  --task "$SLURM_ARRAY_TASK_ID" "$@"
