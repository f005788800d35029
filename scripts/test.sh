#!/usr/bin/env bash
# Sets up, builds and runs every test, and checks the formatting of the sources.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh "$@"
bash scripts/format.sh --check
ctest --test-dir "${BUILD_DIR:-build}" -j"$(nproc)" --output-on-failure
