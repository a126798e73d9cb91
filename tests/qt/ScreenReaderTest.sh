#!/usr/bin/env bash
# Runs a screen reader's test (SCRIPT, in Python) against PROGRAM as a reader would meet it: on an
# Xvfb of its own with openbox, in a session bus of its own (dbus-run-session) whose accessibility
# bus and registry (at-spi2-core) start on demand, with accessibility turned on as a reader turns
# it on. With --orca, Orca itself runs there too, with its default settings, in a home of its own
# whose speech-dispatcher speaks to no sound device; SCRIPT reads what Orca said from Orca's debug
# log, $ORCA_LOG. With --russian, the test, the program and Orca run in a Russian locale, made in
# the test's own folder. The bus daemons' own chatter is left out of the output.
#   ScreenReaderTest.sh [--orca] [--russian] SCRIPT PROGRAM [ARGUMENT...]
# (the arguments are the script's)
set -euo pipefail
orca=false russian=false
if [ "$1" = --orca ]; then
  orca=true
  shift
fi
if [ "$1" = --russian ]; then
  russian=true
  shift
fi
script=$1 program=$2
shift 2
here=$(dirname "$0")
source "$here/../../tools/deps.sh"
if $orca; then
  if ! command -v orca >/dev/null; then
    echo "FAIL: Orca is not installed (tools/test installs orca and speech-dispatcher)"
    exit 1
  fi
  # Orca starts only where no other Orca of the same user runs: the Orca tests of several trees
  # take turns.
  exec {lock}>"${TMPDIR:-/tmp}/zorvik-orca-$(id -u).lock"
  flock -w 300 "$lock" || { echo "FAIL: another Orca test held the lock for 300 s"; exit 1; }
  if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "FAIL: an Orca of this user is running, and Orca runs only once for each user"
    exit 1
  fi
fi
# The user's settings, which the accessibility bus's launcher would write as accessibility is
# turned on, are to be as the test found them.
settings=${XDG_CONFIG_HOME:-$HOME/.config}/dconf/user
settings_before=$(cksum "$settings" 2>/dev/null || true)
start_xvfb 1280x1024x24
export QT_QPA_PLATFORM=xcb  # the suite runs with the offscreen platform
openbox >/dev/null 2>&1 &
wm=$!
add_exit_trap 'kill $wm 2>/dev/null || true'
if $orca; then
  home=$(mktemp -d)
  add_exit_trap "rm -rf '$home'"
  export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    XDG_CACHE_HOME=$home/.cache XDG_RUNTIME_DIR=$home/run ORCA_LOG=$home/orca.log
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME/orca"
  # A synthesizer that says nothing, on ALSA's device that plays nothing.
  printf '%s\n' 'AudioOutputMethod "alsa"' 'AudioALSADevice "null"' \
    'AddModule "silent" "sd_generic" "silent.conf"' 'DefaultModule "silent"' \
    >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
  printf '%s\n' 'GenericExecuteSynth "true"' 'AddVoice "ru" "MALE1" "ru"' \
    'AddVoice "en" "MALE1" "en"' >"$XDG_CONFIG_HOME/speech-dispatcher/modules/silent.conf"
  # Orca writes its debug log through a buffer: each line is written as it is made instead.
  printf '%s\n' 'import orca.debug' 'orca.debug.debugFile.reconfigure(line_buffering=True)' \
    >"$XDG_DATA_HOME/orca/orca-customizations.py"
fi
if $russian; then
  locales=$(mktemp -d)
  add_exit_trap "rm -rf '$locales'"
  localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8"
  export LOCPATH=$locales LANG=ru_RU.UTF-8 LANGUAGE=ru
  unset LC_ALL
fi
# The system's Python: pyatspi and its GObject bindings are Debian packages of it. The bus's
# launcher keeps its settings in memory, where turning accessibility on writes them.
set +e
dbus-run-session -- bash -c '
  dbus-update-activation-environment GSETTINGS_BACKEND=memory
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null
  if [ "$1" = true ]; then
    orca --debug --debug-file "$ORCA_LOG" >/dev/null 2>&1 &
    reader=$!
    # Orca is given a few seconds to end, then ended, so that a failed test fails at once.
    trap "kill $reader 2>/dev/null; for _ in {1..50}; do kill -0 $reader 2>/dev/null || break;
      sleep 0.1; done; kill -KILL $reader 2>/dev/null; wait $reader 2>/dev/null" EXIT
  fi
  orca=$1 here=$2
  shift 2
  PYTHONPATH="$here" /usr/bin/python3 "$@"' bash "$orca" "$here" "$script" "$program" "$@" 2>&1 |
  { grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
    -e 'SpiRegistry daemon is running' || true; }
status=${PIPESTATUS[0]}
set -e
if [ "$(cksum "$settings" 2>/dev/null || true)" != "$settings_before" ]; then
  echo "FAIL: the test wrote the user's settings ($settings)"
  exit 1
fi
exit "$status"
