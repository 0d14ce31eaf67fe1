#!/bin/bash
# Runs the settings store on a real, tiny file system that the test fills: mounts a tmpfs of 256 KiB and
# 64 inodes in a temporary folder, runs STORE_FULL_DISK_TEST_BINARY on it, and always unmounts it.
#   full_disk_test.sh STORE_FULL_DISK_TEST_BINARY
# Exit 77 (reported by ctest as skipped) when no file system can be mounted: no root and no password-less
# sudo, or a container that refuses mount.
set -euo pipefail
binary=$1
skip=77

say() { echo "full disk test: $*"; }
source "$(dirname "$0")/../support/as_root.sh"
need_root "mounting a small file system"

disk=$(mktemp -d /tmp/reelhouse-small-disk.XXXXXX)
mounted=
cleanup() {
  if [ -n "$mounted" ]; then "${root[@]}" umount "$disk" || say "could not unmount $disk"; fi
  rmdir "$disk" 2>/dev/null || true
}
trap cleanup EXIT
if ! "${root[@]}" mount -t tmpfs -o "size=256k,nr_inodes=64,mode=0700,uid=$(id -u),gid=$(id -g)" tmpfs "$disk"; then
  say "SKIPPED: mount was refused (a container without the right to mount?)"
  exit $skip
fi
mounted=1
REELHOUSE_SMALL_DISK=$disk "$binary"
