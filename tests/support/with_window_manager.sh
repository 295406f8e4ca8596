#!/usr/bin/env bash
# Runs a test program on a private X server under the openbox window
# manager, as on a player's desktop: the window manager places the windows
# and gives the focus, which no offscreen run can show.
#   with_window_manager.sh PROGRAM [ARG...]
set -euo pipefail
for tool in Xvfb openbox; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (./test.sh installs it)" >&2; exit 1; }
done
scratch=$(mktemp -d)
xvfb_pid=
wm_pid=
finish() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap finish EXIT

# The server picks a free display and writes its number once it listens.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$scratch/display" ] && break; sleep 0.05; done
[ -s "$scratch/display" ] || { echo "Xvfb did not start:" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$scratch/display")"

# openbox runs its startup command once it manages the screen.
openbox --startup "touch $scratch/managing" >"$scratch/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 200); do [ -e "$scratch/managing" ] && break; sleep 0.05; done
[ -e "$scratch/managing" ] || { echo "openbox did not start:" >&2; cat "$scratch/openbox.log" >&2; exit 1; }

QT_QPA_PLATFORM=xcb "$@"
