#!/usr/bin/env bash
# Builds and runs every test: first the sanitizer build (ASan + UBSan, errors fatal), then the
# normal build, whose CTest summary closes the output. Tests labelled "long" run only when asked for
# (ctest -L long).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=${BELOTE_JOBS:-$(nproc)}  # a shared machine may ask for fewer

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBELOTE_SANITIZE=ON -DBELOTE_BENCHMARKS=OFF
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE long

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" -LE long
