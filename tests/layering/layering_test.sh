#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the direction of the includes between the folders of src/ (every
# include points down the layers) and that the core includes no Qt:
# layering_test.sh SRC_FOLDER. Prints each include that breaks a rule.
set -euo pipefail
src=$1
core="app listing stations links downloads managing"
failed=0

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

may_include app ""
may_include listing "app"
may_include stations "app listing"
may_include links "app"
may_include downloads "app links"
may_include managing "app listing"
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
