#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Turns NEWS files into Debian changelogs and reads them back with Debian's
# own parser: news_changelog_test.sh. The trailer gets a test address here,
# so that dpkg-parsechangelog reads the dates too. Exits 77 (skipped)
# without dpkg-parsechangelog.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v dpkg-parsechangelog >/dev/null; then
  echo "skipped: dpkg-parsechangelog is not installed (Debian: dpkg-dev)" >&2
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

convert() {  # convert NEWS_TEXT: the changelog in $work/changelog, cmake's report on stdout
  printf '%s' "$1" >"$work/NEWS"
  rm -f "$work/changelog"
  cmake -DNEWS="$work/NEWS" -DOUT="$work/changelog" -P "$here/news_changelog.cmake" 2>&1
}
fail() { echo "news_changelog: $*" >&2; exit 1; }

# Three releases across a year's end, with days and months of one digit
# and a leap day: each keeps its version, its items and its own date.
report=$(convert 'ZelVarin 8.1 (2028-02-29)

* Leap day.

ZelVarin 8.0 (2027-01-03)

* First item,
  continued; with a semicolon.
* Second item.
ZelVarin 7.9 (2026-12-31)
* Last of the year.
')
[[ $report == *"newest 8.1 2028-02-29"* ]] || fail "newest release misread: $report"
for i in 0 1 2; do
  version=(8.1 8.0 7.9)
  day=(2028-02-29 2027-01-03 2026-12-31)
  parsed=$(dpkg-parsechangelog -l "$work/changelog" --offset "$i" --count 1 -S Version 2>&1)
  [[ $parsed == "${version[i]}" ]] || fail "entry $i: version '$parsed', not ${version[i]}"
  parsed=$(dpkg-parsechangelog -l "$work/changelog" --offset "$i" --count 1 -S Date 2>&1)
  expected=$(LC_ALL=C date -u -R -d "${day[i]} 12:00")
  [[ $parsed == "$expected" ]] || fail "entry $i: date '$parsed', not '$expected'"
done
changes=$(dpkg-parsechangelog -l "$work/changelog" --offset 1 --count 1 -S Changes)
expected_changes='
zelvarin (8.0) unstable; urgency=medium
.
  * First item,
    continued; with a semicolon.
  * Second item.'
[[ $changes == "$expected_changes" ]] || fail "items of 8.0 became:
$changes"
# Nothing the parser had to guess at.
if warnings=$(dpkg-parsechangelog -l "$work/changelog" --all 2>&1 >/dev/null) && [[ -n $warnings ]]; then
  fail "dpkg-parsechangelog warns: $warnings"
fi

# A NEWS file out of form stops the configure with its reason.
while IFS='|' read -r name text reason; do
  if report=$(convert "$(printf '%b' "$text")"); then fail "$name: accepted"; fi
  # cmake wraps its messages: compare with the blanks made one.
  read -rd '' -a words <<<"$report" || true
  [[ " ${words[*]} " == *" $reason"* ]] || fail "$name: reason not told: $report"
done <<'CASES'
no heading|* An item.\n|is no release heading
heading without date|ZelVarin 7.42\n* An item.\n|is no release heading
no items|ZelVarin 7.42 (2026-12-24)\n\n|has no items
continuation first|ZelVarin 7.42 (2026-12-24)\n  continued.\n|has no items
continuation not indented|ZelVarin 7.42 (2026-12-24)\n* An item\ncontinued badly.\n|"continued badly." in release 7.42 is neither
continuation indented once|ZelVarin 7.42 (2026-12-24)\n* An item\n continued badly.\n|"continued badly." in release 7.42 is neither
item without its blank|ZelVarin 7.42 (2026-12-24)\n* An item\n*Another.\n|"*Another." in release 7.42 is neither
empty file||no release
CASES
