#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds ZelVarin (installing what is missing) and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
cmake -S "$here" -B "$here/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVARIN_TESTS=OFF >/dev/null
cmake --build "$here/build/release" --target zelvarin zelvarin-cli
exec "$here/build/release/zelvarin" "$@"
