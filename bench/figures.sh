# Sourced by the start-up scripts: the figures of the runs, kept by name, and their table.

# Builds the X probe into $1, and starts an Xvfb with the openbox window manager on it.
start_desktop() {
  gcc -O2 -Wall -o "$1" "$TOP/bench/xprobe.c" -lX11 -lXtst -lXdamage
  start_xvfb 1280x1024x24
  openbox >/dev/null 2>&1 &
  local wm=$!
  add_exit_trap "kill $wm 2>/dev/null || true"
  "$1" wm || { echo "$0: openbox did not start" >&2; exit 1; }
}

declare -A figures
# Adds the run's figure $2 to the figures named $1.
add() { figures[$1]+="$2 "; }

# median min max of the numbers given
stats() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%g %g %g\n", m, v[1], v[NR]}'; }
# The median of the runs' ratios, ours over the yardstick's in the same run, and their middle
# half (the quartiles): a ratio whose middle half holds 1 is level with the yardstick.
pairwise() {
  paste -d' ' <(printf '%s\n' $1) <(printf '%s\n' $2) | awk '$2 > 0 {print $1 / $2}' | sort -g |
    awk '{v[NR] = $1} END {if (!NR) {print "- -"; exit}
      m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      cut = int(NR / 4 + 0.5); lo = v[1 + cut]; hi = v[NR - cut]
      printf "%.2f %.2f-%.2f\n", m, lo, hi}'
}
row() {  # label ours-key base-key unit
  read -r om on ox < <(stats ${figures[$2]})
  if [ -n "$3" ]; then
    read -r bm bn bx < <(stats ${figures[$3]})
    read -r ratio half < <(pairwise "${figures[$2]}" "${figures[$3]}")
    printf '%-42s %8s %8s %8s   %8s %8s %8s   %6s %11s\n' "$1 ($4)" "$om" "$on" "$ox" "$bm" "$bn" "$bx" "$ratio" "$half"
  else
    printf '%-42s %8s %8s %8s   %8s %8s %8s\n' "$1 ($4)" "$om" "$on" "$ox" "" "" ""
  fi
}
header() {  # runs
  echo
  echo "$1 runs on $(nproc) cores, $(uname -r), $(date -u +%F)"
  printf '%-42s %8s %8s %8s   %8s %8s %8s   %6s %11s\n' "" "game" "min" "max" "minimal" "min" "max" "ratio" "middle half"
}
