#!/usr/bin/env bash
# The windowed program on a Wayland compositor with no X server at all: Weston's headless
# backend. The main window must come up (the program gives the compositor a toplevel window
# titled "Zelto Version Pro" and draws into it) and the program must end cleanly (status 0)
# when the session asks it to (SIGTERM). Skipped (status 77) where the compositor cannot start.
#
#   wayland_smoke.sh PROGRAM
set -u
programme=${1:?usage: wayland_smoke.sh PROGRAM}

if ! command -v weston >/dev/null; then
  echo "SKIP: weston is not installed (Debian package weston)"
  exit 77
fi

travail=$(mktemp -d)
chmod 700 "$travail"
weston_pid=""
programme_pid=""
finir() {
  [ -n "$programme_pid" ] && kill -KILL "$programme_pid" 2>/dev/null
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$travail"
}
trap finir EXIT

# Nothing of the caller's session: no X display, a runtime folder of our own.
unset DISPLAY WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$travail/run XDG_DATA_HOME=$travail/data XDG_CONFIG_HOME=$travail/config
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=zelto-smoke

weston --backend=headless-backend.so --use-pixman --socket="$socket" --idle-time=0 \
  --no-config --log="$travail/weston.log" >/dev/null 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$XDG_RUNTIME_DIR/$socket" ]; then
  echo "SKIP: the headless Wayland compositor did not start:"
  sed 's/^/  /' "$travail/weston.log" 2>/dev/null | tail -n 15
  exit 77
fi

# The client's side of the protocol, as the compositor receives it.
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
  "$programme" >"$travail/out.log" 2>"$travail/protocole.log" &
programme_pid=$!

montre=""
for _ in $(seq 150); do
  if grep -q 'xdg_toplevel@[0-9]*\.set_title("Zelto Version Pro")' "$travail/protocole.log" &&
    grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$travail/protocole.log"; then
    montre=1
    break
  fi
  kill -0 "$programme_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$montre" ]; then
  echo "FAIL: no main window on the compositor"
  grep -v '^\[' "$travail/protocole.log" | tail -n 20
  exit 1
fi
# The window has had time to settle before it is asked to close.
sleep 0.5

kill -TERM "$programme_pid"
statut=""
for _ in $(seq 100); do
  if ! kill -0 "$programme_pid" 2>/dev/null; then
    wait "$programme_pid"
    statut=$?
    break
  fi
  sleep 0.1
done
programme_pid_fini=$programme_pid
programme_pid=""
if [ -z "$statut" ]; then
  kill -KILL "$programme_pid_fini" 2>/dev/null
  echo "FAIL: the program did not end within 10 seconds of SIGTERM"
  exit 1
fi
if [ "$statut" -ne 0 ]; then
  echo "FAIL: the program ended with status $statut"
  grep -v '^\[' "$travail/protocole.log" | tail -n 20
  exit 1
fi
if ! grep -q 'xdg_toplevel@[0-9]*\.destroy()' "$travail/protocole.log"; then
  echo "FAIL: the program ended without closing its window"
  exit 1
fi
echo "OK: main window shown on Wayland (headless Weston), closed with status 0"
