#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds ZelVarin and runs every test twice (installing what is missing):
# a normal build, then one with -fsanitize=address,undefined. Warnings are
# errors in both. Between them clang-tidy reads src/ with the checks of
# .clang-tidy, which fail it. Then makes the Debian package from a Release build and
# runs the packaging tests on it (the fortified calls need the optimiser).
# Then builds the fuzz targets with clang and runs each briefly from its
# seeds (clang at RelWithDebInfo, so that every program builds optimised
# with clang too). Everything after set-up runs in a network namespace that
# has only loopback, where the machine allows one: no test reaches a real
# host, whatever it resolves.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

if [[ -z ${ZELVARIN_LOOPBACK_ONLY:-} ]]; then
  "$here/scripts/setup.sh"
  # Root makes the namespace itself. Anyone else makes it in a user namespace
  # of their own as its root, brings lo up, then takes back their own ids in
  # a second one, so that the tests run as the user they are.
  if ((EUID == 0)); then
    enter=(unshare --net -- bash -c 'ip link set lo up && exec "$@"' bash)
  else
    enter=(unshare --user --map-root-user --net -- bash -c \
      'ip link set lo up && exec unshare --user --map-user="$1" --map-group="$2" -- "${@:3}"' bash "$EUID" "$(id -g)")
  fi
  if why=$("${enter[@]}" true 2>&1); then
    ZELVARIN_LOOPBACK_ONLY=1 exec "${enter[@]}" bash "$0" "$@"
  fi
  echo "test.sh: no loopback-only network namespace here, the tests run on the machine's network: ${why:-unshare failed}" | head -n 1 >&2
fi
jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZELVARIN_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}

echo "== normal build ==" >&2
run_suite "$here/build/test" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
echo "== clang-tidy over src/ (the checks of .clang-tidy) ==" >&2
run-clang-tidy -p "$here/build/test" -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option "$here/src/" >"$here/build/test/clang-tidy.log" 2>&1 ||
  { grep -E 'error:|warning:' -A3 "$here/build/test/clang-tidy.log" >&2; echo "clang-tidy found faults" >&2; exit 1; }
echo "== sanitized build (address, undefined) ==" >&2
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_stack_use_after_return=1 \
  run_suite "$here/build/asan" -DZELVARIN_SANITIZE=ON

echo "== release package (hardening, lintian) ==" >&2
release_dir=$here/build/test-release
cmake -S "$here" -B "$release_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVARIN_WERROR=ON -DZELVARIN_BENCH=OFF >/dev/null
# What the package holds and the packaging tests run; not the other tests.
cmake --build "$release_dir" -j "$jobs" --target zelvarin zelvarin-cli zelvarin_compressed_docs
ctest --test-dir "$release_dir" --output-on-failure -j "$jobs" --timeout 300 -R '^packaging_'

echo "== fuzz targets (clang, libFuzzer, address, undefined) ==" >&2
fuzz_dir=$here/build/fuzz
# Optimised, with glibc's fortified calls, and every program besides the
# fuzz targets: clang must build the whole project, not only the core.
cmake -S "$here" -B "$fuzz_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DZELVARIN_FUZZ=ON -DZELVARIN_TESTS=OFF -DZELVARIN_BENCH=OFF -DZELVARIN_WERROR=ON >/dev/null
cmake --build "$fuzz_dir" -j "$jobs"
# All at once, each from its seeds into a scratch corpus of its own (the
# tree's seeds stay as they are); what breaks is kept in artifacts/.
rm -rf "$fuzz_dir/work" && mkdir -p "$fuzz_dir/work" "$fuzz_dir/artifacts"
pids=()
targets=()
for seeds in "$here"/tests/fuzz/corpus/fuzz_*; do
  name=$(basename "$seeds")
  mkdir -p "$fuzz_dir/work/$name"
  "$fuzz_dir/tests/fuzz/$name" -max_total_time="${ZELVARIN_FUZZ_SECONDS:-20}" -timeout=10 \
    -artifact_prefix="$fuzz_dir/artifacts/$name-" "$fuzz_dir/work/$name" "$seeds" \
    >"$fuzz_dir/work/$name.log" 2>&1 &
  pids+=($!)
  targets+=("$name")
done
failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${targets[$i]}: $(grep -o 'Done [0-9]* runs' "$fuzz_dir/work/${targets[$i]}.log" | tail -1)" >&2
  else
    echo "${targets[$i]} FAILED:" >&2
    tail -n 40 "$fuzz_dir/work/${targets[$i]}.log" >&2
    failed=1
  fi
done
exit $failed
