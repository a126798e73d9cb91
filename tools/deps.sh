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

# What building the game needs.
BUILD_PACKAGES=(g++ make cmake qt6-base-dev fonts-freefont-ttf)
# What the tests need on top.
TEST_PACKAGES=(googletest libgtest-dev)

# Configures (once) and builds the tree in build/.
build_tree() {
  local top
  top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  [ -f "$top/build/CMakeCache.txt" ] || cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=Release "$@"
  cmake --build "$top/build" --parallel "$(nproc)"
}
