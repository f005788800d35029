#!/usr/bin/env bash
# Builds the libFuzzer entry points with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz and runs each of them (or the ones named) for
# SECONDS (default 600), two at a time (FUZZ_JOBS at a time), each as one process on its own
# corpus:
#
#   scripts/fuzz.sh [SECONDS] [NAME...]      e.g. scripts/fuzz.sh 600 Form CableCatalogue
#
# NAME is the entry point without "Fuzz" (Reader, ProjectImport, SymbolFile, Macro, Form,
# Contactor, CableCatalogue, PlugCatalogue, OldParameters). The corpora live in
# ${FUZZ_CORPUS:-/tmp/fuzz-corpus}/NAME and are seeded from examples/demo and tests/fixtures
# (the entry points that read their first byte as a choice get it put before the file); each
# entry point may make inputs up to twice its largest seed (at least 4096 bytes; SymbolFile and
# Macro at least 64 KiB), and makes them that long from the start (-len_control=0: libFuzzer's length control would keep the inputs
# near the size of the largest seed for hours, whatever -max_len allows). What a fuzzer
# finds goes to ${FUZZ_ARTIFACTS:-/tmp/fuzz-artifacts}/NAME/ and its output to NAME.log beside
# it. Each entry point runs with a temporary folder of its own, removed when it ends, so that a
# run stopped by a time-out or a crash leaves nothing behind. Exits non-zero when any entry point
# found something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
[ $# -gt 0 ] && shift
names=("$@")
[ ${#names[@]} -eq 0 ] && names=(Reader ProjectImport SymbolFile Macro Form Contactor CableCatalogue PlugCatalogue OldParameters)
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
# fixtures PATTERN...: the files of tests/fixtures whose names match one of the patterns
# (case-insensitive), in a fixed order.
fixtures() {
  local args=() pattern
  for pattern in "$@"; do
    [ ${#args[@]} -gt 0 ] && args+=(-o)
    args+=(-iname "$pattern")
  done
  find "$fixtures" -type f \( "${args[@]}" \) | sort
}
# seed NAME FILE [BYTE]: copies FILE into the corpus, led by BYTE when given.
seed() {
  mkdir -p "$corpus/$1"
  local target="$corpus/$1/seed-${3:-x}-$(echo "$2" | tr / _)"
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
exchangeFiles=($demo/DEMO.ZEF $demo/GENERATOR.ZEF $demo/DEMOSYM.ASC $demo/DEMO.M1 $demo/DEMOKL.NTK
  $(fixtures '*.asc' '*.zef' '*.m1' '*.nt?' '*.exp'))
for file in "${exchangeFiles[@]}"; do
  seed Reader "$file" 0
  seed Reader "$file" 1
done
for file in $demo/DEMO.ZEF $demo/GENERATOR.ZEF $(fixtures '*.zef'); do seed ProjectImport "$file"; done
for file in $demo/DEMOSYM.ASC $(fixtures '*.asc' | grep -v -i -e '/drawn/' -e 'prj_data' -e '/frame/' -e '/host/'); do
  seed SymbolFile "$file"
done
for kind in 0 1 3 4; do
  for file in $demo/DEMO.M1 $(fixtures '*.m1'); do seed Macro "$file" $kind; done
done
# Form: the first byte modulo 24 chooses the extension (0 "nt2", 6 "ntk", 19 "exp"), the byte
# divided by 24 the operation (odd: the frame operation).
for choice in 6 54; do
  for file in $demo/DEMOKL.NTK $(fixtures '*.ntk'); do seed Form "$file" $choice; done
done
for choice in 0 48; do seed Form $demo/DEMOKAB.NT2 $choice; done
for choice in 19 43 91; do seed Form $demo/DEMOFRM.EXP $choice; done
for choice in 0 4 20 132; do
  for file in $demo/SCHUETZ.DAT $(fixtures '*.dat'); do seed Contactor "$file" $choice; done
done
for choice in 0 4 130; do
  for file in $demo/KABEL.KLB $(fixtures '*.klb'); do seed CableCatalogue "$file" $choice; done
done
for choice in 0 1 129; do
  for file in $demo/STECKER.KLS $(fixtures '*.kls'); do seed PlugCatalogue "$file" $choice; done
done
# OldParameters: the first byte modulo 7 chooses the file (0 projekt.v5s, 1 .LGO_, 2 .LGU_,
# 3 .LGP_, 4 PRJ_DATA.ASC, 5 defaultMap.lga, 6 the Summary list of the symbol mapping), the
# byte divided by 7 the form beside defaultMap.lga (0 to 5) or, for the Summary list, a project
# import after it (odd).
mkdir -p "$corpus/OldParameters"
for file in $demo/projekt.v5s $(fixtures 'projekt.v5s'); do seed OldParameters "$file" 0; done
# Every number the project parameters convert by a rule of their own, and the numbers of
# the fuzzer's mapping list, each with a value.
{ printf '\x00'
  echo "1200 4001"
  grep -o '^    [a-zA-Z]*([0-9]\{4\},' zefimport/frame/ZefProjectParamConversionTable.cpp | grep -o '[0-9]*' |
    sort -u | sed 's/$/ 1/'
  seq 2101 2125 | sed 's/$/ -1/'
} | sed 's/$/\r/' >"$corpus/OldParameters/seed-0-every-number"
for file in $(fixtures '*.lg?' '*.lg?_'); do
  for choice in 1 2 3 5 12 19 26 33; do seed OldParameters "$file" $choice; done
done
for file in $demo/PRJ_DATA.ASC $(fixtures 'prj_data.asc'); do seed OldParameters "$file" 4; done
# The Summary list of the symbol tests' settings, one entry a line.
for choice in 6 13; do
  { printf "\\x$(printf %02x $choice)"
    grep -A3 '"COMPANY.ZefImport.SymbolMapping.Summary"' $fixtures/symbols/mapping-settings.json |
      grep -m1 '"defaults"' | sed 's/.*"defaults": \[//; s/\].*//; s/", "/\n/g; s/"//g'
  } >"$corpus/OldParameters/seed-$choice-summary"
done

# The least -max_len of an entry point: 4096 bytes, and 64 KiB for the symbol files and macros,
# whose costs grow with the number of records of one kind in one symbol or macro (connection
# points, graphical boxes), which short inputs cannot hold many of.
leastLength() {
  case $1 in
    SymbolFile | Macro) echo 65536 ;;
    *) echo 4096 ;;
  esac
}

run() {
  local name=$1 largest least tmp status=0
  largest=$(find "$corpus/$name" -type f -name 'seed-*' -printf '%s\n' | sort -n | tail -1)
  largest=$((2 * ${largest:-0}))
  least=$(leastLength "$name")
  [ "$largest" -lt "$least" ] && largest=$least
  tmp=$(mktemp -d "${TMPDIR:-/tmp}/fuzz-$name.XXXXXX")
  if TMPDIR="$tmp" nice -n "${FUZZ_NICE:-10}" build-fuzz/bin/fuzz_${name}Fuzz -dict=fuzz/zef.dict \
      -max_total_time="$seconds" -max_len="$largest" -len_control=0 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$artifacts/$name/" "$corpus/$name" >"$artifacts/$name.log" 2>&1; then
    echo "fuzz: $name: $seconds s, no finding (inputs up to $largest bytes)"
  else
    echo "fuzz: $name: FINDING, see $artifacts/$name.log and $artifacts/$name/" >&2
    status=1
  fi
  rm -rf "$tmp"
  return $status
}
export -f run leastLength
export seconds corpus artifacts
printf '%s\n' "${names[@]}" | xargs -P "${FUZZ_JOBS:-2}" -I{} bash -c 'run {}'
