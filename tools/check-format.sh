#!/usr/bin/env bash
# Fails when any C++ source differs from .clang-format (clang-format 14).
set -euo pipefail
cd "$(dirname "$0")/.."
fmt=$(command -v clang-format-14 || command -v clang-format)
files=()
while IFS= read -r f; do
  [[ -f $f ]] && files+=("$f")
done < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h' '*.c' 2>/dev/null)
[[ ${#files[@]} -eq 0 ]] && exit 0
"$fmt" --dry-run --Werror "${files[@]}" || {
  echo "Formatting differs from .clang-format; run: $fmt -i <files>" >&2
  exit 1
}
