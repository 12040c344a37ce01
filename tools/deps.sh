#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# skipping the ones already present. Run as root (or with sudo).
set -euo pipefail
packages=(cmake g++ ninja-build qt6-base-dev qt6-base-dev-tools libqt6svg6 libgl1-mesa-dev qt6-webengine-dev
          fonts-dejavu-core python3 python3.11-doc poppler-utils
          desktop-file-utils appstream groff-base dpkg-dev
          pkg-config libtidy-dev libhunspell-dev hunspell-en-us tidy)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
