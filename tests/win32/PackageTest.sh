#!/usr/bin/env bash
# The Windows packages, made by cpack from the build tree BUILD and tried under Wine in a prefix of
# their own, made afresh in BUILD/package-test and set to the Windows of the suite's prefix (XP
# where none is in use):
#   PackageTest.sh BUILD VERSION ICON OBJDUMP FILE_INFO
# with VERSION the project's, ICON the program's icon file, OBJDUMP the cross binutils' objdump and
# FILE_INFO the Windows program that says what Windows reads of a program's file.
# The zip's files; the installer's and the uninstaller's imports, all of them in Windows XP; the
# version resources of the installer and of the program, and the program's manifest, as Windows
# reads them; then, in silent mode, the installer into its default folder, again into a given
# folder, which replaces the first install, the game started from its Start-menu shortcut, the
# installer once more, which installs into the folder given before, and the uninstaller, after
# which the prefix is as it was before, the player's own files and keys included.
set -euo pipefail
build=$(cd "$1" && pwd)
version=$2
icon_file=$3
objdump=$4
file_info=$5
here=$(dirname "$0")
source "$here/../../tools/deps.sh"
export LC_ALL=C.UTF-8  # for the Cyrillic names in Wine's command lines and in xwininfo's output
scratch=$build/package-test
rm -rf "$scratch"
mkdir -p "$scratch"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

(cd "$build" && cpack -B "$scratch" >/dev/null)
name=zorvik-$version-win32
zip=$scratch/$name.zip
setup=$scratch/$name-setup.exe

[ "$(unzip -Z1 "$zip" | sort)" = "$name/LICENSE.txt
$name/README.txt
$name/zorvik.exe" ] || fail "the zip holds:"$'\n'"$(unzip -Z1 "$zip")"
unzip -q "$zip" -d "$scratch/zip"

hex() { od -An -tx1 -v "$1" | tr -d ' \n'; }
# The program's icon: its one image, which follows the icon file's 22-byte header.
icon=$(hex <(tail -c +23 "$icon_file"))
hex "$setup" | grep -qF "$icon" || fail "the installer has not the program's icon"
# Loads on Windows XP: $1, an installer or an uninstaller.
loads_on_xp() {
  bash "$here/ImportsTest.sh" "$objdump" "$here/not-in-xp.txt" "$1" >/dev/null ||
    fail "$(bash "$here/ImportsTest.sh" "$objdump" "$here/not-in-xp.txt" "$1")"
}
loads_on_xp "$setup"

XVFB_PID=
[ -n "${DISPLAY:-}" ] || start_xvfb  # the test command's display, or one of our own
# The Windows of the prefix that the suite runs in, or else XP.
windows=$(windows_version)
use_wine_prefix "$scratch/wineprefix"
use_windows "${windows:-winxp}"
trap stop_wine EXIT
c=$WINEPREFIX/drive_c
menu="ProgramData/Microsoft/Windows/Start Menu/Programs/Зорвик"

# What Windows reads of the program's file $1: its version resource, the rights it runs with and
# the Windows versions it was made for; the same of the installer, but for the versions (NSIS's).
IFS=. read -r major minor patch tweak <<<"$version"
numbers=${major:-0}.${minor:-0}.${patch:-0}.${tweak:-0}
copyright=$(grep -m1 '^Copyright ' "$here/../../LICENSE")
file_info() { wine "$file_info" "$(winepath -w "$1")" | tr -d '\r'; }
versions() {
  echo "FixedFileVersion=$numbers
FixedProductVersion=$numbers
CompanyName=The Зорвик developers
FileDescription=$1
FileVersion=$version
InternalName=$2
LegalCopyright=$copyright
OriginalFilename=$3
ProductName=Зорвик
ProductVersion=$version"
}
program_info="$(versions 'Zorvik, a mine-clearing puzzle' zorvik zorvik.exe)
RunLevel=asInvoker
UiAccess=false
SupportedOS={e2011457-1546-43c5-a5fe-008deee3d3f0}
SupportedOS={35138b9a-5d96-4fbd-8e2d-a2440225f93a}
SupportedOS={4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}
SupportedOS={1f676c76-80e1-4239-95bb-83d0f6d0da78}
SupportedOS={8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
actual=$(file_info "$scratch/zip/$name/zorvik.exe")
[ "$actual" = "$program_info" ] || fail "what Windows reads of zorvik.exe:"$'\n'"$actual"
actual=$(file_info "$setup" | grep -v '^SupportedOS=')
[ "$actual" = "$(versions "The installer of Зорвик, a mine-clearing puzzle" "$name-setup" \
  "$name-setup.exe")
RunLevel=requireAdministrator
UiAccess=false" ] || fail "what Windows reads of the installer:"$'\n'"$actual"

# The prefix's registry keys in the file $1, each with the keys above it, below the hive $2.
keys() {
  sed -n 's/^\[\(.*\)\] [0-9]*$/\1/p' "$WINEPREFIX/$1" |
    awk -v key="$2" -F '[\\\\][\\\\]' '{ k = key; for (i = 1; i <= NF; i++) print k = k "\\" $i }'
}
# The prefix's files less the temporary ones, and its registry keys (on disk once the prefix's
# server has ended).
snapshot() {
  wineserver -w
  { (cd "$WINEPREFIX" && find drive_c -ipath '*/temp' -prune -o -print)
    keys system.reg HKLM
    keys user.reg HKCU; } | sort -u
}

# The player's own, which must outlast the game: a file in the folder the player installs the
# game into, and another program's key under the publisher's.
mkdir -p "$c/Games/Zorvik"
echo "my notes" >"$c/Games/Zorvik/notes.txt"
wine reg add 'HKLM\Software\The Зорвик developers\Other' /f >/dev/null
snapshot >"$scratch/before"
publisher='HKLM\Software\The \x417\x43e\x440\x432\x438\x43a developers'  # as Wine's files write it

# How the prefix differs from then, sorted: +LINE for what it has gained, -LINE for what it lost.
changes() {
  snapshot >"$scratch/now"
  comm -3 "$scratch/before" "$scratch/now" | sed 's/^\t/+/; t; s/^/-/' | sort
}

# An install in the folder $1 (below C:\): all that it adds, nothing that it removes, its files as
# the zip's, its uninstaller with the program's icon, its Start-menu shortcuts named for the game,
# and its entry in the list of installed programs, with what the list shows (the version, the
# publisher, the icon and the size), the folder, the command that uninstalls without asking, and
# the flags that the program can neither be changed nor repaired there.
check_install() {
  local folder=$1 win="C:\\${1//\//\\}"
  local expected actual
  expected=$(printf '+%s\n' "drive_c/$folder/"{LICENSE.txt,README.txt,Uninstall.exe,zorvik.exe} \
    "drive_c/$menu" "drive_c/$menu/"{"Uninstall Зорвик.lnk",Зорвик.lnk} "$publisher\\Zorvik" \
    'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvik')
  grep -qxF "drive_c/$folder" "$scratch/before" || expected+=$'\n'"+drive_c/$folder"
  actual=$(changes)
  [ "$actual" = "$(sort <<<"$expected")" ] || fail "the install in $win changed:"$'\n'"$actual"
  for file in LICENSE.txt README.txt zorvik.exe; do
    cmp "$scratch/zip/$name/$file" "$c/$folder/$file" ||
      fail "$file differs from the zip's"
  done
  hex "$c/$folder/Uninstall.exe" | grep -qF "$icon" ||
    fail "the uninstaller has not the program's icon"
  # Exported, since reg query writes the console's code page into a pipe, without the Cyrillic.
  wine reg export 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvik' \
    "$scratch/entry.reg" /y >/dev/null
  local w=${win//\\/\\\\} kib=0
  # The installed size, in KiB: each file's rounded up, as NSIS counts them.
  for file in LICENSE.txt README.txt zorvik.exe; do
    kib=$((kib + ($(stat -c %s "$c/$folder/$file") + 1023) / 1024))
  done
  actual=$(iconv -f UTF-16 -t UTF-8 "$scratch/entry.reg" | tr -d '\r' | grep .)
  [ "$actual" = 'Windows Registry Editor Version 5.00
[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvik]
"DisplayIcon"="'"$w"'\\zorvik.exe"
"DisplayName"="Зорвик"
"DisplayVersion"="'"$version"'"
"EstimatedSize"=dword:'"$(printf %08x "$kib")"'
"InstallLocation"="'"$w"'"
"NoModify"=dword:00000001
"NoRepair"=dword:00000001
"Publisher"="The Зорвик developers"
"QuietUninstallString"="\"'"$w"'\\Uninstall.exe\" /S"
"StartMenu"="Зорвик"
"UninstallString"="\"'"$w"'\\Uninstall.exe\""' ] || fail "the uninstall entry:"$'\n'"$actual"
}

wine "$setup" /S
check_install "Program Files/Zorvik"

# Into another folder, which replaces the install in the default one.
wine "$setup" /S '/D=C:\Games\Zorvik'
check_install Games/Zorvik
loads_on_xp "$c/Games/Zorvik/Uninstall.exe"

# The shortcut starts the game, which shows its settings window; closed, it ends.
wine start "C:\\${menu//\//\\}\\Зорвик.lnk"
for _ in $(seq 50); do
  xwininfo -root -tree | grep -q '"Настройка"' && break
  sleep 0.2
done
xwininfo -root -tree | grep -q '"Настройка"' || fail "no window \"Настройка\""
wine taskkill /im zorvik.exe >/dev/null
timeout 30 wineserver -w || fail "the game did not end when its window was closed"

# A new install, with no folder given, goes where the last one went, and replaces it there.
wine "$setup" /S
check_install Games/Zorvik

# The player has removed the other program: so the uninstaller removes the publisher's key too. It
# copies itself to the temporary folder and returns at once; changes waits for the copy too.
wine reg delete 'HKLM\Software\The Зорвик developers\Other' /f >/dev/null
wine "C:\\Games\\Zorvik\\Uninstall.exe" /S
actual=$(changes)
[ "$actual" = "-$publisher"$'\n'"-$publisher\\Other" ] || fail "the uninstaller left:"$'\n'"$actual"
echo "packages: ok"
