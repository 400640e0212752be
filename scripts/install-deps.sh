#!/usr/bin/env bash
# Installs, with apt-get, the Debian 12 packages the build and the tests need,
# skipping the ones already present.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils
  libgtest-dev
  libcups2-dev poppler-utils
  libxlsxwriter-dev python3-openpyxl
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Instalando pacotes: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
