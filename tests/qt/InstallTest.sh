#!/usr/bin/env bash
# What installing the game puts where, checked on a build tree BUILD of the project's version
# VERSION:
#   InstallTest.sh tree BUILD VERSION     cmake --install into a scratch DESTDIR, the desktop files
#                                         valid
#   InstallTest.sh package BUILD VERSION  the Debian package's files and dependencies, lintian
#                                         finding nothing to say, the program hardened, the manual
#                                         page rendering with every option of --help, and the
#                                         program where the desktop entry looks, its windows of
#                                         the class the entry names
#   InstallTest.sh windows BUILD VERSION  the Windows resources compile, with the icon and the
#                                         version
set -euo pipefail
mode=$1
build=$2
version=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

expected="usr/games/zorvik
usr/share/applications/org.zorvik.Zorvik.desktop
usr/share/doc/zorvik/changelog.gz
usr/share/doc/zorvik/copyright
usr/share/icons/hicolor/128x128/apps/org.zorvik.Zorvik.png
usr/share/icons/hicolor/32x32/apps/org.zorvik.Zorvik.png
usr/share/icons/hicolor/48x48/apps/org.zorvik.Zorvik.png
usr/share/icons/hicolor/64x64/apps/org.zorvik.Zorvik.png
usr/share/man/man6/zorvik.6.gz
usr/share/man/ru/man6/zorvik.6.gz
usr/share/metainfo/org.zorvik.Zorvik.metainfo.xml"
# The PATH of a user's session on Debian (login.defs, /etc/profile and systemd's user manager
# give the same), along which the desktop looks for the entry's command.
session_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games

fail() {
  echo "FAIL: $*"
  exit 1
}

same_files() {  # the list on standard input against the expected one
  local actual
  actual=$(sort)
  [ "$actual" = "$expected" ] || fail "installed files differ:"$'\n'"$actual"
}

case $mode in
  tree)
    DESTDIR="$scratch" cmake --install "$build" --prefix /usr >/dev/null
    (cd "$scratch" && find . -type f | sed 's|^\./||') | same_files
    desktop-file-validate "$scratch/usr/share/applications/org.zorvik.Zorvik.desktop"
    appstreamcli validate --pedantic --no-net \
      "$scratch/usr/share/metainfo/org.zorvik.Zorvik.metainfo.xml"
    # Each icon a PNG of its folder's size: the signature, then the width and height in the
    # header.
    for size in 32 48 64 128; do
      icon="$scratch/usr/share/icons/hicolor/${size}x$size/apps/org.zorvik.Zorvik.png"
      [ "$(od -An -tx1 -j1 -N3 "$icon" | tr -d ' ')" = "504e47" ] || fail "the $size icon is no PNG"
      [ "$(od -An -tu4 --endian=big -j16 -N8 "$icon" | tr -s ' ')" = " $size $size" ] ||
        fail "the $size icon is not $size by $size"
    done
    [ -x "$scratch/usr/games/zorvik" ] || fail "the program is not executable"
    ;;
  package)
    (cd "$build" && cpack -G DEB -B "$scratch" >/dev/null)
    deb=$(ls "$scratch"/zorvik_"$version"_*.deb)
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | same_files
    [ "$(dpkg-deb -f "$deb" Package)" = zorvik ] || fail "package name"
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
    depends=$(dpkg-deb -f "$deb" Depends)
    for dependency in libqt6widgets6 libqt6gui6 libqt6core6 fonts-freefont-ttf; do
      [[ $depends == *"$dependency"* ]] || fail "no dependency on $dependency: $depends"
    done
    # Every tag, down to the informational, pedantic and experimental ones, but those the package
    # overrides, each with its reason.
    tags=$(lintian -I -E --pedantic --fail-on none "$deb" 2>"$scratch/lintian.err") ||
      fail "lintian did not run: $(cat "$scratch/lintian.err")"
    [ -z "$tags" ] || fail "lintian:"$'\n'"$tags"
    root=$scratch/root
    dpkg-deb -x "$deb" "$root"
    # The program hardened as Debian hardens its own. Control-flow protection is marked on a
    # program only where every object linked is built for it, the C library's start files too,
    # which Debian 12's are not.
    cf=
    compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
    readelf -n "$("$compiler" -print-file-name=crti.o)" | grep -q 'x86 feature: IBT, SHSTK' ||
      cf=--nocfprotection
    hardening-check $cf "$root/usr/games/zorvik" >"$scratch/hardening" ||
      fail "hardening-check:"$'\n'"$(cat "$scratch/hardening")"
    gzip -dc "$root/usr/share/doc/zorvik/changelog.gz" >"$scratch/changelog"
    [ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)" = "$version" ] ||
      fail "the changelog's latest entry is not of the project's version"
    # The manual pages render without a warning, each with every option that --help names: the
    # English one in any locale, the C locale's too, the Russian one in a locale of UTF-8.
    options=$("$root/usr/games/zorvik" --help | grep -oE -- '(^|[ ,(])--?[a-z]+' | tr -d ' ,(')
    [ -n "$options" ] || fail "--help names no option"
    for page in man6/zorvik.6.gz:C man6/zorvik.6.gz:C.UTF-8 ru/man6/zorvik.6.gz:C.UTF-8; do
      LC_ALL=${page#*:} MANWIDTH=80 man --warnings -l "$root/usr/share/man/${page%:*}" \
        >"$scratch/page" 2>"$scratch/man.err"
      [ ! -s "$scratch/man.err" ] || fail "man, $page: $(cat "$scratch/man.err")"
      grep -q '^ZORVIK(6)' "$scratch/page" || fail "$page's heading: $(head -1 "$scratch/page")"
      for option in $options; do
        grep -qE -- "(^|[ ,])$option([ ,]|\$)" "$scratch/page" || fail "$page lacks $option"
      done
    done
    # The desktop entry's command, found as the desktop finds it (along the session's PATH unless
    # it is a path), is the package's program.
    entry=$root/usr/share/applications/org.zorvik.Zorvik.desktop
    command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    found=$command
    if [[ $command != /* ]]; then
      found=
      for folder in ${session_path//:/ }; do
        [ -x "$root$folder/$command" ] && { found=$folder/$command; break; }
      done
    fi
    [ "$found" = /usr/games/zorvik ] ||
      fail "the desktop entry's $command is not the program: ${found:-none}"
    # A dock knows the program's windows by the class that the desktop entry names: the class of
    # the settings window, as the X server has it.
    source "$(dirname "$0")/../../tools/deps.sh"
    start_xvfb
    QT_QPA_PLATFORM=xcb "$root/usr/games/zorvik" &
    game=$!
    window=
    for _ in $(seq 100); do
      window=$(xwininfo -root -tree | awk '/"Настройка"/ { print $1; exit }')
      [ -n "$window" ] && break
      sleep 0.1
    done
    [ -n "$window" ] || fail "the program's settings window did not show"
    class=$(xprop -id "$window" WM_CLASS)
    kill "$game"
    wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
    [[ -n $wanted && $class == *", \"$wanted\"" ]] ||
      fail "the desktop entry's StartupWMClass=$wanted is not the window's $class"
    ;;
  windows)
    x86_64-w64-mingw32-windres --preprocessor=cpp --preprocessor-arg=-xc \
      --preprocessor-arg=-DRC_INVOKED --preprocessor-arg=-D_WIN32 --preprocessor-arg=-D_WIN64 \
      -I /usr/share/mingw-w64/include "$build/zorvik.rc" -O res -o "$scratch/zorvik.res"
    # The icon's image and the version (UTF-16) are in the compiled resources.
    tail -c +23 "$build/zorvik.ico" | head -c 200 > "$scratch/icon-start"
    grep -qF -f <(od -An -tx1 "$scratch/icon-start" | tr -d ' \n' | head -c 64) \
      <(od -An -tx1 "$scratch/zorvik.res" | tr -d ' \n') || fail "the icon is missing"
    grep -q "$(printf %s "$version" | iconv -t UTF-16LE | od -An -tx1 | tr -d ' \n')" \
      <(od -An -tx1 "$scratch/zorvik.res" | tr -d ' \n') || fail "the version is missing"
    ;;
  *)
    fail "unknown mode $mode"
    ;;
esac
echo "$mode: ok"
