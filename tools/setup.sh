#!/usr/bin/env bash
# Installs every Debian package the game needs to build, run and test. Safe to re-run.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  # engine
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libpng-dev libjpeg-dev
  # data and text
  libpugixml-dev nlohmann-json3-dev libsqlite3-dev libfribidi-dev libutf8proc-dev
  libspdlog-dev libfmt-dev libcli11-dev
  # build-time art: pngquant makes palette pictures, fonttools cuts the fonts to the game's scripts
  librsvg2-dev librsvg2-bin fontconfig pngquant fonttools
  # build-time sound: the synthesised effects are encoded as Ogg Vorbis
  libvorbis-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
  # card, sound and font data
  gnome-cards-data kdegames-card-data-kf5 aisleriot kpat sound-theme-freedesktop
  fonts-dejavu-core fonts-noto-core
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Run this script as root (or with sudo) to install them." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
