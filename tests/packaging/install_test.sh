#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a DESTDIR as a package would (prefix /usr) and
# checks what lands where: install_test.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1 id=$2 version=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null

failed=0
expect() {
  if [[ ! -f $root/usr/$1 ]]; then
    echo "missing: /usr/$1" >&2
    failed=1
  fi
}
for program in zelvarin zelvarin-cli; do
  expect "bin/$program"
  [[ -x $root/usr/bin/$program ]] || { echo "not executable: /usr/bin/$program" >&2; failed=1; }
done
expect "share/applications/$id.desktop"
expect "share/metainfo/$id.metainfo.xml"
expect "share/icons/hicolor/scalable/apps/$id.svg"
for size in 16 32 48 64 128 256; do expect "share/icons/hicolor/${size}x${size}/apps/$id.png"; done
expect share/man/man1/zelvarin.1.gz
expect share/man/man1/zelvarin-cli.1.gz
expect share/bash-completion/completions/zelvarin-cli
expect share/doc/zelvarin/copyright
expect share/doc/zelvarin/changelog.gz
expect lib/systemd/user/zelvarin-sync.service
expect lib/systemd/user/zelvarin-sync.timer
((failed == 0)) || exit 1

# Every PNG is the size its folder says.
for png in "$root"/usr/share/icons/hicolor/*x*/apps/"$id".png; do
  folder=$(basename "$(dirname "$(dirname "$png")")")
  width=$((16#$(od -An -tx1 -j16 -N4 "$png" | tr -d ' \n')))
  height=$((16#$(od -An -tx1 -j20 -N4 "$png" | tr -d ' \n')))
  [[ "${width}x${height}" == "$folder" ]] || { echo "$png is ${width}x${height}" >&2; exit 1; }
done

# The entry starts the installed program under the installed icon; the
# metainfo launches the entry; every file says the one version.
grep -qx "Exec=zelvarin" "$root/usr/share/applications/$id.desktop"
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop"
grep -qx "ExecStart=zelvarin-cli sync --notify" "$root/usr/lib/systemd/user/zelvarin-sync.service"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/usr/share/metainfo/$id.metainfo.xml"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml"
for page in zelvarin zelvarin-cli; do
  zcat "$root/usr/share/man/man1/$page.1.gz" | grep -q "^\.TH .*\"ZelVarin $version\""
done
[[ $("$root/usr/bin/zelvarin-cli" --version) == "zelvarin-cli $version" ]]
[[ $(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$root/usr/bin/zelvarin" --version) == "zelvarin $version" ]]

# Nobody's name or address: where a person would go, the project goes.
if grep -rIlE '[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[a-z]{2,}' "$root/usr/share"; then
  echo "an e-mail address is installed (above)" >&2
  exit 1
fi
grep -q "<developer_name>ZelVarin developers</developer_name>" "$root/usr/share/metainfo/$id.metainfo.xml"
for page in zelvarin zelvarin-cli; do zcat "$root/usr/share/man/man1/$page.1.gz" | grep -qx "ZelVarin developers."; done

# Compressed as gzip -9n does it: whole, maximum compression (XFL 2), and
# neither the file's name (FLG bit 3) nor a time (MTIME 0) in the header,
# so that the same page always makes the same bytes.
doc=$root/usr/share/doc/zelvarin
for gz in "$root"/usr/share/man/man1/*.gz "$doc/changelog.gz"; do
  gzip -t "$gz"
  read -r flags t1 t2 t3 t4 xfl < <(od -An -tu1 -j3 -N6 "$gz")
  ((flags & 8 || t1 + t2 + t3 + t4 || xfl != 2)) &&
    { echo "$gz: not made by gzip -9n (flags $flags, time $t1 $t2 $t3 $t4, xfl $xfl)" >&2; exit 1; }
done

# The copyright file in Debian's machine-readable form, under the GPL 3 or
# later, pointing at the licence's text on the system.
copyright=$doc/copyright
head -1 "$copyright" | grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
grep -qx "Files: \*" "$copyright"
grep -qxE "Copyright: [0-9]{4}(-[0-9]{4})? ZelVarin developers" "$copyright"
grep -qx "License: GPL-3+" "$copyright"
grep -q "/usr/share/common-licenses/GPL-3" "$copyright"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$root/usr/share/metainfo/$id.metainfo.xml"
grep -q "<metadata_license>CC0-1.0</metadata_license>" "$root/usr/share/metainfo/$id.metainfo.xml"

# The changelog is Debian's form of NEWS, its newest entry this version,
# signed by the project without an address.
changelog=$(zcat "$doc/changelog.gz")
[[ ${changelog%%$'\n'*} == "zelvarin ($version) unstable; urgency=medium" ]] ||
  { echo "the changelog does not begin with $version: ${changelog%%$'\n'*}" >&2; exit 1; }
grep -qE '^ -- ZelVarin developers  [A-Z][a-z]{2}, [0-9]{2} [A-Z][a-z]{2} [0-9]{4} ' <<<"$changelog"
