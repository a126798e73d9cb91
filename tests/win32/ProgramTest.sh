#!/usr/bin/env bash
# The Windows program's file: the GUI subsystem; a header that Windows XP accepts (OS and subsystem
# version 5.1 at most); an import table that names only Windows' own DLLs (no C or C++ runtime of
# the compiler's, no API set); and the hardening that the cross toolchain gives it: relocations
# kept, so that it loads at a random base (ASLR), its data not executable (DEP), terminal-server
# aware, and the stack protector's runtime, which seeds its guard through RtlGenRandom
# (SystemFunction036), not libssp's, which loads a cryptographic provider for it
# (CryptAcquireContextA); win32_hardening_test sees the protector at work. It has no
# load-configuration directory (GNU ld makes none), so neither a SafeSEH table nor Control Flow
# Guard.
# Usage: ProgramTest.sh OBJDUMP zorvik.exe
set -euo pipefail
objdump=$1
exe=$2
headers=$("$objdump" -p "$exe")
fail() {
  echo "$exe: $*"
  exit 1
}
grep -q '^Subsystem[[:space:]]*00000002' <<<"$headers" || fail "not a GUI program"
# The header's version $1 (OSystem or Subsystem), as major * 100 + minor.
version() {
  echo $(($(awk -v f="Major$1Version" '$1 == f { print $2 }' <<<"$headers") * 100 +
    $(awk -v f="Minor$1Version" '$1 == f { print $2 }' <<<"$headers")))
}
for field in OSystem Subsystem; do
  [ "$(version $field)" -le 501 ] || fail "needs a later Windows than XP: $field version $(version $field)"
done
grep -q 'DLL Name' <<<"$headers" || fail "no import table"
allowed='^(kernel32|user32|gdi32|msvcrt|advapi32|comctl32)\.dll$'
while read -r dll; do
  [[ ${dll,,} =~ $allowed ]] || fail "imports $dll"
done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
grep -q '^[[:space:]]*DYNAMIC_BASE$' <<<"$headers" || fail "no ASLR (DYNAMIC_BASE)"
grep -q '^[[:space:]]*NX_COMPAT$' <<<"$headers" || fail "no DEP (NX_COMPAT)"
grep -q '^[[:space:]]*TERMINAL_SERVICE_AWARE$' <<<"$headers" || fail "not terminal-server aware"
import() { grep -q "^[[:space:]]*[0-9a-f]*[[:space:]]*[0-9]*[[:space:]]*$1\$" <<<"$headers"; }
import SystemFunction036 || fail "no stack protector's runtime (SystemFunction036)"
! import CryptAcquireContextA || fail "libssp's runtime, which loads a cryptographic provider"
grep -q 'Base Relocation Directory \[\.reloc\]' <<<"$headers" || fail "no relocations"
flags=$(sed -n 's/^Characteristics[[:space:]]*0x//p' <<<"$headers")
(((16#$flags & 1) == 0)) || fail "relocations stripped"
# The icon, the version and the manifest among the resources.
grep -q '\.rsrc' <<<"$("$objdump" -h "$exe")" || fail "no resources"
echo "ok: $(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | tr '\n' ' ')"
