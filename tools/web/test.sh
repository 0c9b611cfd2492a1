#!/usr/bin/env bash
# Builds the web version (tools/web/build.sh), runs the unit tests built for WebAssembly under node
# (tools/web/node-tests.sh) and checks the game in headless Chromium (tools/web/check.js).
set -euo pipefail
cd "$(dirname "$0")/../.."
export NODE_PATH=/usr/share/nodejs
bash tools/web/build.sh
bash tools/web/node-tests.sh
node tools/web/check.js
