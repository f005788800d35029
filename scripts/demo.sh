#!/usr/bin/env bash
# Sets up, builds and runs the demo: imports the old project in examples/demo into a new
# project database (build/demo/demo.q7p; the host's cable creator makes and completes its
# cables), adds the demo macro to it, imports the schematics-generator macro project
# (build/demo/generator.q7p) and prints the summaries, then
# writes the demo's cable and plug catalogues into a parts database (build/demo/parts.json) and
# lists it.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
# The demo needs q7host only (with the module and the host stand-in it loads); the test programs
# and benchmarks are built by scripts/test.sh.
BUILD_DIR="$BUILD_DIR" TARGETS=q7host bash scripts/build.sh
out="$BUILD_DIR/demo"
rm -rf "$out"
mkdir -p "$out"
"$BUILD_DIR/bin/q7host" --log "$out/host-log.jsonl" import-project examples/demo/DEMO.ZEF --target "$out/demo.q7p" \
  --create-cables
"$BUILD_DIR/bin/q7host" import-macro examples/demo/DEMO.M1 --target "$out/demo.q7p" \
  --macro-file "$out/macros/Motors/STARTER.M1" --macro-dir "$out/macros" --number 12 --type 1
"$BUILD_DIR/bin/q7host" import-project examples/demo/GENERATOR.ZEF --target "$out/generator.q7p"
"$BUILD_DIR/bin/q7host" --parts "$out/parts.json" import-cable-definitions examples/demo/KABEL.KLB \
  import-plug-definitions examples/demo/STECKER.KLS parts list
