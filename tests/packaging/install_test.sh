#!/usr/bin/env bash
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
expect share/man/man1/zelvarin.1
expect share/man/man1/zelvarin-cli.1
expect share/bash-completion/completions/zelvarin-cli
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
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/usr/share/metainfo/$id.metainfo.xml"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml"
for page in zelvarin zelvarin-cli; do
  grep -q "^\.TH .*\"ZelVarin $version\"" "$root/usr/share/man/man1/$page.1"
done
[[ $("$root/usr/bin/zelvarin-cli" --version) == "zelvarin-cli $version" ]]
[[ $(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$root/usr/bin/zelvarin" --version) == "zelvarin $version" ]]

# Nobody's name or address: where a person would go, the project goes.
if grep -rIlE '[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[a-z]{2,}' "$root/usr/share"; then
  echo "an e-mail address is installed (above)" >&2
  exit 1
fi
grep -q "<developer_name>ZelVarin developers</developer_name>" "$root/usr/share/metainfo/$id.metainfo.xml"
for page in zelvarin zelvarin-cli; do grep -qx "ZelVarin developers." "$root/usr/share/man/man1/$page.1"; done
