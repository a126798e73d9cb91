#!/usr/bin/env bash
# Windows programs that load on Windows XP SP3: no function a program imports from Windows' own
# DLLs is one that XP lacks, by the list LIST (not-in-xp.txt: a DLL, a function, the first Windows
# version that has it, and where that is written, a line each).
# Usage: ImportsTest.sh OBJDUMP LIST PROGRAM...
set -euo pipefail
objdump=$1
list=$2
shift 2

# Each import of the program $1 as "dll<TAB>function", the DLL's name in lower case without
# ".dll", as the list names them; an import by ordinal alone as "dll<TAB>#ordinal".
imports() {
  "$objdump" -p "$1" | awk '
    /^\tDLL Name: / { dll = tolower($3); sub(/\.dll$/, "", dll); next }
    dll != "" && /^$/ { dll = ""; next }
    dll != "" && $1 ~ /^[0-9a-f]+$/ && NF == 3 { print dll "\t" ($3 == "<none>" ? "#" $2 : $3) }'
}

# Says what the program $1 imports that XP lacks, and fails if it does.
check() {
  local program=$1 found dll function since failed=0
  found=$(imports "$program")
  [ -n "$found" ] || { echo "$program: no imports found"; return 1; }
  while IFS=$'\t' read -r dll function; do
    if [[ $function == \#* ]]; then
      echo "$program: imports ordinal ${function#\#} of $dll.dll, which the list cannot name"
      failed=1
    fi
  done <<<"$found"
  # The imports that the list names, with the version that first has them.
  while IFS=$'\t' read -r dll function since _; do
    echo "$program: imports $function from $dll.dll, which Windows XP lacks (from $since on)"
    failed=1
  done < <(awk -F '\t' 'NR == FNR { if (!/^#/) absent[$1 "\t" $2] = $0; next }
                        ($0 in absent) { print absent[$0] }' "$list" - <<<"$found")
  [ "$failed" -ne 0 ] || echo "ok: $program, $(wc -l <<<"$found") imports"
  return "$failed"
}

status=0
for program in "$@"; do check "$program" || status=1; done
exit "$status"
