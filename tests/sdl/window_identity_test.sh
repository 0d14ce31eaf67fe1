#!/usr/bin/env bash
# The game's window on a real X server (Xvfb): its class is the desktop entry's id, as the entry's
# StartupWMClass says, it carries its icon, and a size larger than the screen opens fitted to it.
#   window_identity_test.sh GAME DESKTOP_ENTRY
set -euo pipefail
game=$1
entry=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

id=$(basename "$entry" .desktop)
grep -q "^StartupWMClass=$id\$" "$entry" || fail "StartupWMClass of $entry is not $id"

cat >"$work/look.sh" <<'INNER'
#!/usr/bin/env bash
# Starts the game, waits for its window, prints its class, icon and geometry, and closes it.
"$@" &
pid=$!
for _ in $(seq 1 100); do
    xprop -name Reelhouse WM_CLASS >/dev/null 2>&1 && break
    sleep 0.1
done
sleep 0.5
xprop -name Reelhouse WM_CLASS _NET_WM_ICON | head -c 400
echo
xwininfo -name Reelhouse | grep -E 'Width|Height|Absolute'
kill "$pid"
wait "$pid" || true
INNER
chmod +x "$work/look.sh"
env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
    XDG_STATE_HOME="$work/state" LIBGL_ALWAYS_SOFTWARE=1 \
    xvfb-run -a -s "-screen 0 1280x800x24" "$work/look.sh" "$game" --data-dir "$work/data" --ads none \
    --size 2560x1440 >"$work/out.txt" 2>&1 || true
out=$(cat "$work/out.txt")
grep -q "WM_CLASS(STRING) = \"$id\", \"$id\"" <<<"$out" || fail "window class is not $id: $out"
grep -q 'Icon (64 x 64)' <<<"$out" || fail "the window has no 64x64 icon: $out"
grep -q 'Width: 1280' <<<"$out" && grep -q 'Height: 800' <<<"$out" ||
    fail "a window larger than the screen was not fitted to it: $out"
grep -q 'Absolute upper-left X:  0' <<<"$out" && grep -q 'Absolute upper-left Y:  0' <<<"$out" ||
    fail "the fitted window is not on the screen: $out"
echo "window class $id, icon and fitted size: ok"
