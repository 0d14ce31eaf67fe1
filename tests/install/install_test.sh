#!/usr/bin/env bash
# Installs the build as a player would get it, twice: with `cmake --install` into a temporary prefix,
# and as the Debian package from `cpack -G DEB` unpacked into a temporary root. Each time the
# installed game runs headless for a few frames and must find its own assets without options.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs the installed game at $1 headless and checks it used the assets under $2.
run_game() {
    local game=$1 assets=$2 log
    log="$work/run.log"
    env -u REELHOUSE_ASSETS SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
        XDG_STATE_HOME="$work/state" XDG_DATA_HOME="$work/data" \
        "$game" --frames 5 --screenshot "$work/shot.png" --verbose 2>"$log" ||
        fail "$game exited with $? ($(tail -3 "$log"))"
    grep -q "Assets: $assets (" "$log" || fail "$game did not use $assets: $(grep Assets "$log")"
    [ -s "$work/shot.png" ] || fail "$game wrote no screenshot"
    rm -f "$work/shot.png"
}

# Checks the desktop files of an installed tree under $1 (its share/ folder).
check_tree() {
    local root=$1
    for f in bin/reelhouse bin/reelhouse-sim share/applications/io.github.reelhouse.Reelhouse.desktop \
        share/metainfo/io.github.reelhouse.Reelhouse.metainfo.xml share/icons/hicolor/48x48/apps/reelhouse.png \
        share/icons/hicolor/256x256/apps/reelhouse.png; do
        [ -e "$root/$f" ] || fail "missing $f"
    done
    [ -d "$root/share/reelhouse/sprites" ] && [ -d "$root/share/reelhouse/sounds" ] || fail "no assets"
    grep -q '^Exec=reelhouse$' "$root/share/applications/io.github.reelhouse.Reelhouse.desktop" ||
        fail "desktop entry does not start reelhouse"
    if command -v appstreamcli >/dev/null; then
        appstreamcli validate --no-net "$root/share/metainfo/io.github.reelhouse.Reelhouse.metainfo.xml" ||
            fail "metainfo does not validate"
    fi
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$root/share/applications/io.github.reelhouse.Reelhouse.desktop" ||
            fail "desktop entry does not validate"
    fi
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
check_tree "$work/prefix"
run_game "$work/prefix/bin/reelhouse" "$work/prefix/share/reelhouse"
"$work/prefix/bin/reelhouse-sim" --machine classic --hands 1000 --seed 1 --threads 1 >/dev/null ||
    fail "installed simulator failed"

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1) ||
    fail "cpack failed: $(tail -5 "$work/cpack.log")"
deb=$(ls "$work"/pkg/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2 libsdl2-mixer libsdl2-ttf libsdl2-image libsqlite3 fonts-dejavu-core; do
    grep -q "$lib" <<<"$depends" || fail "package does not depend on $lib: $depends"
done
dpkg-deb -x "$deb" "$work/root"
check_tree "$work/root/usr"
run_game "$work/root/usr/bin/reelhouse" "$work/root/usr/share/reelhouse"
echo "installed and packaged: $(basename "$deb")"
