# Sourced by the other tools.

# Runs the command in $@ as root: through sudo when not root.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the Debian packages named in $@ that are missing, saying which. Packages already there
# cost one dpkg query each.
install_missing() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Wine's 32-bit half comes from the i386 architecture, which the machine's package set must
# include; adding it makes every later apt-get update fetch the i386 lists too. The update that
# brings them runs in install_missing, since wine32 is then missing.
add_i386_architecture() {
  dpkg --print-foreign-architectures | grep -qx i386 && return 0
  echo "Adding the i386 architecture to dpkg (for wine32): dpkg --add-architecture i386"
  as_root dpkg --add-architecture i386
}

# What building and running the game needs.
BUILD_PACKAGES=(g++ make cmake qt6-base-dev libfontconfig-dev libxcb1-dev fonts-freefont-ttf)
# What the tests need on top.
# (CPack's Debian generator runs `file` and dpkg-shlibdeps on the program; libstb-dev gives the
# tests stb_image, which reads the reference pictures; the windows' test on a real X server runs
# Xvfb and openbox, and plays the player's part through Xlib and XTest; the screen reader's test
# reads the board over AT-SPI from Python, on a session bus of its own, and Orca's test hears Orca
# itself there, speaking through speech-dispatcher to no sound device; the session's tests need
# the dbus-launch that an autolaunch: bus address would start, and Qt's Wayland platform, to find
# no compositor, and strace, to see that a start that fails writes nothing; Orca's test makes a
# Russian locale from the locales' sources (locales); the package's test runs
# lintian and hardening-check (devscripts) on the package and man on its manual page; the
# scenarios' driver turns Qt's accessibility on through its private headers, as a reader's bridge
# does.)
TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev desktop-file-utils appstream dpkg-dev file
  xvfb x11-utils binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev libstb-dev openbox libx11-dev
  libxtst-dev dbus at-spi2-core python3-pyatspi dbus-x11 qt6-wayland orca speech-dispatcher
  lintian devscripts man-db qt6-base-private-dev strace locales)
# What the Windows build and its tests under Wine need: CMake, make and the machine's own compiler
# (which builds the tool that turns the program's pictures into icon files), the 32-bit cross
# compiler of the win32 thread variant (cmake/i686-w64-mingw32.cmake says why), Wine (whose
# winecfg sets the prefix's Windows version) with its 32-bit half and its own fonts ("MS Sans
# Serif" among them; without them Wine draws the board's digits in a face of the machine's), and a
# virtual display for it. GoogleTest's sources (googletest) and stb_image (libstb-dev), among
# the test packages, are built with the cross compiler too. NSIS's makensis builds the installer,
# and the packages' test unpacks the zip.
WIN32_PACKAGES=(cmake make g++ gcc-mingw-w64-i686-win32 g++-mingw-w64-i686-win32 wine wine32:i386
  fonts-wine xvfb nsis unzip)
# What the fuzz targets need on top (Qt's private headers for the readers' target, which turns on
# accessibility where no bridge does).
FUZZ_PACKAGES=(clang libclang-rt-dev qt6-base-private-dev)

TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export LSAN_OPTIONS="suppressions=$TOP/tools/lsan.supp"

# Configures and builds the tree in $TOP/$1, with the CMake options that follow; only the targets
# in BUILD_TARGETS, where it is set. Configuring every time is quick on a configured tree, takes
# up the options given, and repairs a configure that failed or was interrupted.
build_tree() {
  local dir="$TOP/$1"
  shift
  cmake -S "$TOP" -B "$dir" "$@"
  cmake --build "$dir" --parallel "$(nproc)" ${BUILD_TARGETS:+--target $BUILD_TARGETS}
}

# The released tree and the sanitized one, with their options, as tools/test builds them.
RELEASE_TREE=(build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON)
SANITIZE_TREE=(build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
  -DZORVIK_SANITIZE=ON)

# Runs the command in $1 when the shell exits, after those added before it and after an exit trap
# that was set before the first of them.
EXIT_COMMANDS=()
run_exit_commands() {
  local command
  for command in "${EXIT_COMMANDS[@]}"; do eval "$command"; done
}
add_exit_trap() {
  local command=$1 existing
  if [ ${#EXIT_COMMANDS[@]} -eq 0 ]; then
    existing=$(trap -p EXIT)
    if [ -n "$existing" ]; then
      eval "set -- $existing"
      EXIT_COMMANDS+=("$3")
    fi
  fi
  EXIT_COMMANDS+=("$command")
  trap run_exit_commands EXIT
}

# Starts an Xvfb of our own on a free display number, with a screen of $1 (1024x768x24 unless
# given), and exports DISPLAY; at exit, it is stopped by its pid (and the Wine prefix's processes,
# once WINEPREFIX is set). Xvfb writes the display's number into a pipe, which is opened for
# reading and writing at once, so that neither side waits for the other, and which is waited on
# for 30 seconds at most.
start_xvfb() {
  local fifo fd display
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  exec {fd}<>"$fifo"
  rm -f "$fifo"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 "${1:-1024x768x24}" 3>&"$fd" 2>/dev/null &
  XVFB_PID=$!
  add_exit_trap stop_wine
  if ! read -r -t 30 -u "$fd" display; then
    exec {fd}<&-
    echo "Xvfb did not start within 30 seconds" >&2
    return 1
  fi
  exec {fd}<&-
  export DISPLAY=":$display"
}

stop_wine() {
  [ -z "${WINEPREFIX:-}" ] || wineserver -k 2>/dev/null || true
  kill "$XVFB_PID" 2>/dev/null || true
}

# Uses the Wine prefix in $1, quiet, and makes it on first use (without offering to install Mono
# and Gecko, which nothing here needs). This Wine build looks for its own fonts in the prefix's
# Fonts folder only, so they are linked in there.
use_wine_prefix() {
  export WINEPREFIX=$1 WINEDEBUG=-all
  if [ ! -e "$WINEPREFIX/drive_c/windows/Fonts/sserife.fon" ]; then
    echo "Creating the Wine prefix $WINEPREFIX"
    rm -rf "$WINEPREFIX"
    mkdir -p "$(dirname "$WINEPREFIX")"
    WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >"$WINEPREFIX.log" 2>&1 ||
      { cat "$WINEPREFIX.log"; return 1; }
    wineserver -w
    ln -s /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  fi
}

# The Windows versions that the Windows suite runs on, as winecfg names them, each with the name
# that it writes into the prefix's registry: Windows XP (SP3), the oldest Windows the programs are
# for, and Windows 10, which most players have.
declare -A WINDOWS_PRODUCT_NAMES=([winxp]="Microsoft Windows XP" [win10]="Microsoft Windows 10")

# Makes the prefix in use say it is the Windows $1 (winxp or win10), so that Wine behaves as that
# version wherever it goes by the version. Wine's DLLs still have every function of later
# versions whatever it says: tests/win32/ImportsTest.sh checks that the programs import none that
# XP lacks.
use_windows() {
  [ "$(windows_version)" = "$1" ] && return 0
  winecfg -v "$1"
  wineserver -w
}

# The Windows version that the prefix in use says it is, as winecfg names it; nothing for another,
# or where no prefix is in use.
windows_version() {
  local version
  for version in "${!WINDOWS_PRODUCT_NAMES[@]}"; do
    if grep -qxF "\"ProductName\"=\"${WINDOWS_PRODUCT_NAMES[$version]}\"" \
      "${WINEPREFIX:-}/system.reg" 2>/dev/null; then echo "$version"; fi
  done
}

# Makes the windows of the prefix in use the program's own rather than the window manager's: on a
# display without a manager, as the tests' is, Wine would wait two seconds for one at every window
# it hides.
unmanage_wine_windows() {
  grep -q '^"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null && return 0
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
  wineserver -w
}
