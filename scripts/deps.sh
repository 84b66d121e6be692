#!/usr/bin/env bash
# Installs the Debian packages the build needs. Sourced or run by the two README commands.
set -euo pipefail

RW_PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  nlohmann-json3-dev libcpp-httplib-dev libssl-dev libcli11-dev
  libsdl2-dev libsdl2-ttf-dev libpng-dev libx11-dev
  fonts-dejavu-core fonts-wqy-zenhei
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  libglib2.0-bin
  gnuplot-nox
)
# The browser build's own packages (emscripten, dpkg-dev; chromium and npm for its test) are installed by
# scripts/web.sh and scripts/web-test.sh, which only they need.

missing=()
for pkg in "${RW_PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    SUDO=sudo
  else
    echo "Ringward needs these Debian packages, which are not installed:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    echo "Run that line (as root), then run this command again." >&2
    exit 1
  fi
else
  SUDO=
fi

echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
