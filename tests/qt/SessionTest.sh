#!/usr/bin/env bash
# The program in a desktop session that lacks things, run as a player would start it:
#   SessionTest.sh nodisplay PROGRAM   no display, X11 or Wayland: one line in Russian on stderr
#                                      that names the display, status 1, no abort
#   SessionTest.sh nobus PROGRAM       no session bus: no program started to make one (a
#                                      dbus-launch first on PATH records being run), and the
#                                      settings window shows all the same
#   SessionTest.sh noruntime PROGRAM   no runtime folder named: the settings window shows, and
#                                      nothing is made in the home or the temporary folder by the
#                                      time the window is closed and the program has ended
#   SessionTest.sh autolaunch PROGRAM  a bus address that comes to saying to start one, where no
#                                      bus comes before: no process started for it is left once
#                                      the window is closed and the program has ended
#   SessionTest.sh commandline PROGRAM --help and --version answered on stdout with status 0 and
#                                      no display, and status 1 where that cannot be written;
#                                      an unknown option refused in one line on stderr with status
#                                      2; none of them opens the display, a Wayland display or the
#                                      bus they are given; Qt's own options reach Qt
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

# Starts an Xvfb of our own on a free display: its number in $number.
start_xvfb() {
  # Xvfb picks a free display and writes its number once it accepts clients.
  exec 3< <(Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp 4>&1 2>/dev/null &
    echo $! >"$scratch/xvfb.pid")
  read -r number <&3 || fail "Xvfb did not start"
  pids+=("$(cat "$scratch/xvfb.pid")")
}

# Waits (10 s at most) for the settings window on our display, by its title $1 when given.
wait_for_settings() {
  local title=${1:-Настройка}
  for _ in $(seq 100); do
    DISPLAY=":$number" xwininfo -root -tree | grep -qF "\"$title\"" && return 0
    sleep 0.1
  done
  fail "the settings window \"$title\" did not show"
}

# Ends the program whose window "Настройка" is on our display as its player would, by closing
# the window, once the program has done what it does as the window shows (it has answered the
# display's pings, x_client.py says how), and waits for it to end with status 0: what it might do
# in its whole life, it has done.
close_and_wait() {
  local window
  window=$(DISPLAY=":$number" xwininfo -root -tree | grep -F '"Настройка"' | awk '{print $1; exit}')
  DISPLAY=":$number" python3 "$(dirname "$0")/x_client.py" close "$window" ||
    fail "the settings window could not be closed"
  local status=0
  wait "$1" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

case $mode in
  nodisplay)
    # A display that no server serves: the first number without a socket.
    absent=77
    while [ -e "/tmp/.X11-unix/X$absent" ]; do absent=$((absent + 1)); done
    for display in "" ":$absent"; do
      status=0
      env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM= "$program" 2>"$scratch/err" ||
        status=$?
      [ "$status" -eq 1 ] || fail "exit status $status without a display '$display'"
      [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "not one line: $(cat "$scratch/err")"
      grep -q "диспле[йя]" "$scratch/err" || fail "the line does not name the display"
      [ -z "$display" ] || grep -qF "«$display»" "$scratch/err" || fail "which display"
    done
    # Wayland's display has a default name, its socket's in the runtime folder.
    mkdir -m 700 "$scratch/run"
    for display in "" wayland-7; do
      status=0
      env -u DISPLAY WAYLAND_DISPLAY="$display" XDG_RUNTIME_DIR="$scratch/run" \
        QT_QPA_PLATFORM=wayland "$program" 2>"$scratch/err" || status=$?
      [ "$status" -eq 1 ] || fail "exit status $status without a Wayland display '$display'"
      [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "not one line: $(cat "$scratch/err")"
      grep -qF "«${display:-wayland-0}»" "$scratch/err" || fail "which display: $(cat "$scratch/err")"
      grep -qF "$scratch/run/${display:-wayland-0}" "$scratch/err" || fail "where: $(cat "$scratch/err")"
    done
    ;;
  nobus)
    mkdir "$scratch/bin"
    printf '#!/bin/sh\ntouch "%s/ran"\n' "$scratch" >"$scratch/bin/dbus-launch"
    chmod +x "$scratch/bin/dbus-launch"
    start_xvfb
    env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR DISPLAY=":$number" QT_QPA_PLATFORM= \
      PATH="$scratch/bin:$PATH" "$program" 2>/dev/null &
    pids+=("$!")
    wait_for_settings
    [ ! -e "$scratch/ran" ] || fail "the program started dbus-launch"
    ;;
  noruntime)
    # A home only its user may enter, as Debian makes them, and a temporary folder of our own.
    mkdir -m 700 "$scratch/home"
    mkdir "$scratch/tmp"
    start_xvfb
    env -u XDG_RUNTIME_DIR HOME="$scratch/home" TMPDIR="$scratch/tmp" DISPLAY=":$number" \
      QT_QPA_PLATFORM= "$program" 2>"$scratch/err" &
    pids+=("$!")
    wait_for_settings
    close_and_wait "$!"
    made=$(find "$scratch/home" "$scratch/tmp" -mindepth 1)
    [ -z "$made" ] || fail "the program made: $made"
    [ ! -s "$scratch/err" ] || fail "the program said: $(cat "$scratch/err")"
    ;;
  autolaunch)
    # The forms that reach autolaunch:, in a runtime folder of the test's: the address alone, after
    # a transport that does not connect, and no address ("-") with a regular file where the runtime
    # folder's bus would be.
    mkdir -m 700 "$scratch/run"
    start_xvfb
    for address in "autolaunch:" "unix:path=$scratch/none;autolaunch:" -; do
      rm -f "$scratch/run/bus"
      given=(DBUS_SESSION_BUS_ADDRESS="$address")
      [ "$address" != - ] || { given=(); : >"$scratch/run/bus"; }
      # Every process that the program starts inherits this mark in its environment: a bus
      # daemon forked for it leaves the program's session and process group, but not its
      # environment.
      mark="ZORVIK_SESSION_TEST=$scratch/$address"
      marked() { grep -lzxF "$mark" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true; }
      [ -z "$(marked)" ] || fail "marked processes before the start"
      env -u DBUS_SESSION_BUS_ADDRESS "${given[@]}" XDG_RUNTIME_DIR="$scratch/run" "$mark" \
        DISPLAY=":$number" QT_QPA_PLATFORM= "$program" 2>/dev/null &
      started=$!
      pids+=("$started")
      wait_for_settings
      # A bus daemon started for it would outlive it.
      close_and_wait "$started"
      left=$(marked)
      pids+=($left)  # started for the program, so ours to end
      [ -z "$left" ] ||
        fail "$address: the program started: $(ps -o pid=,args= -p "${left//$'\n'/,}")"
    done
    ;;
  commandline)
    # With no display at all: the answers on stdout alone.
    for option in --help --version; do
      status=0
      env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$program" "$option" \
        >"$scratch/${option#--}" 2>"$scratch/err" || status=$?
      [ "$status" -eq 0 ] || fail "$option: exit status $status"
      [ ! -s "$scratch/err" ] || fail "$option: said on stderr: $(cat "$scratch/err")"
    done
    grep -q '^Использование: zorvik' "$scratch/help" || fail "--help said: $(cat "$scratch/help")"
    grep -qx 'Зорвик [0-9.]*' "$scratch/version" || fail "--version said: $(cat "$scratch/version")"
    # An answer that cannot be written, to a full disk or a closed output, is a failure, said.
    for option in --help --version; do
      for output in /dev/full closed; do
        status=0
        if [ $output = closed ]; then
          "$program" "$option" >&- 2>"$scratch/err" || status=$?
        else
          "$program" "$option" >"$output" 2>"$scratch/err" || status=$?
        fi
        [ "$status" -eq 1 ] || fail "$option to $output: exit status $status"
        grep -q '^zorvik: ' "$scratch/err" || fail "$option to $output said: $(cat "$scratch/err")"
      done
    done
    # Listeners where the program would find its X display (the first number whose socket is
    # free), its Wayland display and its session bus: whichever is connected to has been opened.
    # Each answer is given with all three there; on SIGTERM, the listeners say which.
    mkdir -m 700 "$scratch/run"
    python3 -c '
import signal, socket, sys
signal.pthread_sigmask(signal.SIG_BLOCK, [signal.SIGTERM])
def listen(address):
    listener = socket.socket(socket.AF_UNIX)
    listener.bind(address)
    listener.listen()
    listener.setblocking(False)
    return listener
for display in range(100, 1000):
    try:
        listeners = [(f"the display :{display}", listen(f"\0/tmp/.X11-unix/X{display}"))]
        break
    except OSError:
        pass
listeners += [("the Wayland display", listen(sys.argv[1])), ("the bus", listen(sys.argv[2]))]
print("listening on", display, flush=True)
signal.sigwait([signal.SIGTERM])
for name, listener in listeners:
    try:
        listener.accept()
        print("opened", name, flush=True)
    except BlockingIOError:
        pass' "$scratch/run/wayland-0" "$scratch/bus" >"$scratch/listened" &
    listener=$!
    pids+=("$listener")
    for _ in $(seq 100); do
      [ -s "$scratch/listened" ] && break
      sleep 0.1
    done
    x11=$(sed -n 's/^listening on //p' "$scratch/listened")
    [ -n "$x11" ] || fail "the listeners did not start"
    for option in --help --version --bogus; do
      status=0
      env DISPLAY=":$x11" WAYLAND_DISPLAY=wayland-0 XDG_RUNTIME_DIR="$scratch/run" \
        DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/bus" QT_QPA_PLATFORM= \
        timeout 10 "$program" "$option" >"$scratch/out" 2>"$scratch/err" || status=$?
      [ "$status" -eq "$([ "$option" = --bogus ] && echo 2 || echo 0)" ] ||
        fail "$option: exit status $status"
    done
    [ ! -s "$scratch/out" ] || fail "--bogus: said on stdout: $(cat "$scratch/out")"
    [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "--bogus: not one line: $(cat "$scratch/err")"
    grep -qF -- '«--bogus»' "$scratch/err" || fail "--bogus: not named: $(cat "$scratch/err")"
    kill -TERM "$listener"
    wait "$listener" || fail "the listeners failed"
    opened=$(grep -v '^listening on ' "$scratch/listened" || true)
    [ -z "$opened" ] || fail "the command line has $opened"
    # Qt's own options reach it: the display to open, with DISPLAY unset, and the title of the
    # first window shown.
    start_xvfb
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$program" -display ":$number" \
      -qwindowtitle Проверка 2>/dev/null &
    pids+=("$!")
    wait_for_settings Проверка
    ;;
  *)
    fail "unknown mode $mode"
    ;;
esac
echo "$mode: ok"
