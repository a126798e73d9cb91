#!/usr/bin/env bash
# The program in a desktop session that lacks things, run as a player would start it:
#   SessionTest.sh nodisplay PROGRAM   no display: one plain line on stderr, status 1, no abort
#   SessionTest.sh nobus PROGRAM       no session bus: no program started to make one (a
#                                      dbus-launch first on PATH records being run), and the
#                                      settings window shows all the same
set -euo pipefail
mode=$1
program=$2
scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

case $mode in
  nodisplay)
    for display in "" ":77"; do
      status=0
      env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM= "$program" 2>"$scratch/err" ||
        status=$?
      [ "$status" -eq 1 ] || fail "exit status $status without a display '$display'"
      [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "not one line: $(cat "$scratch/err")"
      grep -q "display" "$scratch/err" || fail "the line does not name the display"
      [ -z "$display" ] || grep -qF "\"$display\"" "$scratch/err" || fail "which display"
    done
    ;;
  nobus)
    mkdir "$scratch/bin"
    printf '#!/bin/sh\ntouch "%s/ran"\n' "$scratch" >"$scratch/bin/dbus-launch"
    chmod +x "$scratch/bin/dbus-launch"
    # Xvfb picks a free display and writes its number once it accepts clients.
    exec 3< <(Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp 4>&1 2>/dev/null &
      echo $! >"$scratch/xvfb.pid")
    read -r number <&3 || fail "Xvfb did not start"
    pids+=("$(cat "$scratch/xvfb.pid")")
    env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR DISPLAY=":$number" QT_QPA_PLATFORM= \
      PATH="$scratch/bin:$PATH" "$program" 2>/dev/null &
    pids+=("$!")
    shown=""
    for _ in $(seq 100); do
      if DISPLAY=":$number" xwininfo -root -tree | grep -q '"Настройка"'; then
        shown=yes
        break
      fi
      sleep 0.1
    done
    [ -n "$shown" ] || fail "the settings window did not show"
    [ ! -e "$scratch/ran" ] || fail "the program started dbus-launch"
    ;;
  *)
    fail "unknown mode $mode"
    ;;
esac
echo "$mode: ok"
