#!/usr/bin/env bash
# Installs what is missing, builds Morvik and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
exec "${MORVIK_BUILD_DIR:-build}/app/morvik" "$@"
