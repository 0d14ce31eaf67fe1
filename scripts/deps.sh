# Sourced by ./test and ./play: installs the Debian packages Reelhouse builds with.
# Quick when everything is present: one dpkg-query, no apt-get.

REELHOUSE_BUILD_PACKAGES=(
  build-essential cmake ninja-build pkg-config clang-format
  libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev
  lintian
)

# The game's window, pictures, text and sound (SDL2), and a font with the Portuguese and Spanish letters;
# an X server without a screen (Xvfb) and xprop for the test of the window's class and icon.
REELHOUSE_GAME_PACKAGES=(
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev fonts-dejavu-core
  xvfb xauth x11-utils
)

# The art and sound generators run at build time: cairo and FreeType paint, Noto Color Emoji and
# DejaVu provide the pictures and lettering; libvorbis encodes the sounds as Ogg Vorbis.
REELHOUSE_ART_PACKAGES=(
  libcairo2-dev libfreetype-dev fonts-noto-color-emoji fonts-dejavu-core libvorbis-dev
)

# The web version and its browser tests: the WebAssembly compiler, the tool that unpacks Debian's
# library sources, and a real browser driven through Selenium.
REELHOUSE_WEB_PACKAGES=(
  emscripten dpkg-dev python3 chromium chromium-driver python3-selenium python3-pil
)

# The fuzz targets: clang's libFuzzer with its sanitizers (tests/fuzz).
REELHOUSE_FUZZ_PACKAGES=(
  clang-16 libclang-rt-16-dev
)

# The simulator's cluster tests: a one-node Slurm cluster (with munge) and GNU parallel.
REELHOUSE_CLUSTER_PACKAGES=(slurm-wlm munge parallel)

ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "Missing packages (${missing[*]}) and no sudo to install them; please install them as root." >&2
      return 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq || return 1
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" || return 1
}

cpu_count() {
  nproc 2>/dev/null || echo 2
}
