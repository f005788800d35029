#!/usr/bin/env bash
# Formats the C++ sources by .clang-format; with --check, changes nothing and fails naming every
# file whose formatting differs.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "format: clang-format is not installed (bash scripts/setup.sh)" >&2; exit 1; }
mapfile -t files < <(git ls-files -- zefimport host platform tests bench fuzz | grep -E '\.(cpp|h)$')
if [ "${1:-}" = "--check" ]; then
  # Several files at a time, one process per core; the names of those whose formatting differs,
  # in the order of the file list.
  differ=$(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 16 sh -c '
    for f; do clang-format --style=file "$f" | cmp -s - "$f" || echo "$f"; done' format-check | LC_ALL=C sort)
  if [ -n "$differ" ]; then
    while IFS= read -r f; do
      echo "format: $f is not formatted (bash scripts/format.sh)" >&2
    done <<<"$differ"
    exit 1
  fi
  echo "format: ${#files[@]} files formatted"
  exit 0
fi
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 20 clang-format --style=file -i
