#!/usr/bin/env bash
# Formats the C++ sources by .clang-format; with --check, changes nothing and fails naming every
# file whose formatting differs.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "format: clang-format is not installed (bash scripts/setup.sh)" >&2; exit 1; }
mapfile -t files < <(git ls-files -- zefimport host platform tests bench fuzz | grep -E '\.(cpp|h)$')
if [ "${1:-}" = "--check" ]; then
  bad=0
  for f in "${files[@]}"; do
    if ! clang-format --style=file "$f" | cmp -s - "$f"; then
      echo "format: $f is not formatted (bash scripts/format.sh)" >&2
      bad=1
    fi
  done
  [ $bad -eq 0 ] && echo "format: ${#files[@]} files formatted"
  exit $bad
fi
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 20 clang-format --style=file -i
