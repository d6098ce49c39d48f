#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the systemd user units of the daily sync with systemd-analyze, on a
# copy whose ExecStart names the built zelvarin-cli:
# systemd_test.sh SERVICE TIMER ZELVARIN_CLI. 77 = skipped.
set -euo pipefail
service=$1 timer=$2 cli=$3
if ! command -v systemd-analyze >/dev/null; then
  echo "skipped: systemd-analyze is not installed" >&2
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/units" "$work/runtime"
chmod 700 "$work/runtime"

# The installed unit starts the installed program with the one command.
grep -qx 'ExecStart=zelvarin-cli sync --notify' "$service"
grep -qx 'Type=oneshot' "$service"
grep -qx 'OnCalendar=daily' "$timer"
grep -qx 'WantedBy=timers.target' "$timer"

sed "s|^ExecStart=zelvarin-cli |ExecStart=$cli |" "$service" >"$work/units/zelvarin-sync.service"
cp "$timer" "$work/units/zelvarin-sync.timer"
# systemd-analyze --user needs a runtime folder; it also fails when the
# program ExecStart names does not exist.
verify() { XDG_RUNTIME_DIR=$work/runtime systemd-analyze --user --man=no verify "$@" 2>&1; }
if ! out=$(verify "$work/units/zelvarin-sync.timer" "$work/units/zelvarin-sync.service"); then
  echo "$out" >&2
  exit 1
fi
if [[ -n $out ]]; then
  echo "systemd-analyze has remarks:" >&2
  echo "$out" >&2
  exit 1
fi

# And the check is real: a unit that names a missing program fails it.
sed -i "s|^ExecStart=$cli |ExecStart=$work/missing/zelvarin-cli |" "$work/units/zelvarin-sync.service"
if verify "$work/units/zelvarin-sync.service" >/dev/null; then
  echo "systemd-analyze passed a unit whose program is missing" >&2
  exit 1
fi
