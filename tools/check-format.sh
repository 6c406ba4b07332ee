#!/usr/bin/env bash
# Fails when any C++ source differs from .clang-format (clang-format 14).
set -euo pipefail
cd "$(dirname "$0")/.."
fmt=$(command -v clang-format-14 || command -v clang-format)
mapfile -t files < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h' 2>/dev/null \
  || find engine game app tests bench tools -name '*.cpp' -o -name '*.h')
[[ ${#files[@]} -eq 0 ]] && exit 0
"$fmt" --dry-run --Werror "${files[@]}" || {
  echo "Formatting differs from .clang-format; run: $fmt -i <files>" >&2
  exit 1
}
