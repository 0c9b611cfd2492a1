#!/usr/bin/env bash
# Installs the web toolchain (Debian's emscripten and chromium) and enables Debian source packages,
# from which every library of the web build is made. Safe to re-run; needs root the first time.
set -euo pipefail

packages=(emscripten chromium dpkg-dev node-ws)
src_list=/etc/apt/sources.list.d/belote-debian-src.sources

need_update=0
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
  [ "$(id -u)" -eq 0 ] || { echo "Run as root once to enable Debian source packages." >&2; exit 1; }
  # The same mirrors as the binary packages, for the main and updates suites.
  uris=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
  cat >"$src_list" <<SRC
Types: deb-src
URIs: ${uris:-http://deb.debian.org/debian}
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  need_update=1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ] || [ "$need_update" -eq 1 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}; run this script as root." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  [ ${#missing[@]} -eq 0 ] || apt-get install -y --no-install-recommends "${missing[@]}"
fi
