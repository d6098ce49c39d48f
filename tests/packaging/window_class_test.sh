#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the window program on a private X server and checks that its
# windows carry the class the desktop entry names (StartupWMClass), so that
# a desktop groups them with their launcher: window_class_test.sh ZELVARIN
# DESKTOP_FILE. Exits 77 (skipped) where no X server can start.
set -euo pipefail
program=$1 desktop=$2
fail() { echo "window_class: $*" >&2; exit 1; }
for tool in Xvfb:xvfb xwininfo:x11-utils; do
  if ! command -v "${tool%%:*}" >/dev/null; then
    echo "skipped: ${tool%%:*} is not installed (Debian: ${tool#*:})" >&2
    exit 77
  fi
done
expected=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[[ -n $expected ]] || fail "$desktop names no StartupWMClass"

work=$(mktemp -d)
pids=()
stop() {  # TERM, then KILL after 5 s
  kill -TERM "$1" 2>/dev/null || return 0
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do stop "${pids[i]}"; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/config" "$work/cache"
mkdir -m 700 "$work/runtime"

Xvfb -displayfd 3 -nolisten tcp -screen 0 1600x1200x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  kill -0 "${pids[0]}" 2>/dev/null || { echo "skipped: no X server: $(tail -n 3 "$work/xvfb.log")" >&2; exit 77; }
  sleep 0.1
done
[[ -s $work/display ]] || { echo "skipped: Xvfb gave no display within 10 s" >&2; exit 77; }
export DISPLAY=:$(tr -d '\n' <"$work/display")

HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime \
  QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
pids+=($!)
# Every window of the program with a class hint, once the main window shows:
#   0x1e00007 "ZelVarin": ("zelvarin" "ZelVarin")  ...
classes=
for _ in $(seq 150); do
  kill -0 "${pids[1]}" 2>/dev/null || fail "the program ended early: $(cat "$work/program.log")"
  tree=$(xwininfo -root -tree 2>/dev/null || true)
  if grep -q '"ZelVarin": (' <<<"$tree"; then
    classes=$(sed -n 's/.*": ("[^"]*" "\([^"]*\)").*/\1/p' <<<"$tree" | sort -u)
    break
  fi
  sleep 0.1
done
[[ -n $classes ]] || fail "no window \"ZelVarin\" within 15 s: $(cat "$work/program.log")"
[[ $classes == "$expected" ]] || fail "the windows' classes are '$classes', the desktop entry says '$expected'"
