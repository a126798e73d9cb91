#!/usr/bin/env bash
# The packages of both systems (the Debian package, zorvik.exe, the zip and the installer), built
# as released, with nothing but what they need, from copies of the source SOURCE as its commit has
# it with the changes of its work tree on top:
#   PackagesTest.sh reproducible SOURCE  two copies in folders of other names and depths, built
#                                        one after the other, under the umasks 022 and 077 and in
#                                        the time zones of UTC and UTC+12:45, SOURCE_DATE_EPOCH
#                                        unset: the packages alike, byte for byte
#   PackagesTest.sh version SOURCE       a copy whose version is changed in project() alone: every
#                                        place that shows the version says the new one, and none
#                                        the old one
# Skipped (77) where SOURCE is no git work tree or the Windows tools are missing.
set -euo pipefail
mode=$1
source=$(cd "$2" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset SOURCE_DATE_EPOCH

fail() {
  echo "FAIL: $*"
  exit 1
}

git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
  { echo "SKIP: $source is no git work tree"; exit 77; }
for tool in i686-w64-mingw32-g++-win32 makensis dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "SKIP: no $tool"; exit 77; }
done

# Copies the source's commit into the folder $1, with the work tree's changes and new files.
copy_source() {
  git clone -q "$source" "$1"
  git -C "$source" diff HEAD --binary >"$scratch/changes"
  [ ! -s "$scratch/changes" ] || git -C "$1" apply "$scratch/changes"
  (cd "$source" && git ls-files -z --others --exclude-standard | xargs -0r cp --parents -t "$1")
}

# Runs the command in $@, its output kept in $scratch/log and shown if it fails.
run() {
  "$@" >>"$scratch/log" 2>&1 || { tail -40 "$scratch/log"; fail "$*"; }
}

# Builds the packages of the copy in $1: the Linux program and its package in build/, the Windows
# program and its packages in build-win32/, at once.
build_packages() {
  local copy=$1
  run cmake -S "$copy" -B "$copy/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
  run cmake -S "$copy" -B "$copy/build-win32" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$copy/cmake/i686-w64-mingw32.cmake"
  run cmake --build "$copy/build" --parallel "$(nproc)" &
  local linux=$!
  run cmake --build "$copy/build-win32" --parallel "$(nproc)"
  wait "$linux" || fail "the Linux build of $copy"
  (cd "$copy/build" && run cpack -G DEB)
  (cd "$copy/build-win32" && run cpack)
}

# The packages of the copy in $1, each file's path in it.
packages() {
  (cd "$1" && ls build/zorvik_*.deb build-win32/zorvik.exe build-win32/zorvik-*-win32.zip \
    build-win32/zorvik-*-win32-setup.exe)
}

case $mode in
  reproducible)
    first=$scratch/a
    second=$scratch/elsewhere/zorvik-copy
    (umask 022 && export TZ=UTC0 && copy_source "$first" && build_packages "$first")
    sleep 2  # past the zip's two-second times
    (umask 077 && export TZ=XYZ-12:45 && copy_source "$second" && build_packages "$second")
    [ "$(packages "$first" | wc -l)" -eq 4 ] || fail "packages made: $(packages "$first")"
    for file in $(packages "$first"); do
      cmp "$first/$file" "$second/$file" || fail "$file differs between the two builds"
    done
    ;;
  version)
    old=$(sed -n 's/^project(zorvik VERSION \([0-9.]*\) .*/\1/p' "$source/CMakeLists.txt")
    [ -n "$old" ] || fail "no version in project()"
    new=9.8.7
    [ "$old" != "$new" ] || new=9.8.6
    copy=$scratch/v
    copy_source "$copy"
    sed -i "s/^project(zorvik VERSION $old /project(zorvik VERSION $new /" "$copy/CMakeLists.txt"
    build_packages "$copy"
    # The version in Windows' four numbers, in a VERSIONINFO's, and in UTF-16 as its texts are.
    IFS=. read -r major minor patch tweak <<<"$new"
    numbers="$major, $minor, ${patch:-0}, ${tweak:-0}"
    # Says whether the file $1 holds the text $2, in UTF-8.
    holds() { grep -qaF -- "$2" "$1"; }
    # Says that what $1 (a place) shows is $2, the new version's form, and not $3, the old one's.
    says() {
      [[ $2 == *"$new"* ]] || fail "$1 says $2, not the version $new"
      [[ $new == *"$old"* || $2 != *"$old"* ]] || fail "$1 still says $old: $2"
    }

    # The Linux program, its About window's text and its package.
    linux=$copy/build
    says "zorvik --version" "$("$linux/zorvik" --version)"
    holds "$linux/zorvik" "Версия-$new" || fail "the About window's text lacks $new"
    ! holds "$linux/zorvik" "Версия-$old" || fail "the About window's text still says $old"
    deb=$(ls "$linux"/zorvik_*.deb)
    says "the package's name" "$(basename "$deb")"
    says "the package's version" "$(dpkg-deb -f "$deb" Version)"
    root=$scratch/root
    dpkg-deb -x "$deb" "$root"
    says "the AppStream release" \
      "$(grep -o '<release version="[^"]*"' "$root/usr/share/metainfo/org.zorvik.Zorvik.metainfo.xml")"
    for page in man6 ru/man6; do
      says "the $page manual page" "$(zcat "$root/usr/share/man/$page/zorvik.6.gz" | grep '^\.TH')"
    done

    # The Windows program, its resources, and the packages.
    windows=$copy/build-win32
    holds "$windows/zorvik.exe" "Версия-$new" || fail "zorvik.exe's About text lacks $new"
    ! holds "$windows/zorvik.exe" "Версия-$old" || fail "zorvik.exe's About text still says $old"
    name=zorvik-$new-win32
    for file in $name.zip $name-setup.exe; do
      [ -f "$windows/$file" ] || fail "no $file among $(ls "$windows")"
    done
    unzip -q "$windows/$name.zip" -d "$scratch/zip"
    says "the read-me" "$(grep -o 'zorvik-[0-9.]*-win32-setup.exe' "$scratch/zip/$name/README.txt")"
    for file in "$scratch/zip/$name/zorvik.exe" "$windows/$name-setup.exe"; do
      i686-w64-mingw32-windres -i "$file" -O rc -o "$scratch/resources.rc"
      resources=$(cat "$scratch/resources.rc")
      [[ $resources == *" FILEVERSION $numbers"$'\n'" PRODUCTVERSION $numbers"* ]] ||
        fail "$(basename "$file")'s fixed versions: $(grep -A1 '^ FILEVERSION' <<<"$resources")"
      for key in FileVersion ProductVersion; do
        says "$(basename "$file")'s $key" "$(grep "VALUE \"$key\"" <<<"$resources")"
      done
    done
    i686-w64-mingw32-windres -i "$windows/zorvik.exe" -O rc -o "$scratch/resources.rc"
    says "the manifest" "$(grep -o 'assemblyIdentity[^>]*version=""[^"]*' "$scratch/resources.rc")"
    says "the installer's uninstall entry" \
      "$(grep -A1 'Push "DisplayVersion"' "$windows"/_CPack_Packages/win32/NSIS/project.nsi | tail -1)"
    ;;
  *)
    fail "unknown mode $mode"
    ;;
esac
echo "$mode: ok"
