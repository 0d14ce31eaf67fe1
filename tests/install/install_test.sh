#!/usr/bin/env bash
# Installs the build as a player would get it, twice: with `cmake --install` into a temporary prefix,
# and as the two Debian packages from `cpack -G DEB` (the programs and the architecture-independent
# data) unpacked into a temporary root. Each time the installed game runs headless for a few frames
# and must find its own assets without options. The packages must pass lintian without an error and
# carry their policy fields; the installed binaries are stripped, hardened and name no build folder.
#   install_test.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
version=$3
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

# Checks the installed tree under $1 (the prefix: games/, bin/, share/).
check_tree() {
    local root=$1
    for f in games/reelhouse games/reelhouse-sim share/applications/io.github.reelhouse.Reelhouse.desktop \
        share/metainfo/io.github.reelhouse.Reelhouse.metainfo.xml share/icons/hicolor/48x48/apps/reelhouse.png \
        share/icons/hicolor/256x256/apps/reelhouse.png share/man/man6/reelhouse.6.gz \
        share/man/man6/reelhouse-sim.6.gz share/bash-completion/completions/reelhouse \
        share/bash-completion/completions/reelhouse-sim share/doc/reelhouse/copyright \
        share/doc/reelhouse/changelog.gz share/doc/reelhouse-data/copyright share/reelhouse/icon.png; do
        [ -e "$root/$f" ] || fail "missing $f"
    done
    [ -d "$root/share/reelhouse/sprites" ] && [ -d "$root/share/reelhouse/sounds" ] || fail "no assets"
    ls "$root"/share/reelhouse/sounds/*.ogg >/dev/null 2>&1 || fail "the sounds are not Ogg Vorbis"
    local entry="$root/share/applications/io.github.reelhouse.Reelhouse.desktop"
    grep -q '^Exec=reelhouse$' "$entry" || fail "desktop entry does not start reelhouse"
    grep -q '^StartupWMClass=io.github.reelhouse.Reelhouse$' "$entry" || fail "StartupWMClass is not the entry's id"
    for lang in pt es; do
        grep -q "^Name\[$lang\]=" "$entry" && grep -q "^Comment\[$lang\]=" "$entry" ||
            fail "desktop entry has no $lang name and comment"
    done
    local metainfo="$root/share/metainfo/io.github.reelhouse.Reelhouse.metainfo.xml"
    grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" || fail "metainfo has no release $version"
    [ "$(grep -c '<image>' "$metainfo")" -ge 5 ] || fail "metainfo lacks the screenshots"
    if command -v appstreamcli >/dev/null; then
        appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
            fail "metainfo does not validate: $(cat "$work/appstream.log")"
    fi
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$entry" || fail "desktop entry does not validate"
    fi
    [ "$(ASAN_OPTIONS=detect_leaks=0 "$root/games/reelhouse" --version)" = "reelhouse $version" ] ||
        fail "reelhouse --version"
}

# Completes the words "$2..." (the last one being typed) with the installed bash completion $1.
complete_words() {
    local file=$1
    shift
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); "$(complete -p "$1" | sed "s/.*-F \([^ ]*\).*/\1/")"; echo "${COMPREPLY[*]}"' \
        _ "$file" "$@"
}

# Checks the bash completions of both programs: options, then the values of an option.
check_completions() {
    local dir=$1/share/bash-completion/completions
    while IFS='|' read -r words want; do
        read -r -a argv <<<"$words"
        got=$(complete_words "$dir/${argv[0]}" "${argv[@]}")
        [ "$got" = "$want" ] || fail "completing '$words' gave '$got', not '$want'"
    done <<'CASES'
reelhouse --la|--lang
reelhouse --lang p|pt
reelhouse --ads f|flaky
reelhouse-sim --mach|--machine
reelhouse-sim --machine h|halloween
reelhouse-sim --js|--json
reelhouse-sim --exa|--exact
reelhouse --conf|--config
CASES
}

# Checks an installed binary: stripped, hardened (read-only relocations bound at start, fortified
# calls) and naming neither the build folder nor (unless sanitized) the source folder.
check_binary() {
    local bin=$1 sections program dynamic symbols
    sections=$(readelf -S "$bin")
    program=$(readelf -l "$bin")
    dynamic=$(readelf -d "$bin")
    symbols=$(readelf --dyn-syms "$bin")
    grep -q -e '\.symtab' -e '\.debug_' <<<"$sections" && fail "$bin is not stripped"
    grep -q GNU_RELRO <<<"$program" || fail "$bin has no RELRO"
    grep -q -e 'BIND_NOW' -e 'FLAGS.*NOW' <<<"$dynamic" || fail "$bin does not bind now"
    grep -q -E '__[a-z]+_chk(@|$| )' <<<"$symbols" || fail "$bin has no fortified calls"
    grep -q -a -F "$build" "$bin" && fail "$bin names the build folder"
    # Sanitizer builds keep the source file names for their reports; a plain build names no source.
    if ! grep -q 'NEEDED.*libasan' <<<"$dynamic"; then
        grep -q -a -F "$source_dir" "$bin" && fail "$bin names the source folder"
    fi
    return 0
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
check_tree "$work/prefix"
run_game "$work/prefix/games/reelhouse" "$work/prefix/share/reelhouse"
"$work/prefix/games/reelhouse-sim" --machine classic --hands 1000 --seed 1 --threads 1 >/dev/null ||
    fail "installed simulator failed"

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1) ||
    fail "cpack failed: $(tail -5 "$work/cpack.log")"
game_deb=$(ls "$work"/pkg/reelhouse_*.deb)
data_deb=$(ls "$work"/pkg/reelhouse-data_*_all.deb) || fail "no architecture-independent data package"
field() { dpkg-deb -f "$1" "$2"; }
depends=$(field "$game_deb" Depends)
for lib in libsdl2 libsdl2-mixer libsdl2-ttf libsdl2-image libsqlite3 fonts-dejavu-core "reelhouse-data (= $version)"; do
    grep -q -F "$lib" <<<"$depends" || fail "package does not depend on $lib: $depends"
done
[ "$(field "$game_deb" Recommends)" = "xdg-utils" ] || fail "package does not recommend xdg-utils"
[ "$(field "$data_deb" Architecture)" = "all" ] || fail "data package is not Architecture: all"
for deb in "$game_deb" "$data_deb"; do
    [ "$(field "$deb" Section)" = "games" ] || fail "$(basename "$deb") is not in section games"
    [ -n "$(field "$deb" Homepage)" ] && [ -n "$(field "$deb" Maintainer)" ] ||
        fail "$(basename "$deb"): no homepage or maintainer"
    [ "$(field "$deb" Description | wc -l)" -gt 2 ] || fail "$(basename "$deb") has no extended description"
done
game_files=$(dpkg-deb -c "$game_deb")
grep -q ' ./usr/share/reelhouse/' <<<"$game_files" && fail "the data is in the programs' package"
if command -v lintian >/dev/null; then
    lintian --fail-on error --tag-display-limit 0 "$game_deb" "$data_deb" >"$work/lintian.log" 2>&1 ||
        fail "lintian reports errors: $(cat "$work/lintian.log")"
    sed 's/^/lintian: /' "$work/lintian.log"
fi
dpkg-deb -x "$game_deb" "$work/root"
dpkg-deb -x "$data_deb" "$work/root"
check_tree "$work/root/usr"
check_completions "$work/root/usr"
check_binary "$work/root/usr/games/reelhouse"
check_binary "$work/root/usr/games/reelhouse-sim"
run_game "$work/root/usr/games/reelhouse" "$work/root/usr/share/reelhouse"
echo "installed and packaged: $(basename "$game_deb") $(basename "$data_deb")"
