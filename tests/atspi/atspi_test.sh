#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what a screen reader is told about the windows, through the desktop's
# accessibility bus (AT-SPI): atspi_test.sh HOST_PROGRAM CHECK_SCRIPT.
# The windows run on a private X server (Xvfb), Qt's only platform with the
# AT-SPI bridge, with a private session bus and accessibility bus. Exits 77
# (skipped) where no X server can start. Every process it starts it stops by
# its own id.
set -euo pipefail

python=/usr/bin/python3   # Debian's, which python3-pyatspi serves
launcher=/usr/libexec/at-spi-bus-launcher
registry=/usr/libexec/at-spi2-registryd
app_name=zelvarin-atspi-host

fail() { echo "atspi: $*" >&2; exit 1; }

# Stops the process `pid` and waits for it: TERM, then KILL after 5 s.
stop() {
  local pid=$1
  kill -TERM "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# Inside the private session bus: the accessibility bus, the windows, the check.
if [[ ${1:-} == --inside ]]; then
  host=$2 check=$3 work=$4
  pids=()
  trap 'for ((i = ${#pids[@]} - 1; i >= 0; i--)); do stop "${pids[i]}"; done' EXIT
  # Asks the session bus whether `name` has an owner, without starting it.
  owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
  }
  # Waits up to 10 s for `probe` to hold while process `pid` runs.
  await() {
    local what=$1 pid=$2; shift 2
    for _ in $(seq 100); do
      "$@" && return 0
      kill -0 "$pid" 2>/dev/null || fail "$what ended early: $(cat "$work"/*.log)"
      sleep 0.1
    done
    fail "$what did not come up within 10 s"
  }
  "$launcher" >"$work/launcher.log" 2>&1 &
  pids+=($!)
  await "the accessibility bus" "${pids[-1]}" owned org.a11y.Bus
  a11y_bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress |
    tr -d ' ')
  AT_SPI_BUS_ADDRESS=$a11y_bus "$registry" >"$work/registry.log" 2>&1 &
  pids+=($!)
  registry_up() {
    dbus-send --bus="$a11y_bus" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry 2>/dev/null | grep -q 'boolean true'
  }
  await "the accessibility registry" "${pids[-1]}" registry_up
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$host" >"$work/host.log" 2>&1 &
  pids+=($!)
  status=0
  timeout 60 "$python" "$check" "$app_name" || status=$?
  if ((status)); then
    echo "the windows said:" >&2
    cat "$work/host.log" >&2
  fi
  exit "$status"
fi

host=$1 check=$2
for tool in dbus-run-session dbus-send "$launcher" "$registry" "$python"; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs dbus and at-spi2-core)"
done
"$python" -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (scripts/setup.sh installs python3-pyatspi)"
if ! command -v Xvfb >/dev/null; then
  echo "skipped: no X server can start here: Xvfb is not installed (Debian: xvfb)" >&2
  exit 77
fi

work=$(mktemp -d)
xvfb=
cleanup() {
  [[ -n $xvfb ]] && stop "$xvfb"
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime" "$work/tmp"

# Xvfb picks a free display itself and writes its number to descriptor 3.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1600x1200x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  if ! kill -0 "$xvfb" 2>/dev/null; then
    echo "skipped: no X server can start here: $(tail -n 3 "$work/xvfb.log")" >&2
    exit 77
  fi
  sleep 0.1
done
[[ -s $work/display ]] || { echo "skipped: Xvfb gave no display within 10 s" >&2; exit 77; }

DISPLAY=:$(tr -d '\n' <"$work/display") XDG_RUNTIME_DIR=$work/runtime TMPDIR=$work/tmp \
  dbus-run-session -- bash "$0" --inside "$host" "$check" "$work"
