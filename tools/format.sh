#!/usr/bin/env bash
# Formats every C++ file in the repository with its .clang-format
# (clang-format 14, the version Debian 12 ships). With --check it changes
# nothing and fails, naming each file, when one is not formatted.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' | while read -r f; do [ -f "$f" ] && echo "$f"; done)
if [ "${1:-}" != "--check" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
# clang-format names each misformatted place as "file:line:col: error: ...".
bad=$(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 32 clang-format --dry-run --Werror 2>&1 |
  sed -nE 's/^([^:]+):[0-9]+:[0-9]+: error:.*/\1/p' | sort -u || true)
if [ -n "$bad" ]; then
  while read -r f; do echo "format: $f is not formatted (bash tools/format.sh formats it)"; done <<<"$bad"
  exit 1
fi
echo "format: ${#files[@]} files formatted"
