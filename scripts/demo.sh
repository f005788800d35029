#!/usr/bin/env bash
# Sets up, builds and runs the demo: imports the old project in examples/demo into a new
# project database (build/demo/demo.q7p) and prints its summary.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
BUILD_DIR="$BUILD_DIR" bash scripts/build.sh
out="$BUILD_DIR/demo"
rm -rf "$out"
mkdir -p "$out"
"$BUILD_DIR/bin/q7host" --log "$out/host-log.jsonl" import-project examples/demo/DEMO.ZEF --target "$out/demo.q7p"
