#!/usr/bin/env bash
# Installs what the build needs from Debian's packages (only what is missing) and
# configures the build in ./build. Run as root on Debian 12.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libgl-dev
          libxcb1-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation xvfb xauth
          openbox metacity xfwm4 dbus-daemon icewm fluxbox xdotool x11-utils xclip
          desktop-file-utils)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

build_dir=${1:-build}
shift || true
cmake -S . -B "$build_dir" -G Ninja "$@"
