#!/usr/bin/env bash
# Configures and builds into ${BUILD_DIR:-build}. Extra arguments go to cmake's configure step.
# TARGETS names the targets to build (separated by blanks; default: all of them, with every
# test program and benchmark).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build}
launcher=()
# CI starts from an empty cache, where ccache only adds work.
if [ -z "${CI:-}" ] && command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_NOHASHDIR=true CCACHE_BASEDIR="$PWD" CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
fi
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-Release} "${launcher[@]}" "$@" >/dev/null
targets=()
for target in ${TARGETS:-}; do
  targets+=(--target "$target")
done
cmake --build "$BUILD_DIR" "${targets[@]}" -- -j"${JOBS:-$(nproc)}"
