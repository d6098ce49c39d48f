#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in Release and runs each: the listing pass and link
# walk, zelvarin-cli list beside curl, the downloads beside curl, the main
# window's start beside a ten-line Qt program, and the file list over a large
# folder. Every comparison runs the two in turn, pair by pair.
#   scripts/bench.sh [PAIRS]   (pairs for each comparison; each has its own default)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
dir="$here/build/bench"
cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" --target bench_listing bench_pass_curl bench_download bench_second_sync bench_window bench_file_list \
  zelvarin zelvarin-cli
echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
run() {
  echo "== ${1##*/} =="
  "$dir/bench/$@"
}
export QT_QPA_PLATFORM=offscreen
run listing/bench_listing
run listing/bench_pass_curl ${1:+"$1"}
run download/bench_download ${1:+"$1"}
run sync/bench_second_sync ${1:+"$1"}
run filemanager/bench_file_list
# On a private X server of its own.
QT_QPA_PLATFORM= run window/bench_window ${1:+"$1"}
