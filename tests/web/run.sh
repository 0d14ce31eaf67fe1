#!/usr/bin/env bash
# Builds the web version (libraries from the cache or built once, see scripts/web-deps.sh) and runs the
# browser tests against it. Argument: the desktop game, for the reference screenshots.
set -euo pipefail
desktop="$1"
cd "$(dirname "$0")/../.."
# Quiet when it builds; the whole output when it does not.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake --preset web && cmake --build --preset web -j "$(nproc 2>/dev/null || echo 2)"; } >"$log" 2>&1; then
    cat "$log"
    exit 1
fi
rm -f "$log"
trap - EXIT
exec /usr/bin/python3 tests/web/web_test.py --page build/web/page --desktop "$desktop"
