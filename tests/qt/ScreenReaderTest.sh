#!/usr/bin/env bash
# Runs ScreenReaderTest.py against PROGRAM as a screen reader would meet it: on an Xvfb of its own
# with openbox, in a session bus of its own (dbus-run-session) whose accessibility bus and
# registry (at-spi2-core) start on demand, with accessibility turned on as a reader turns it on.
# The bus daemons' own chatter is left out of the output.
#   ScreenReaderTest.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../../tools/deps.sh"
start_xvfb 1280x1024x24
export QT_QPA_PLATFORM=xcb  # the suite runs with the offscreen platform
openbox >/dev/null 2>&1 &
wm=$!
add_exit_trap 'kill $wm 2>/dev/null || true'
# The system's Python: pyatspi and its GObject bindings are Debian packages of it.
dbus-run-session -- bash -c '
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null
  /usr/bin/python3 "$1" "$2"' bash "$here/ScreenReaderTest.py" "$program" 2>&1 |
  { grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
    -e 'SpiRegistry daemon is running' || true; }
