#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need, and those named as
# arguments (`make fuzz` names its compiler and runtimes), skipping those that are already there.
# Uses apt-get directly as root and sudo otherwise.
set -euo pipefail

packages=(
  g++ cmake ninja-build make pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev libx11-dev
  hershey-fonts-data fonts-liberation2 fontconfig locales-all
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick openbox
  desktop-file-utils appstream dpkg-dev file
  librsvg2-bin zlib1g-dev libexpat1-dev clang-format
  libpolyclipping-dev libgeos-dev
  "$@"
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
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "Missing packages (${missing[*]}) and no root rights or sudo to install them." >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
