#!/usr/bin/env bash
# Builds the web version (libraries from the cache or built once, see scripts/web-deps.sh) and runs the
# browser tests against it. Argument: the desktop game, for the reference screenshots.
set -euo pipefail
desktop="$1"
cd "$(dirname "$0")/../.."
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
exec /usr/bin/python3 tests/web/web_test.py --page build/web/page --desktop "$desktop"
