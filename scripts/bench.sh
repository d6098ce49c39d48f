#!/usr/bin/env bash
# Builds the benchmarks in Release and runs each: the listing pass and link
# walk, the download against curl, and the file list over a large folder.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
dir="$here/build/bench"
cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" --target bench_listing bench_download bench_file_list zelvarin-cli
for b in listing/bench_listing download/bench_download filemanager/bench_file_list; do
  echo "== ${b##*/} =="
  QT_QPA_PLATFORM=offscreen "$dir/bench/$b"
done
