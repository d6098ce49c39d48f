#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the direction of the includes between the folders of src/ (every
# include points down the layers) and that the core includes no Qt:
# layering_test.sh SRC_FOLDER. Prints each include that breaks a rule.
set -euo pipefail
src=$1
core="text app settings saved_files station_pages listing feeds stations downloads file_manager list_keys"
failed=0

# Every project include names its folder under src/ and a file in it, as
# "folder/file.h": a relative climb ("../ui/program.h"), a bare name or a
# folder that no rule knows cannot be mapped to a rule, and fails.
while IFS=: read -r file line target; do
  folder=${target%%/*}
  if [[ ! $target =~ ^[a-z_0-9]+(/[a-z_0-9]+)+\.h$ ]] || [[ " $core platform ui cli " != *" $folder "* ]]; then
    echo "unmapped include \"$target\": ${file#"$src"/}:$line" >&2
    failed=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$src" |
  sed -E 's/^([^:]*):([0-9]*):[^"]*"([^"]*)".*$/\1:\2:\3/')

# may_include FOLDER "FOLDERS ...": FOLDER's files include project headers
# only from itself and the folders named.
may_include() {
  local folder=$1 allowed=" $1 $2 " file line target
  while IFS=: read -r file line target; do
    if [[ $allowed != *" $target "* ]]; then
      echo "src/$folder includes $target: ${file#"$src"/}:$line" >&2
      failed=1
    fi
  done < <(grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/' "$src/$folder" |
    sed -E 's/^([^:]*):([0-9]*):.*"([a-z_]+)\/$/\1:\2:\3/')
}

# Bottom to top; a folder may include only those below it.
may_include text ""
may_include app "text"
may_include settings "app text"
may_include saved_files "app text"
may_include station_pages "app text"
may_include listing "app text saved_files"
may_include feeds "app text listing"
may_include stations "app text listing feeds"
may_include downloads "app text saved_files station_pages"
may_include file_manager "app text settings saved_files"
may_include list_keys "app text downloads"
may_include platform "$core"
may_include ui "$core platform"
may_include cli "$core platform"

# The core is plain C++: not one Qt header.
for folder in $core; do
  if grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<[Qq]' "$src/$folder" >&2; then
    echo "src/$folder includes Qt" >&2
    failed=1
  fi
done

# Every folder of src/ is under a rule above.
for dir in "$src"/*/; do
  name=$(basename "$dir")
  if [[ " $core platform ui cli " != *" $name "* ]]; then
    echo "src/$name has no layering rule" >&2
    failed=1
  fi
done
exit $failed
