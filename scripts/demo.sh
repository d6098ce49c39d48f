#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries ZelVarin without the internet (installing and building what is
# missing): starts the demo broadcaster site on loopback, then runs the
# window against it, or with `cli ARGS...` runs zelvarin-cli ARGS...
# instead; `pictures` takes the README's pictures from a fresh demo into
# docs/. The demo has settings, a single-instance lock, a cache (which
# holds the working folder, where temp.mp3 goes) and a download folder of
# its own under build/demo, so the user's own zelvarin.ini and a ZelVarin
# already running are never touched. The site stops when the window or the
# command ends. The build says nothing when there is nothing to build, so
# that `cli ARGS...` prints what zelvarin-cli prints, and only that.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

mode=${1:-window}
if [[ $mode != window && $mode != cli && $mode != pictures ]] || [[ $mode == pictures && $# -gt 1 ]]; then
  echo "usage: bash scripts/demo.sh [cli ARGS... | pictures]" >&2
  exit 2
fi

"$here/scripts/setup.sh"
build="$here/build/release"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVARIN_TESTS=OFF >/dev/null
# What ninja says when there is nothing to build is left out.
cmake --build "$build" --target zelvarin zelvarin-cli zelvarin-demo-site demo_pictures 2>&1 |
  { grep -v -e '^\[0/[0-9]*\] Re-checking globbed directories\.\.\.$' -e '^ninja: no work to do\.$' || true; } >&2

# The pictures start from a demo of their own, gone afterwards; the window
# and the command keep theirs, so downloads stay from one run to the next.
if [[ $mode == pictures ]]; then
  demo=$(mktemp -d "${TMPDIR:-/tmp}/zelvarin-demo.XXXXXX")
else
  demo="$here/build/demo"
fi
mkdir -p "$demo/config" "$demo/cache" "$demo/downloads" "$demo/runtime"
chmod 700 "$demo/runtime"
hosts="$demo/runtime/hosts"
feeds="$demo/runtime/feeds"
rm -f "$hosts" "$feeds"

site=
child=
stop_site() {
  for pid in $child $site; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  [[ $mode != pictures ]] || rm -rf "$demo"
}
trap stop_site EXIT
trap 'exit 130' INT TERM HUP

"$build/tools/demo_site/zelvarin-demo-site" --hosts-file "$hosts" --feeds-file "$feeds" --seed "$demo/downloads" &
site=$!
for _ in $(seq 300); do
  [[ -f $hosts ]] && break
  kill -0 "$site" 2>/dev/null || { echo "demo.sh: the demo site did not start" >&2; exit 1; }
  sleep 0.1
done
[[ -f $hosts ]] || { echo "demo.sh: the demo site did not start within 30 seconds" >&2; exit 1; }

# Downloads go under the station's own names, so that saved marks show. A
# few stations read the site's current feeds (section FEEDS), the others
# their built-in pages, so both kinds of station show.
{
  printf '[ZELVARIN]\nmp3= 2\nhozon=%s\n[HOSTS]\n' "$demo/downloads"
  cat "$hosts"
  printf '[FEEDS]\n'
  cat "$feeds"
} >"$demo/config/zelvarin.ini"

env=(XDG_CONFIG_HOME="$demo/config" XDG_RUNTIME_DIR="$demo/runtime" XDG_CACHE_HOME="$demo/cache")
# The desktop's own sockets live in the user's runtime folder: keep the
# display, the session bus and the sound server reachable for the window and
# for the player it starts.
if [[ -n ${XDG_RUNTIME_DIR:-} ]]; then
  user_runtime=$XDG_RUNTIME_DIR
  [[ -n ${WAYLAND_DISPLAY:-} && $WAYLAND_DISPLAY != /* ]] && env+=(WAYLAND_DISPLAY="$user_runtime/$WAYLAND_DISPLAY")
  [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} && -S $user_runtime/bus ]] &&
    env+=(DBUS_SESSION_BUS_ADDRESS="unix:path=$user_runtime/bus")
  [[ -z ${PULSE_SERVER:-} && -S $user_runtime/pulse/native ]] && env+=(PULSE_SERVER="unix:$user_runtime/pulse/native")
  [[ -z ${PIPEWIRE_RUNTIME_DIR:-} ]] && env+=(PIPEWIRE_RUNTIME_DIR="$user_runtime")
fi
# The desktop's choice of player is kept too.
[[ -f ${XDG_CONFIG_HOME:-$HOME/.config}/mimeapps.list && ! -e $demo/config/mimeapps.list ]] &&
  ln -s "${XDG_CONFIG_HOME:-$HOME/.config}/mimeapps.list" "$demo/config/mimeapps.list"

# The program runs as a child the script waits for, so that a signal to the
# script ends it and the site at once.
status=0
run() {
  env "${env[@]}" "$@" <&0 &
  child=$!
  wait "$child" || status=$?
  child=
}
case $mode in
  cli) shift; run "$build/zelvarin-cli" "$@" ;;
  pictures) run QT_QPA_PLATFORM=offscreen "$build/tools/demo_pictures" "$here/docs" ;;
  *) run "$build/zelvarin" ;;
esac
exit "$status"
