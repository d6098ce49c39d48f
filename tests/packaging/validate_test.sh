#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the desktop entry and the AppStream metainfo as the build made
# them: validate_test.sh DESKTOP_FILE METAINFO_FILE. Exits 77 (skipped)
# where the validators are not installed.
set -euo pipefail
desktop=$1 metainfo=$2
for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (Debian: desktop-file-utils, appstream)" >&2
    exit 77
  fi
done
# desktop-file-validate exits 0 on hints and warnings; the entry has none.
report=$(desktop-file-validate "$desktop")
[[ -z $report ]] || { echo "$report" >&2; exit 1; }
appstreamcli validate --no-net "$metainfo"
