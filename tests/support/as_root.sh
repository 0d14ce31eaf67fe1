# Sourced by the test scripts that need root: fills the array `root` with what to put before a command
# that must run as root (nothing when the script is root, `sudo -n` when sudo asks no password), or
# prints "SKIPPED: <why>" through the script's own `say` and exits 77, which ctest reports as skipped.
#   need_root "mounting a small file system"
need_root() {
  root=()
  [ "$(id -u)" -eq 0 ] && return 0
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    root=(sudo -n)
    return 0
  fi
  say "SKIPPED: $1 needs root, and there is no password-less sudo"
  exit 77
}
