#!/usr/bin/env bash
# What a player downloads: the stripped executable and the built resources, zipped at the strongest
# setting, with each part's zipped share. Usage: tools/package-size.sh [build-folder]
set -euo pipefail
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/belote"
strip -o "$work/belote/belote" "$build/belote"
cp -r "$build/resources" "$work/belote/resources"
(cd "$work" && zip -qr9 package.zip belote)
zipped=$(stat -c %s "$work/package.zip")
printf "package (executable + resources, zipped): %.2f MB (%d bytes)\n" "$(echo "$zipped / 1000000" | bc -l)" "$zipped"
# Each part's share, from the zip's own listing of compressed sizes.
unzip -v "$work/package.zip" | awk '
  $8 ~ /^belote\// && $1 ~ /^[0-9]+$/ {
    n = split($8, parts, "/"); key = (n <= 2) ? parts[2] : parts[2] "/" parts[3];
    if (parts[3] == "Art" && n > 4) key = key "/" parts[4];
    size[key] += $3
  }
  END { for (k in size) if (size[k] > 0) printf "  %-30s %8.2f MB\n", k, size[k] / 1000000 }' | sort -k2 -n -r
