#!/usr/bin/env bash
# Builds the game for the web into build-web/: index.html, belote.js, belote.wasm and belote.data.
# The libraries come from the cache that tools/web/build-libs.sh fills; the resources (art included)
# from the desktop build in build/, which this script brings up to date first.
set -euo pipefail
cd "$(dirname "$0")/../.."
export NODE_PATH=/usr/share/nodejs
jobs=${BELOTE_WEB_JOBS:-${BELOTE_JOBS:-$(nproc)}}

if [ "$(id -u)" -eq 0 ]; then bash tools/setup.sh; bash tools/web/setup.sh; fi
# Its report is shown after it ends (a tee to /dev/stderr would truncate a log that stderr goes to).
libs_report=$(bash tools/web/build-libs.sh)
echo "$libs_report"
prefix=$(tail -1 <<<"$libs_report")

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs" --target belote

t0=$SECONDS
# The unit tests are configured in the same tree (tools/web/node-tests.sh builds them), so the game's
# libraries compile once for both.
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch;--stack-size=4000" \
  -DBELOTE_WEB_PREFIX="$prefix" -DBELOTE_WEB_RESOURCES="$PWD/build/resources" -DBELOTE_WEB_TESTS=ON \
  ${BELOTE_WEB_CMAKE_ARGS:-} >/dev/null
# The resources go into belote.data at link time: a changed resource relinks.
find build/resources -newer build-web/belote.data -print -quit 2>/dev/null | grep -q . && rm -f build-web/belote.js
cmake --build build-web -j "$jobs" --target belote
echo "Web build done in $((SECONDS - t0)) s: build-web/index.html"
