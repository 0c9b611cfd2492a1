#!/usr/bin/env bash
# Builds the unit tests for WebAssembly into build-web-tests/ and runs them under node (not the long
# runs). The tests that need fork() or threads are skipped there by name (tests/support/PlatformAbilities.h).
set -euo pipefail
cd "$(dirname "$0")/../.."
export NODE_PATH=/usr/share/nodejs
jobs=${BELOTE_WEB_JOBS:-${BELOTE_JOBS:-6}}
prefix=$(bash tools/web/build-libs.sh | tail -1)
[ -d build/resources/Fonts ] || { echo "Run tools/web/build.sh first (it makes the resources)." >&2; exit 1; }
# -O1: the tests link many binaries, and the optimiser's time is not worth it for them.
emcmake cmake -S . -B build-web-tests -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O1 \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch;--stack-size=4000" \
  -DBELOTE_WEB_PREFIX="$prefix" -DBELOTE_WEB_RESOURCES="$PWD/build/resources" -DBELOTE_WEB_TESTS=ON >/dev/null
cmake --build build-web-tests -j "$jobs"
# One at a time: every process has the same pid there, and the tests' fresh data folders are named by it.
ctest --test-dir build-web-tests --output-on-failure -LE long
