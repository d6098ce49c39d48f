#!/usr/bin/env bash
# Builds ZelVarin and runs every test twice (installing what is missing):
# a normal build, then one with -fsanitize=address,undefined. Warnings are
# errors in both.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZELVARIN_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}

echo "== normal build ==" >&2
run_suite "$here/build/test"
echo "== sanitized build (address, undefined) ==" >&2
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_stack_use_after_return=1 \
  run_suite "$here/build/asan" -DZELVARIN_SANITIZE=ON
