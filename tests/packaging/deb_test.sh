#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package as a packager does, reads its control fields,
# checks its programs' hardening with readelf and the whole package with
# lintian: deb_test.sh BUILD_DIR VERSION. Exits 77 (skipped) without
# dpkg-shlibdeps or lintian.
set -euo pipefail
build=$1 version=$2
for tool in dpkg-shlibdeps:dpkg-dev lintian:lintian readelf:binutils; do
  if ! command -v "${tool%%:*}" >/dev/null; then
    echo "skipped: ${tool%%:*} is not installed (Debian: ${tool#*:})" >&2
    exit 77
  fi
done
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
for library in libqt6core6 libqt6network6 libqt6widgets6 libc6 libstdc++6 xdg-utils; do
  [[ $depends == *"$library"* ]] || { echo "Depends lacks $library: $depends" >&2; exit 1; }
done
recommends=$(field Recommends)
for font in fonts-liberation2 fonts-ipafont-gothic fonts-urw-base35; do
  [[ $recommends == *"$font"* ]] || { echo "Recommends lacks $font: $recommends" >&2; exit 1; }
done
contents=$(dpkg-deb --contents "$deb")
for file in ./usr/bin/zelvarin ./usr/bin/zelvarin-cli ./usr/share/applications/ \
  ./usr/share/doc/zelvarin/copyright ./usr/share/doc/zelvarin/changelog.gz \
  ./usr/share/man/man1/zelvarin.1.gz ./usr/share/man/man1/zelvarin-cli.1.gz; do
  [[ $contents == *"$file"* ]] || { echo "package lacks $file" >&2; exit 1; }
done

# The fortified calls need the optimiser: a Debug build has the rest only.
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
optimised=0
[[ $build_type == Release || $build_type == RelWithDebInfo || $build_type == MinSizeRel ]] && optimised=1

# The programs as installed from the package: position-independent, every
# symbol bound at start under a read-only relocation table, the stack
# protector, glibc's checked calls, and no compiler notes.
dpkg-deb --extract "$deb" "$out/root"
for program in zelvarin zelvarin-cli; do
  elf=$out/root/usr/bin/$program
  bad() { echo "/usr/bin/$program: $*" >&2; exit 1; }
  readelf --file-header "$elf" | grep -q 'Type: *DYN' || bad "not a position-independent executable"
  dynamic=$(readelf --dynamic "$elf")
  grep -qE 'FLAGS_1.*PIE' <<<"$dynamic" || bad "no PIE flag"
  grep -qE '\(FLAGS\).*BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || bad "symbols are not bound at start (-z now)"
  readelf --program-headers "$elf" | grep -q GNU_RELRO || bad "no read-only relocations (-z relro)"
  symbols=$(readelf --dyn-syms --wide "$elf")
  grep -q ' __stack_chk_fail' <<<"$symbols" || bad "no stack protector"
  if ((optimised)); then
    grep -qE ' __[a-z_]+_chk(@|$)' <<<"$symbols" || bad "no fortified call (_FORTIFY_SOURCE)"
  fi
  sections=$(readelf --section-headers --wide "$elf")
  grep -qE '\] \.comment |\] \.note ' <<<"$sections" && bad "keeps a .comment or .note section"
done

# lintian finds nothing but what the missing maintainer address causes: the
# Maintainer field and the changelog's trailer. A build without the
# optimiser also has no fortified calls, which lintian tells.
known='^E: zelvarin: malformed-contact Maintainer ZelVarin( developers)?$'
known+='|^W: zelvarin: syntax-error-in-debian-changelog "(badly formatted trailer line|found eof where expected more change data or trailer)" \[usr/share/doc/zelvarin/changelog\.gz:[0-9]+\]$'
((optimised)) || known+='|^I: zelvarin: hardening-no-fortify-functions \[usr/bin/zelvarin(-cli)?\]$'
report=$(lintian --display-level '>=pedantic' --display-experimental --tag-display-limit 0 "$deb" 2>/dev/null || true)
unknown=$(grep -vE "$known" <<<"$report" || true)
[[ -z $unknown ]] || { echo "lintian reports more than the missing address:" >&2; echo "$unknown" >&2; exit 1; }
grep -q 'malformed-contact' <<<"$report" || { echo "lintian did not run: $report" >&2; exit 1; }
