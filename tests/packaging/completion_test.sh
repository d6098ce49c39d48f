#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the bash completion of zelvarin-cli as bash would:
# completion_test.sh COMPLETION_FILE ZELVARIN_CLI
set -euo pipefail
# shellcheck source=/dev/null
source "$1"
cli=$2

completes() {  # completes "WORDS ..." "EXPECTED" : the last word is being typed
  read -ra COMP_WORDS <<<"$1"
  [[ $1 == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _zelvarin_cli
  if [[ "${COMPREPLY[*]}" != "$2" ]]; then
    echo "'$1' completes to '${COMPREPLY[*]}', not '$2'" >&2
    exit 1
  fi
}

# The commands are those the help lists, no more and no fewer.
commands=$("$cli" --help | sed -n 's/^  \([a-z][a-z-]*\).*/\1/p' | tr '\n' ' ')
completes "zelvarin-cli " "${commands}--help --version"
completes "zelvarin-cli st" "stations"
# The station keys are the save-name prefixes the program itself prints.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
keys=$(HOME=$home XDG_CONFIG_HOME=$home "$cli" stations | awk -F'\t' '$1 > 0 { sub(/-$/, "", $3); print $3 }' | uniq | tr '\n' ' ')
completes "zelvarin-cli get " "1 2 3 4 5 6 7 8 9 10 11 12 ${keys}--help"
completes "zelvarin-cli get v" "vatikana verda vento vej"
completes "zelvarin-cli sync 2 p" "pola"
completes "zelvarin-cli get 1" "1 10 11 12"
completes "zelvarin-cli list --" "--json --help"
completes "zelvarin-cli help g" "get"
completes "zelvarin-cli get 11 " ""
completes "zelvarin-cli help sy" "sync"
completes "zelvarin-cli sync --d" "--dry-run"
completes "zelvarin-cli sync 2 7 --" "--max --dry-run --catch-up --notify --help"
completes "zelvarin-cli sync --max " ""
completes "zelvarin-cli sync --max 3 1" "1 10 11 12"
completes "zelvarin-cli feeds " "list set off reset export import --help"
completes "zelvarin-cli feeds off c" "cxerizo cxri"
completes "zelvarin-cli feeds set 0" "0"
completes "zelvarin-cli feeds set vej https://radio.test/ --" "--no-check --help"
completes "zelvarin-cli feeds import x.opml --" "--replace --dry-run --help"
completes "zelvarin-cli feeds export $home/none" ""
