#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the planner need and are missing.
set -euo pipefail

packages=(
    g++ make cmake pkg-config clang-format
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    libbenchmark-dev
    clang libclang-rt-14-dev g++-aarch64-linux-gnu
    xvfb xauth xdotool x11-utils imagemagick poppler-utils fonts-dejavu-core
    libical-dev python3-icalendar python3-vobject
    cups cups-bsd cups-filters desktop-file-utils appstream dpkg-dev
    debhelper lintian devscripts
    at-spi2-core python3-pyatspi dbus-daemon
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
