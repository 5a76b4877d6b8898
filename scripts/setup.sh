#!/usr/bin/env bash
# Installs every build, run and test dependency from Debian's packages.
# Idempotent: apt-get update runs only when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools
  libqt5sql5-sqlite qt5-image-formats-plugins qttranslations5-l10n
  libopencv-dev libsodium-dev libzip-dev libbenchmark-dev
  fonts-wqy-microhei fonts-noto-cjk fonts-liberation2 fonts-dejavu-core fonts-noto-core
  xvfb xauth x11-utils imagemagick xdotool openbox poppler-utils python3
  unzip zip sqlite3
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
