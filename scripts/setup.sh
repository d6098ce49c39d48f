#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages ZelVarin builds and tests with, when any is
# missing. Quick when they are all present.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-tools-dev qt6-l10n-tools
  libgtest-dev libgmock-dev libcpp-httplib-dev
  libexpat1-dev libxml2-dev zlib1g-dev
  fonts-liberation2 fonts-ipafont-gothic fonts-urw-base35
  xdg-utils
  curl
  gpodder
  espeak-ng lame
  desktop-file-utils appstream dpkg-dev lintian
  clang libclang-rt-dev clang-format clang-tidy
  iproute2
  xvfb x11-utils dbus at-spi2-core python3-pyatspi
  libxcb1-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}" >&2
  sudo=()
  if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
      echo "Not root and no sudo: as root, run apt-get install ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
