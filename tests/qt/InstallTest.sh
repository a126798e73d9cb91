#!/usr/bin/env bash
# What installing the game puts where, checked on a build tree:
#   InstallTest.sh tree BUILD      cmake --install into a scratch DESTDIR, the desktop files valid
#   InstallTest.sh package BUILD   the Debian package's files and dependencies
#   InstallTest.sh windows BUILD   the Windows resources compile, with the icon and the version
set -euo pipefail
mode=$1
build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

expected="usr/bin/zorvik
usr/share/applications/org.zorvik.Zorvik.desktop
usr/share/doc/zorvik/copyright
usr/share/icons/hicolor/32x32/apps/org.zorvik.Zorvik.png
usr/share/metainfo/org.zorvik.Zorvik.metainfo.xml"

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
    appstreamcli validate --no-net "$scratch/usr/share/metainfo/org.zorvik.Zorvik.metainfo.xml"
    # A 32 by 32 PNG: the signature, then the width and height in the header.
    icon="$scratch/usr/share/icons/hicolor/32x32/apps/org.zorvik.Zorvik.png"
    [ "$(od -An -tx1 -j1 -N3 "$icon" | tr -d ' ')" = "504e47" ] || fail "the icon is no PNG"
    [ "$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ')" = " 0 0 0 32 0 0 0 32" ] ||
      fail "the icon is not 32 by 32"
    [ -x "$scratch/usr/bin/zorvik" ] || fail "the program is not executable"
    ;;
  package)
    (cd "$build" && cpack -G DEB -B "$scratch" >/dev/null)
    deb=$(ls "$scratch"/zorvik_1.0_*.deb)
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | same_files
    [ "$(dpkg-deb -f "$deb" Package)" = zorvik ] || fail "package name"
    [ "$(dpkg-deb -f "$deb" Version)" = 1.0 ] || fail "package version"
    depends=$(dpkg-deb -f "$deb" Depends)
    for dependency in libqt6widgets6 libqt6gui6 libqt6core6 fonts-freefont-ttf; do
      [[ $depends == *"$dependency"* ]] || fail "no dependency on $dependency: $depends"
    done
    ;;
  windows)
    x86_64-w64-mingw32-windres --preprocessor=cpp --preprocessor-arg=-xc \
      --preprocessor-arg=-DRC_INVOKED --preprocessor-arg=-D_WIN32 --preprocessor-arg=-D_WIN64 \
      -I /usr/share/mingw-w64/include "$build/zorvik.rc" -O res -o "$scratch/zorvik.res"
    # The icon's image and the version "1.0" (UTF-16) are in the compiled resources.
    tail -c +23 "$build/zorvik.ico" | head -c 200 > "$scratch/icon-start"
    grep -qF -f <(od -An -tx1 "$scratch/icon-start" | tr -d ' \n' | head -c 64) \
      <(od -An -tx1 "$scratch/zorvik.res" | tr -d ' \n') || fail "the icon is missing"
    grep -q "$(printf '1\0.\0000\0' | od -An -tx1 | tr -d ' \n')" \
      <(od -An -tx1 "$scratch/zorvik.res" | tr -d ' \n') || fail "the version is missing"
    ;;
  *)
    fail "unknown mode $mode"
    ;;
esac
echo "$mode: ok"
