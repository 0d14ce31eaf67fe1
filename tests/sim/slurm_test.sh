#!/bin/bash
# A sweep on a real Slurm: starts a one-node cluster of its own on this machine (munged, slurmctld
# and slurmd with their key, socket, ports, state and pid files in a temporary folder), submits the
# four-shard array and the dependent merge with the job scripts of deploy/slurm, waits for them
# (bounded) and checks the merged report against the single run. Every daemon it started is stopped
# by its pid, also when a step fails.
#   slurm_test.sh REELHOUSE_SIM_BINARY SOURCE_DIR
# Exit 77 (reported by ctest as skipped) when the daemons cannot be started: no root, no sudo, or
# Slurm or munge missing.
set -euo pipefail
sim=$1
source_dir=$2
skip=77

say() { echo "slurm test: $*"; }
source "$(dirname "$0")/../support/as_root.sh"
need_root "starting the Slurm and munge daemons"
for tool in munged slurmctld slurmd sbatch squeue sinfo scontrol; do
  if ! command -v "$tool" >/dev/null 2>&1 && [ ! -x "/usr/sbin/$tool" ]; then
    say "SKIPPED: $tool is not installed (Debian packages slurm-wlm and munge)"
    exit $skip
  fi
done
PATH=$PATH:/usr/sbin

started=$SECONDS
array=
merge=
tmp=$(mktemp -d /tmp/reelhouse-slurm.XXXXXX)
chmod 755 "$tmp"

stop_daemons() {
  local name pid
  for name in slurmd slurmctld munged; do
    [ -s "$tmp/$name.pid" ] || continue
    pid=$(cat "$tmp/$name.pid")
    "${root[@]}" kill -TERM "$pid" 2>/dev/null || continue
    for _ in $(seq 50); do
      "${root[@]}" kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    "${root[@]}" kill -KILL "$pid" 2>/dev/null || true
  done
}
failed() {
  say "FAILED: $*"
  for log in "$tmp"/*.log "$tmp"/out/*.log; do
    [ -f "$log" ] && { echo "---- $log"; tail -n 20 "$log"; }
  done
  exit 1
}
cleanup() {
  # Jobs still running (a failed or killed test) end before the daemons that watch them.
  if [ -n "${array:-}${merge:-}" ] && [ -n "$(squeue -h 2>/dev/null)" ]; then
    scancel ${array:+"$array"} ${merge:+"$merge"} 2>/dev/null || true
    for _ in $(seq 25); do
      [ -z "$(squeue -h 2>/dev/null)" ] && break
      sleep 0.2
    done
  fi
  stop_daemons
  "${root[@]}" rm -rf "$tmp"
}
trap cleanup EXIT
# A test killed by a signal stops its daemons too (bash runs the EXIT trap only on exit).
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# Ports nobody listens on (and that differ from each other), from the kernel's socket tables.
free_port() {
  local port hex
  while :; do
    port=$((20000 + RANDOM % 40000))
    hex=$(printf ':%04X ' "$port")
    grep -q "$hex" /proc/net/tcp /proc/net/tcp6 2>/dev/null && continue
    [ "$port" != "${1:-}" ] && { echo "$port"; return; }
  done
}
ctld_port=$(free_port)
slurmd_port=$(free_port "$ctld_port")
node=$(hostname -s)
cpus=4
mkdir -p "$tmp/state" "$tmp/spool" "$tmp/out" "$tmp/defs"

# munge: a key and a socket of our own.
dd if=/dev/urandom of="$tmp/munge.key" bs=1024 count=1 status=none
chmod 400 "$tmp/munge.key"
"${root[@]}" chown root:root "$tmp/munge.key"
"${root[@]}" munged --key-file="$tmp/munge.key" --socket="$tmp/munge.socket" --pid-file="$tmp/munged.pid" \
  --log-file="$tmp/munged.log" --seed-file="$tmp/munged.seed" --force ||
  failed "munged did not start"

cat >"$tmp/slurm.conf" <<EOF
ClusterName=reelhouse-test
SlurmctldHost=$node(127.0.0.1)
SlurmctldPort=$ctld_port
SlurmdPort=$slurmd_port
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
AuthInfo=socket=$tmp/munge.socket
CredType=cred/munge
StateSaveLocation=$tmp/state
SlurmdSpoolDir=$tmp/spool
SlurmctldPidFile=$tmp/slurmctld.pid
SlurmdPidFile=$tmp/slurmd.pid
SlurmctldLogFile=$tmp/slurmctld.log
SlurmdLogFile=$tmp/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SwitchType=switch/none
MpiDefault=none
SchedulerType=sched/builtin
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
SlurmdParameters=config_overrides
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
JobCompType=jobcomp/none
MailProg=/bin/true
ReturnToService=2
MinJobAge=600
NodeName=$node NodeAddr=127.0.0.1 CPUs=$cpus State=UNKNOWN
PartitionName=test Nodes=$node Default=YES MaxTime=10 State=UP
EOF
export SLURM_CONF=$tmp/slurm.conf

"${root[@]}" env SLURM_CONF="$SLURM_CONF" slurmctld -f "$SLURM_CONF" -c || failed "slurmctld did not start"
"${root[@]}" env SLURM_CONF="$SLURM_CONF" slurmd -f "$SLURM_CONF" -N "$node" || failed "slurmd did not start"

# Bounded waits: poll `condition` every 0.2 s for at most `seconds`.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
}
node_idle() { [ "$(sinfo -h -n "$node" -o %T 2>/dev/null)" = idle ]; }
wait_for 20 node_idle || failed "the node did not become idle: $(sinfo -h -o '%T %E' 2>&1)"
say "cluster up after $((SECONDS - started)) s"

"$sim" --machine halloween --dump-config "$tmp/defs/halloween.json"
run=(--hands 40003 --seed 2024 --threads 1)
export REELHOUSE_SIM=$sim
tasks=$("$sim" sweep "$tmp/defs" "$tmp/out" --shards 4 --count)
[ "$tasks" = 4 ] || failed "expected 4 array tasks, the sweep counts $tasks"
array=$(sbatch --parsable --array=0-$((tasks - 1)) --output="$tmp/out/task-%a.log" \
  "$source_dir/deploy/slurm/sweep.sbatch" "$tmp/defs" "$tmp/out" 4 "${run[@]}") ||
  failed "sbatch of the array"
merge=$(sbatch --parsable --dependency=afterany:"$array" --output="$tmp/out/merge.log" \
  "$source_dir/deploy/slurm/sweep-summary.sbatch" "$tmp/defs" "$tmp/out" 4) ||
  failed "sbatch of the merge"
say "submitted array $array and merge $merge"

finished() { [ -z "$(squeue -h -j "$array,$merge" 2>/dev/null)" ]; }
wait_for 40 finished || failed "the jobs did not finish in 40 s: $(squeue 2>&1)"
for task in 0 1 2 3; do
  state=$(scontrol show job "${array}_$task" 2>/dev/null | grep -o 'JobState=[A-Z]*' | head -n1)
  [ "$state" = JobState=COMPLETED ] || failed "array task $task: $state"
done
state=$(scontrol show job "$merge" | grep -o 'JobState=[A-Z]*')
[ "$state" = JobState=COMPLETED ] || failed "merge job: $state"

# The merged report is the single run of 4 x 1 threads, bit for bit but for the timings.
strip() { sed -E 's/"elapsedSeconds":[^,]*,"handsPerSecond":[^,}]*//'; }
expected=$("$sim" --config "$tmp/defs/halloween.json" --hands 40003 --seed 2024 --threads 4 --json | strip)
got=$(strip <"$tmp/out/halloween/report.json")
[ "$got" = "$expected" ] || failed "merged report differs from the single run
merged: $got
single: $expected"
grep -q '^halloween ' "$tmp/out/merge.log" || failed "the merge job's log has no summary row"
say "PASSED: 4 shards and the merge on Slurm $(sinfo -V) in $((SECONDS - started)) s"
