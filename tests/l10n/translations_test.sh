#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every translation in TS_FOLDER is complete: lupdate over the
# program's sources finds no text the file lacks and none it has in excess,
# and every text has a finished translation.
# translations_test.sh LUPDATE TS_FOLDER LUPDATE_ARGUMENTS... (options and sources)
set -euo pipefail
lupdate=$1
folder=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
shopt -s nullglob
files=("$folder"/*.ts)
if ((${#files[@]} == 0)); then
  echo "no .ts file in $folder" >&2
  exit 1
fi
for ts in "${files[@]}"; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  if ! "$lupdate" "$@" -ts "$work/$name" >"$work/lupdate.log" 2>&1; then
    cat "$work/lupdate.log" >&2
    exit 1
  fi
  # lupdate adds the texts the file lacks (unfinished) and drops those no
  # code marks any more: a file in line with the code stays as it is.
  if ! diff -u "$ts" "$work/$name" >&2; then
    echo "$name is not in line with the texts marked in the code (+ lacking, - no longer marked)" >&2
    failed=1
  fi
  if grep -n -B2 -E '<translation( type="(unfinished|vanished|obsolete)")?>(</translation>)?$|<translation type="(unfinished|vanished|obsolete)"' "$ts" >&2; then
    echo "$name has texts without a finished translation" >&2
    failed=1
  fi
done
exit $failed
