#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing. Usage: install-deps.sh run|test
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config libboost-dev libboost-regex-dev libsqlite3-dev
          nlohmann-json3-dev qt6-base-dev libxcb1-dev libxcb-xfixes0-dev libx11-dev fonts-liberation2 fonts-wqy-microhei)
if [ "${1:-run}" = test ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xclip xsel trayer openbox fluxbox icewm wmctrl xdotool x11-apps dbus-daemon dbus-bin
                sqlite3 x11-utils desktop-file-utils libxcb-randr0-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
echo "installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
