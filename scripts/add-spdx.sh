#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence's SPDX line at the top of every source file of the
# repository that lacks one, in the comment form of the file's language:
#   bash scripts/add-spdx.sh           add the line where it is missing
#   bash scripts/add-spdx.sh --check   only list the files that lack it (exit 1 if any)
# Source files are the tracked C++, CMake, shell and Python files and the
# templates in data/. The line goes after a "#!" line or an XML declaration.
# The AppStream metainfo gets CC0-1.0, the licence it declares for itself.
# Test pages, fuzz seeds, pictures and prose are left as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
[[ ${1:-} == --check ]] && check=1

licence=GPL-3.0-or-later
tag=SPDX-License-Identifier

# The line for `file`, empty when the file is no source file.
line_for() {
  case $1 in
    *.cpp | *.h | *.h.in) echo "// $tag: $licence" ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py | .ci/run | data/completion/* | data/systemd/*.service | data/systemd/*.timer | data/systemd/*.in) echo "# $tag: $licence" ;;
    *.desktop.in) echo "# $tag: $licence" ;;
    *.metainfo.xml.in) echo "<!-- $tag: CC0-1.0 -->" ;;
    *.1.in) echo ".\\\" $tag: $licence" ;;
  esac
}

missing=0
while IFS= read -r -d '' file; do
  line=$(line_for "$file")
  [[ -n $line ]] || continue
  # Already tagged near the top (after a "#!" line, a declaration or a docstring).
  head -n 5 "$file" | grep -q "$tag:" && continue
  missing=1
  if ((check)); then
    echo "$file"
    continue
  fi
  first=$(head -n 1 "$file")
  if [[ $first == '#!'* || $first == '<?xml'* ]]; then
    # After the first line, which must stay first.
    { printf '%s\n%s\n' "$first" "$line"; tail -n +2 "$file"; } >"$file.spdx"
  else
    { printf '%s\n' "$line"; cat "$file"; } >"$file.spdx"
  fi
  chmod --reference="$file" "$file.spdx"
  mv "$file.spdx" "$file"
  echo "tagged: $file"
done < <(git ls-files -z)
((check == 0 || missing == 0))
