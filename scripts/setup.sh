#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the planner need and are missing.
set -euo pipefail

packages=(
    g++ make cmake pkg-config clang-format
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    libbenchmark-dev
    clang libclang-rt-14-dev g++-aarch64-linux-gnu
    xvfb xauth xdotool x11-utils imagemagick poppler-utils fonts-dejavu-core
    fonts-noto-mono locales
    libical-dev python3-icalendar python3-vobject python3-radicale vdirsyncer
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

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi

if [ ${#missing[@]} -ne 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The suite also runs in a Turkish locale (make test-look), whose dotted and dotless i catch
# case mappings that only hold in English.
if ! locale -a 2>/dev/null | grep -qi '^tr_TR\.utf-\?8$'; then
    echo "Generating the locale tr_TR.UTF-8"
    "${sudo[@]}" localedef -i tr_TR -f UTF-8 tr_TR.UTF-8
fi
