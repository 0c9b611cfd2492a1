#!/usr/bin/env bash
# Builds the web version (tools/web/build.sh) and checks it in headless Chromium (tools/web/check.js).
set -euo pipefail
cd "$(dirname "$0")/../.."
export NODE_PATH=/usr/share/nodejs
bash tools/web/build.sh
node tools/web/check.js
