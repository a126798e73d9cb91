# Sourced by the start-up scripts: the desktop they measure on, the presses they time, the figures
# of the runs, kept by name, and their table.

# Builds the X probe into $1, and starts an Xvfb with the openbox window manager on it.
start_desktop() {
  gcc -O2 -Wall -o "$1" "$TOP/bench/xprobe.c" -lX11 -lXtst -lXdamage
  start_xvfb 1280x1024x24
  openbox >/dev/null 2>&1 &
  local wm=$!
  add_exit_trap "kill $wm 2>/dev/null || true"
  "$1" wm || { echo "$0: openbox did not start" >&2; exit 1; }
}

# Starts a session bus of the script's own for the programs, at the runtime folder of their own
# where a desktop session has it, and the accessibility bus's launcher on it, with the bridge off.
# Three things would turn the bridge on whatever the script set:
# - the launcher takes the bridge's two switches (IsEnabled, ScreenReaderEnabled) from the user's
#   settings, and writes IsEnabled back there when it is set: it is given settings in memory, for
#   this run alone, so that the user's settings neither turn the bridge on nor are changed;
# - the launcher, given a display, writes the accessibility bus's address on its root window, and
#   a Qt program on that display that finds it there connects and turns its bridge on: the session
#   bus, which starts the launcher, is given no display;
# - Qt's own switches in the environment, which are left out.
start_session_bus() {
  local address pid
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  add_exit_trap "rm -rf '$XDG_RUNTIME_DIR'"
  { read -r address; read -r pid; } < <(env -u DISPLAY dbus-daemon --session --fork \
    --print-address=1 --print-pid=1 --address="unix:path=$XDG_RUNTIME_DIR/bus")
  add_exit_trap "kill $pid 2>/dev/null || true"
  export DBUS_SESSION_BUS_ADDRESS=$address
  unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
  dbus-update-activation-environment GSETTINGS_BACKEND=memory
  set_accessibility false
  READER_BUS=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress | tr -d ' ')
}

# One of the accessibility bus's switches: true or false.
bridge_switch() {
  dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Get string:org.a11y.Status string:"$1" | awk '{print $NF}'
}

# Turns the accessibility bridge of the programs started from now on on (true) or off (false), as
# a screen reader does: the accessibility bus's IsEnabled; and checks that both switches say so.
set_accessibility() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:"$1" >/dev/null
  if [ "$(bridge_switch IsEnabled)" != "$1" ] ||
    [ "$(bridge_switch ScreenReaderEnabled)" != false ]; then
    echo "$0: the accessibility bus's switches are not IsEnabled $1, ScreenReaderEnabled false" >&2
    exit 1
  fi
}

# Whether process $1 has a connection on the accessibility bus: its bridge is on.
on_reader_bus() {
  local name bus=(--bus="$READER_BUS" --print-reply=literal --dest=org.freedesktop.DBus
    /org/freedesktop/DBus)
  for name in $(dbus-send "${bus[@]}" org.freedesktop.DBus.ListNames | tr -s ' ' '\n' |
    grep '^:'); do
    [ "$(dbus-send "${bus[@]}" org.freedesktop.DBus.GetConnectionUnixProcessID string:"$name" \
      2>/dev/null | awk '{print $NF}')" = "$1" ] && return 0
  done
  return 1
}

# Checks that process $1's bridge is as set ($2: true, on; false, off): on, it is seen on the
# accessibility bus within five seconds; off, it is not seen there, the program having run for a
# while already.
check_bridge() {
  local tries=50
  if [ "$2" = true ]; then
    until on_reader_bus "$1"; do
      tries=$((tries - 1))
      if [ "$tries" -eq 0 ]; then
        echo "$0: the bridge of process $1 is off, meant to be on" >&2
        exit 1
      fi
      sleep 0.1
    done
  elif on_reader_bus "$1"; then
    echo "$0: the bridge of process $1 is on, meant to be off" >&2
    exit 1
  fi
}

# Every measured program runs on the same cores, four where there are as many.
cores=0-$(($(nproc) < 4 ? $(nproc) - 1 : 3))

# What the scripts know of each program (ours, the game, and base, the yardstick): its settings
# window's title and the colour that shows it painted, where its OK button is in that window, and
# its board window's title.
declare -A settings painted ok_at board

# The settings confirmed with the OK button, and the board shown: for program $1.
play() {
  "$probe" click "${settings[$1]}" ${ok_at[$1]} >/dev/null || true
  "$probe" wait "${board[$1]}" c0c0c0 >/dev/null
  sleep 0.5
}

# The cells round the pressed one that a press drew, from the pixel pressed ($1, $2) and the
# rectangle drawn ($3 to $6, as xprobe prints it): as many to its left, above it, to its right and
# below it, the board's cells being 40 pixels apart.
reach_of() {
  awk -v x="$1" -v y="$2" -v x1="$3" -v y1="$4" -v x2="$5" -v y2="$6" 'BEGIN {
    if (x2 <= x1) { print "0 0 0 0"; exit }
    across = int((x2 - x1 + 19) / 40); down = int((y2 - y1 + 19) / 40)
    left = int((x - x1) / 40); up = int((y - y1) / 40)
    print left, up, max(across - 1 - left), max(down - 1 - up) }
    function max(n) { return n > 0 ? n : 0 }'
}

# The cells that the reach $1 to $4 covers.
cells_of() { echo $((($1 + $3 + 1) * ($2 + $4 + 1))); }

# A first open of program $1 at the pixel ($3, $4), as xprobe reported it in $5 to $9, added to the
# figures named $2 for one cell, or to $2_more where it drew more (a flood, or the board at a
# mine). The game's sets reach, which the yardstick started next opens with its first open; the
# yardstick's, which drew what it was given, goes where the game's went.
first_open() {
  local drawn
  drawn=$(reach_of "$3" "$4" "$6" "$7" "$8" "$9")
  if [ "$1" = ours ]; then
    reach=$drawn
    [ "${5%%.*}" -lt 0 ] || add "$1_$2_cells" "$(cells_of $reach)"
  elif [ "$drawn" != "$reach" ]; then
    echo "$0: the yardstick drew ($drawn) round its first open, the game ($reach)" >&2
  fi
  if [ "$reach" = "0 0 0 0" ]; then add "$1_$2" "$5"; else add "$1_$2_more" "$5"; fi
}

# A right click on a covered cell, which always repaints that cell alone; the context-menu key
# takes the flag off again; then the first left press of the game opens that cell. Program $1's
# figures named with $2, the right click's also with $3 where given.
press_cell() {
  local ms rect
  read -r ms rect < <("$probe" click "${board[$1]}" 60 80 3)
  add "$1_$2flag" "$ms"
  [ -z "${3:-}" ] || add "$1_$3flag" "$ms"
  read -r ms rect < <("$probe" key "${board[$1]}" 60 80 Menu)
  add "$1_$2flag_key" "$ms"
  first_open "$1" "$2open" 60 80 $("$probe" click "${board[$1]}" 60 80 1)
}

# The cursor moved from the top-left cell to the next, and Space there: program $1's figures
# named with $2.
press_space() {
  "$probe" type "${board[$1]}" Right
  first_open "$1" "$2space" 60 40 $("$probe" key "${board[$1]}" 60 40 space)
}

# Starts program $1 with the yardstick's first open as the game's last one ($2 names its start-up
# figures, none where -), then plays: the settings confirmed, the board shown.
start_playing() {
  if [ "$1" = ours ]; then launch ours "$2"; else launch base "$2" $reach; fi
  play "$1"
}

# The mouse's first presses, each in a program of its own, the game and then the yardstick, which
# opens with its first open the cells that the game's drew: figures named with $1, the bridge set
# as $2 checked. Where $3 is given, the right click is added to the figures named with it too.
first_presses() {
  local who
  for who in ours base; do
    start_playing "$who" -
    press_cell "$who" "$1" "${3:-}"
    [ -z "${READER_BUS:-}" ] || check_bridge "$pid" "$2"
    end_program "$pid"
  done
}

# The keyboard's first open, likewise: figures named with $1.
first_spaces() {
  local who
  for who in ours base; do
    start_playing "$who" -
    press_space "$who" "$1"
    end_program "$pid"
  done
}

# Ends the process $1 and waits until it has gone (the probe started it: it is not the script's
# child), and then for the seconds in after_end.
after_end=0
end_program() {
  kill "$1"
  while [ -e /proc/"$1"/status ] && ! grep -q '^State:.*Z' /proc/"$1"/status; do sleep 0.05; done
  sleep "$after_end"
}

cpu_ticks() { cat /proc/"$1"/task/*/stat | awk '{sum += $14 + $15} END {print sum}'; }
switches() { cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ {sum += $2} END {print sum}'; }
hwm_kib() { awk '/VmHWM/ {print $2}' /proc/"$1"/status; }
# CPU milliseconds and context switches of all the threads of process $1 over ten idle seconds.
idle() {
  local t0 s0
  t0=$(cpu_ticks "$1")
  s0=$(switches "$1")
  sleep 10
  echo "$(( ($(cpu_ticks "$1") - t0) * 1000 / $(getconf CLK_TCK) )) $(( $(switches "$1") - s0 ))"
}

declare -A figures
# Adds the run's figure $2 to the figures named $1.
add() { figures[$1]+="$2 "; }

# median min max of the numbers given, but for those below 0 (-1: nothing changed in time)
stats() { printf '%s\n' "$@" | awk '$1 >= 0' | sort -g | awk '{v[NR] = $1} END {m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%g %g %g\n", m, v[1], v[NR]}'; }
# The median of the runs' ratios, ours over the yardstick's in the same run, their middle half
# (the quartiles) and how many runs had one: a ratio whose middle half holds 1 is level with the
# yardstick. A run without a figure (-1: nothing changed in time) has no ratio.
pairwise() {
  paste -d' ' <(printf '%s\n' $1) <(printf '%s\n' $2) | awk '$1 >= 0 && $2 > 0 {print $1 / $2}' | sort -g |
    awk '{v[NR] = $1} END {if (!NR) {print "- - 0"; exit}
      m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      cut = int(NR / 4 + 0.5); if (2 * cut >= NR) cut = int((NR - 1) / 2)
      lo = v[1 + cut]; hi = v[NR - cut]
      printf "%.2f %.2f-%.2f %d\n", m, lo, hi, NR}'
}
row() {  # label ours-key base-key unit
  if [ -z "${figures[$2]:-}" ]; then
    printf '%-46s %8s\n' "$1 ($4)" "none"
    return
  fi
  read -r om on ox < <(stats ${figures[$2]})
  if [ -n "$3" ]; then
    read -r bm bn bx < <(stats ${figures[$3]})
    read -r ratio half pairs < <(pairwise "${figures[$2]}" "${figures[$3]}")
    printf '%-46s %8s %8s %8s   %8s %8s %8s   %6s %11s %5s\n' "$1 ($4)" "$om" "$on" "$ox" "$bm" "$bn" "$bx" "$ratio" "$half" "$pairs"
  else
    printf '%-46s %8s %8s %8s   %8s %8s %8s\n' "$1 ($4)" "$om" "$on" "$ox" "" "" ""
  fi
}
# Each program's figures named $2 over its figures named $3 in the same run (the game), and $4
# over $5 (the yardstick): the medians of the runs' ratios and their middle halves.
within() {  # label ours-key ours-over-key base-key base-over-key
  local ours ours_half base base_half
  read -r ours ours_half _ < <(pairwise "${figures[$2]}" "${figures[$3]}")
  read -r base base_half _ < <(pairwise "${figures[$4]}" "${figures[$5]}")
  printf '%-46s   game %6s %11s   minimal %6s %11s\n' "$1" "$ours" "$ours_half" "$base" "$base_half"
}
# How many of the game's first opens (the cells they drew, in the figures named after $1) drew one
# cell, and how many cells the others drew.
opens() {  # label keys...
  local label=$1 key all=""
  shift
  for key in "$@"; do all+="${figures[$key]:-}"; done
  printf '%s\n' $all | sort -n | awk -v label="$label" '{n++} $1 == 1 {one++} $1 > 1 {v[++m] = $1}
    END {printf "%s: %d of %d drew one cell", label, one, n
      if (m) printf "; the others %d to %d cells, their median %g", v[1], v[m],
        m % 2 ? v[(m + 1) / 2] : (v[m / 2] + v[m / 2 + 1]) / 2
      print ""}'
}
header() {  # runs
  echo
  echo "$1 runs on $(nproc) cores, $(uname -r), $(date -u +%F)"
  printf '%-46s %8s %8s %8s   %8s %8s %8s   %6s %11s %5s\n' "" "game" "min" "max" "minimal" "min" "max" "ratio" "middle half" "pairs"
}
