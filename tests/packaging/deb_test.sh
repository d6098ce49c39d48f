#!/usr/bin/env bash
# Makes the Debian package as a packager does and reads its control fields:
# deb_test.sh BUILD_DIR VERSION. Exits 77 (skipped) without dpkg-shlibdeps.
set -euo pipefail
build=$1 version=$2
if ! command -v dpkg-shlibdeps >/dev/null; then
  echo "skipped: dpkg-shlibdeps is not installed (Debian: dpkg-dev)" >&2
  exit 77
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(echo "$out"/zelvarin_"$version"_*.deb)
[[ -f $deb ]] || { echo "no package zelvarin_${version}_*.deb in: $(ls "$out")" >&2; exit 1; }

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == zelvarin ]]
[[ $(field Version) == "$version" ]]
[[ $(field Maintainer) == "ZelVarin developers" ]]
# Depends come from the linked libraries, Qt 6 among them.
depends=$(field Depends)
for library in libqt6core6 libqt6network6 libqt6widgets6 libc6 libstdc++6; do
  [[ $depends == *"$library"* ]] || { echo "Depends lacks $library: $depends" >&2; exit 1; }
done
recommends=$(field Recommends)
for font in fonts-liberation2 fonts-ipafont-gothic fonts-urw-base35; do
  [[ $recommends == *"$font"* ]] || { echo "Recommends lacks $font: $recommends" >&2; exit 1; }
done
contents=$(dpkg-deb --contents "$deb")
for file in ./usr/bin/zelvarin ./usr/bin/zelvarin-cli ./usr/share/applications/; do
  [[ $contents == *"$file"* ]] || { echo "package lacks $file" >&2; exit 1; }
done
