#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders data/icons/zelvarin.svg to the PNG sizes that are installed beside
# it and built into the window program. Run after changing the drawing
# (needs rsvg-convert, Debian package librsvg2-bin), then commit the PNGs.
set -euo pipefail
icons=$(cd "$(dirname "$0")/../data/icons" && pwd)
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$icons/zelvarin.svg" -o "$icons/zelvarin-$size.png"
done
