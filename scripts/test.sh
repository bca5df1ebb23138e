#!/usr/bin/env bash
# Installs what is missing, builds Morvik with warnings as errors and runs every
# test headless, the end-to-end print test through a private CUPS queue included.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# Every outside program the tests call is there before the long build starts.
scripts/check-tools.sh
MORVIK_BUILD_DIR=${MORVIK_BUILD_DIR:-build} scripts/build.sh -DMORVIK_WERROR=ON
build_dir=${MORVIK_BUILD_DIR:-build}

export QT_QPA_PLATFORM=offscreen
if [[ -x scripts/start-cups.sh ]]; then
  # Sets MORVIK_CUPS_QUEUE and MORVIK_CUPS_OUTPUT for the print tests.
  eval "$(scripts/start-cups.sh)"
fi

ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" --timeout 600
