#!/bin/sh
# The windowed program's start beside a bare window's, on a private virtual display: each
# run prints the milliseconds from the start to the first window mapped, the resident
# memory then and the shared libraries mapped. Runs alternate; compare the medians.
#   bench/startup/run.sh [RUNS]        (needs xvfb)
set -eu
build=${BUILD:-build}
runs=${1:-12}
disp=""
for n in $(seq 90 140); do
  if [ ! -e /tmp/.X$n-lock ] && [ ! -e /tmp/.X11-unix/X$n ]; then disp=":$n"; break; fi
done
[ -n "$disp" ] || { echo "no free display" >&2; exit 1; }
Xvfb "$disp" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY=$disp QT_QPA_PLATFORM=xcb
for i in $(seq "$runs"); do
  printf 'zelto      '; "$build/bench/startup/map_timer" "$build/shell/zelto-window" 2>&1 | grep mapped_ms
  printf 'bare       '; "$build/bench/startup/map_timer" "$build/bench/startup/bare_window" 2>&1 | grep mapped_ms
  printf 'bare+text  '; "$build/bench/startup/map_timer" "$build/bench/startup/bare_window" 1238x701 text 2>&1 | grep mapped_ms
done
