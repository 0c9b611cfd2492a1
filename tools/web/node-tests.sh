#!/usr/bin/env bash
# Builds the unit tests for WebAssembly in build-web/, beside the game and from the same compiled
# libraries, and runs them under node (not the long runs). The tests that need fork() or threads are
# skipped there by name (tests/support/PlatformAbilities.h).
set -euo pipefail
cd "$(dirname "$0")/../.."
export NODE_PATH=/usr/share/nodejs
jobs=${BELOTE_WEB_JOBS:-${BELOTE_JOBS:-$(nproc)}}
prefix=$(bash tools/web/build-libs.sh | tail -1)
[ -d build/resources/Fonts ] || { echo "Run tools/web/build.sh first (it makes the resources)." >&2; exit 1; }
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch;--stack-size=4000" \
  -DBELOTE_WEB_PREFIX="$prefix" -DBELOTE_WEB_RESOURCES="$PWD/build/resources" -DBELOTE_WEB_TESTS=ON \
  ${BELOTE_WEB_CMAKE_ARGS:-} >/dev/null
cmake --build build-web -j "$jobs"
# One at a time: every process has the same pid there, and the tests' fresh data folders are named by it.
ctest --test-dir build-web --output-on-failure -LE long
