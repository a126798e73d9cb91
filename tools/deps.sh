# Sourced by the other tools: installs the Debian packages named in $@ that are missing, saying
# which, through sudo when not root. Packages already there cost one dpkg query each.
install_missing() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# What building and running the game needs.
BUILD_PACKAGES=(g++ make cmake qt6-base-dev libfontconfig-dev fonts-freefont-ttf)
# What the tests need on top.
# (CPack's Debian generator runs `file` and dpkg-shlibdeps on the program; libstb-dev gives the
# tests stb_image, which reads the reference pictures.)
TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev desktop-file-utils appstream dpkg-dev file
  xvfb x11-utils binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev libstb-dev)
# What the fuzz targets need on top.
FUZZ_PACKAGES=(clang libclang-rt-dev)

TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export LSAN_OPTIONS="suppressions=$TOP/tools/lsan.supp"

# Configures and builds the tree in $TOP/$1, with the CMake options that follow. Configuring every
# time is quick on a configured tree, takes up the options given, and repairs a configure that
# failed or was interrupted.
build_tree() {
  local dir="$TOP/$1"
  shift
  cmake -S "$TOP" -B "$dir" "$@"
  cmake --build "$dir" --parallel "$(nproc)"
}
