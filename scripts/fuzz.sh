#!/usr/bin/env bash
# Builds the libFuzzer entry points with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz and runs each of them (or the ones named) for
# SECONDS (default 600), two at a time, each as one process on its own corpus:
#
#   scripts/fuzz.sh [SECONDS] [NAME...]      e.g. scripts/fuzz.sh 600 Form CableCatalogue
#
# NAME is the entry point without "Fuzz" (Reader, ProjectImport, SymbolFile, Macro, Form,
# Contactor, CableCatalogue, PlugCatalogue). The corpora live in ${FUZZ_CORPUS:-/tmp/fuzz-corpus}/NAME
# and are seeded from examples/demo and tests/fixtures (the entry points that read their
# first byte as a choice get it put before the file); what a fuzzer finds goes to
# ${FUZZ_ARTIFACTS:-/tmp/fuzz-artifacts}/NAME/ and its output to NAME.log beside it. Exits
# non-zero when any entry point found something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
[ $# -gt 0 ] && shift
names=("$@")
[ ${#names[@]} -eq 0 ] && names=(Reader ProjectImport SymbolFile Macro Form Contactor CableCatalogue PlugCatalogue)
corpus=${FUZZ_CORPUS:-/tmp/fuzz-corpus}
artifacts=${FUZZ_ARTIFACTS:-/tmp/fuzz-artifacts}

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is needed (Debian package clang)" >&2
  exit 1
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Release -DZEF_BUILD_FUZZ=ON -DZEF_SANITIZE=ON \
  -DZEF_BUILD_TESTS=OFF -DZEF_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"${JOBS:-3}"

demo=examples/demo
fixtures=tests/fixtures
# seed NAME FILE [BYTE]: copies FILE into the corpus, led by BYTE when given.
seed() {
  local target="$corpus/$1/seed-${3:-x}-$(basename "$2")"
  if [ $# -gt 2 ]; then
    printf "\\x$(printf %02x "$3")" >"$target"
    cat "$2" >>"$target"
  else
    cp "$2" "$target"
  fi
}
for name in "${names[@]}"; do
  mkdir -p "$corpus/$name" "$artifacts/$name"
done
for file in $demo/DEMO.ZEF $demo/GENERATOR.ZEF $demo/DEMOSYM.ASC $demo/DEMO.M1 $demo/DEMOKL.NTK $fixtures/frame/READER1.ASC; do
  seed Reader "$file" 0
  seed Reader "$file" 1
done
for file in $demo/DEMO.ZEF $demo/GENERATOR.ZEF $fixtures/devices/multipart/P.ZEF; do seed ProjectImport "$file"; done
for file in $demo/DEMOSYM.ASC $fixtures/symbols/files/SYMBOLS.ASC; do seed SymbolFile "$file"; done
for kind in 0 1 3 4; do
  for file in $demo/DEMO.M1 $fixtures/macros/TWOMACROS.M1 $fixtures/macros/HEADFIRST.M1; do seed Macro "$file" $kind; done
done
# Form: the first byte modulo 24 chooses the extension (6 "ntk", 19 "exp"), the byte divided
# by 24 the operation (odd: the frame operation).
for choice in 6 54; do seed Form $demo/DEMOKL.NTK $choice; done
for choice in 19 43 91; do seed Form $demo/DEMOFRM.EXP $choice; done
for choice in 0 4 20 132; do seed Contactor $demo/SCHUETZ.DAT $choice; done
for choice in 0 4 130; do seed CableCatalogue $demo/KABEL.KLB $choice; done
for choice in 0 1 129; do seed PlugCatalogue $demo/STECKER.KLS $choice; done

run() {
  local name=$1
  if nice -n "${FUZZ_NICE:-10}" build-fuzz/bin/fuzz_${name}Fuzz -dict=fuzz/zef.dict -max_total_time="$seconds" \
      -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/$name/" \
      "$corpus/$name" >"$artifacts/$name.log" 2>&1; then
    echo "fuzz: $name: $seconds s, no finding"
  else
    echo "fuzz: $name: FINDING, see $artifacts/$name.log and $artifacts/$name/" >&2
    return 1
  fi
}
export -f run
export seconds corpus artifacts
printf '%s\n' "${names[@]}" | xargs -P 2 -I{} bash -c 'run {}'
