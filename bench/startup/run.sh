#!/bin/sh
# The windowed program's start beside a bare window's, on a private virtual display: each
# run prints the milliseconds from the start to the first window mapped, the resident
# memory then and the shared libraries mapped. Runs alternate; compare the medians.
#   bench/startup/run.sh [RUNS]        (needs xvfb)
set -eu
build=${BUILD:-build}
runs=${1:-12}
# Xvfb picks a free display and writes its number once it accepts connections.
number=$(mktemp)
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "$number"' EXIT
for _ in $(seq 100); do
  [ -s "$number" ] && break
  sleep 0.1
done
[ -s "$number" ] || { echo "no virtual display could be started" >&2; exit 1; }
disp=":$(cat "$number")"
export DISPLAY=$disp QT_QPA_PLATFORM=xcb
for i in $(seq "$runs"); do
  printf 'zelto      '; "$build/bench/startup/map_timer" "$build/bin/zelto-window" 2>&1 | grep mapped_ms
  printf 'bare       '; "$build/bench/startup/map_timer" "$build/bench/startup/bare_window" 2>&1 | grep mapped_ms
  printf 'bare+text  '; "$build/bench/startup/map_timer" "$build/bench/startup/bare_window" 1238x701 text 2>&1 | grep mapped_ms
done
