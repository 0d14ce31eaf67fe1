#!/usr/bin/env bash
# Builds the libraries the web game links (SDL2, SDL2_image, SDL2_ttf, SDL2_mixer, FreeType) for
# WebAssembly from Debian's source packages, once, into a cache outside the clone keyed by their
# versions. Prints the install prefix on its last line. Sources come through a private apt
# configuration (own source list, lists and cache folders): the machine's apt setup is left alone.
set -euo pipefail

cache_root="${REELHOUSE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/reelhouse-web}"
apt_dir="$cache_root/apt"
jobs="${REELHOUSE_JOBS:-$(nproc 2>/dev/null || echo 2)}"
packages=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype)
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

log() { echo "web-deps: $*" >&2; }

private_apt() {
  apt-get -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null \
    -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" \
    -o Dir::State::status=/dev/null -o APT::Sandbox::User=root "$@"
}

fetch_lists() {
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  local keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  cat >"$apt_dir/sources.list" <<LIST
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security bookworm-security main
LIST
  # A day-old list is fresh enough; CI starts empty and fetches once. Offline, older lists still do.
  if [ -z "$(find "$apt_dir/lists" -name '*Sources*' -mmin -1440 2>/dev/null | head -1)" ]; then
    log "updating the private source lists"
    private_apt -qq update >&2 || [ -n "$(find "$apt_dir/lists" -name '*Sources*' 2>/dev/null | head -1)" ]
  fi
}

# The newest source version of one package, as "name_version".
source_version() {
  private_apt showsrc --only-source "$1" 2>/dev/null |
    awk '/^Version:/ {print $2}' | sort -V | tail -1
}

key_of_versions() {
  local line=""
  local pkg
  for pkg in "${packages[@]}"; do
    line+="$pkg=$(source_version "$pkg");"
  done
  line+="emcc=$(emcc --version | head -1);"
  # The recipe itself: a change of options builds afresh.
  line+="recipe=$(declare -f build_all build_cmake build_freetype build_sdl build_image build_ttf build_mixer |
    sha256sum)"
  echo "$line" | sha256sum | cut -c1-16
}

unpack_sources() {
  local src="$1"
  mkdir -p "$src"
  (
    cd "$src"
    for pkg in "${packages[@]}"; do
      log "fetching source of $pkg"
      private_apt -qq source --download-only "$pkg" >&2
    done
    for dsc in *.dsc; do
      dpkg-source --no-check -x "$dsc" >/dev/null
    done
  )
}

# Configures, builds and installs one CMake project into the prefix.
build_cmake() {
  local dir="$1" prefix="$2"
  shift 2
  log "building $(basename "$dir")"
  emcmake cmake -S "$dir" -B "$dir/_web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$dir/_web.log" 2>&1 || { tail -40 "$dir/_web.log" >&2; return 1; }
  cmake --build "$dir/_web" -j "$jobs" >>"$dir/_web.log" 2>&1 || { tail -40 "$dir/_web.log" >&2; return 1; }
  cmake --install "$dir/_web" >>"$dir/_web.log" 2>&1
}

# Runs the given build steps at once (their configure steps are mostly one process at a time) and
# fails when any of them does.
together() {
  local pids=()
  local step
  for step in "$@"; do
    $step &
    pids+=($!)
  done
  local failed=0
  local pid
  for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
  done
  return $failed
}

build_freetype() {
  build_cmake "$(ls -d "$src"/freetype-*/)" "$prefix" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_sdl() {
  build_cmake "$(ls -d "$src"/libsdl2-2*/)" "$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
}

build_image() {
  build_cmake "$(ls -d "$src"/libsdl2-image-*/)" "$prefix" -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF
}

build_ttf() {
  build_cmake "$(ls -d "$src"/libsdl2-ttf-*/)" "$prefix" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF
}

build_mixer() {
  build_cmake "$(ls -d "$src"/libsdl2-mixer-*/)" "$prefix" -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB \
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF
}

# FreeType and SDL2 first (side by side), then the three SDL libraries on top of them.
build_all() {
  src="$1" prefix="$2"
  together build_freetype build_sdl
  together build_image build_ttf build_mixer
}

main() {
  fetch_lists
  local key
  key="$(key_of_versions)"
  local prefix="$cache_root/$key"
  if [ -f "$prefix/.done" ]; then
    echo "$prefix"
    return 0
  fi
  local work="$cache_root/build-$key"
  rm -rf "$work" "$prefix"
  unpack_sources "$work"
  build_all "$work" "$prefix"
  rm -rf "$work"
  touch "$prefix/.done"
  log "libraries ready in $prefix"
  echo "$prefix"
}

main "$@"
