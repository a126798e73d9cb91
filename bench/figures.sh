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
  { read -r address; read -r pid; } < <(env -u DISPLAY dbus-daemon --session --fork --print-address=1 \
    --print-pid=1 --address="unix:path=$XDG_RUNTIME_DIR/bus")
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
  if [ "$(bridge_switch IsEnabled)" != "$1" ] || [ "$(bridge_switch ScreenReaderEnabled)" != false ]; then
    echo "$0: the accessibility bus's switches are not IsEnabled $1, ScreenReaderEnabled false" >&2
    exit 1
  fi
}

# Whether process $1 has a connection on the accessibility bus: its bridge is on.
on_reader_bus() {
  local name bus=(--bus="$READER_BUS" --print-reply=literal --dest=org.freedesktop.DBus
    /org/freedesktop/DBus)
  for name in $(dbus-send "${bus[@]}" org.freedesktop.DBus.ListNames | tr -s ' ' '\n' | grep '^:'); do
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
      [ "$tries" -gt 0 ] || { echo "$0: the bridge of process $1 is off, meant to be on" >&2; exit 1; }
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

# A right click on a covered cell, which always repaints that cell alone; the context-menu key
# takes the flag off again; then the first left press opens the covered cell beside it, whose
# grey changes whatever it holds. Program $1's figures named with $2.
press_cell() {
  add "$1_$2flag" "$("$probe" click "${board[$1]}" 60 80 3)"
  add "$1_$2flag_key" "$("$probe" key "${board[$1]}" 60 80 Menu)"
  add "$1_$2open" "$("$probe" click "${board[$1]}" 100 80 1)"
}

# The cursor moved from the top-left cell to the next, and Space there: program $1's figure $2.
press_space() {
  "$probe" type "${board[$1]}" Right
  add "$1_$2space" "$("$probe" key "${board[$1]}" 60 40 space)"
}

# Ends the process $1 and waits until it has gone (the probe started it: it is not the script's
# child).
end_program() {
  kill "$1"
  while [ -e /proc/"$1"/status ] && ! grep -q '^State:.*Z' /proc/"$1"/status; do sleep 0.05; done
}

declare -A figures
# Adds the run's figure $2 to the figures named $1.
add() { figures[$1]+="$2 "; }

# median min max of the numbers given
stats() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%g %g %g\n", m, v[1], v[NR]}'; }
# The median of the runs' ratios, ours over the yardstick's in the same run, and their middle
# half (the quartiles): a ratio whose middle half holds 1 is level with the yardstick. A run
# without a figure (-1: nothing changed in time) has no ratio.
pairwise() {
  paste -d' ' <(printf '%s\n' $1) <(printf '%s\n' $2) | awk '$1 >= 0 && $2 > 0 {print $1 / $2}' | sort -g |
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
# Each program's figures named $2 over its figures named $3 in the same run (the game), and $4
# over $5 (the yardstick): the medians of the runs' ratios and their middle halves.
within() {  # label ours-key ours-over-key base-key base-over-key
  local ours ours_half base base_half
  read -r ours ours_half < <(pairwise "${figures[$2]}" "${figures[$3]}")
  read -r base base_half < <(pairwise "${figures[$4]}" "${figures[$5]}")
  printf '%-42s   game %6s %11s   minimal %6s %11s\n' "$1" "$ours" "$ours_half" "$base" "$base_half"
}
header() {  # runs
  echo
  echo "$1 runs on $(nproc) cores, $(uname -r), $(date -u +%F)"
  printf '%-42s %8s %8s %8s   %8s %8s %8s   %6s %11s\n' "" "game" "min" "max" "minimal" "min" "max" "ratio" "middle half"
}
