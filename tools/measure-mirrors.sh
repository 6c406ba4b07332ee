#!/usr/bin/env bash
# Speed of every character's mirror match headless (--simulate --p1 X --p2 X --matches 4 --seed 1),
# slowest first: game time per wall-clock time as the report prints it ("x real time"), and game
# time per processor second of the whole run, which a busy machine disturbs less.
#   tools/measure-mirrors.sh [CHARACTER...]
# SZ_GAME=PATH measures another build (default: build/rel, then build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
game=${SZ_GAME:-build/rel/smash-zorlins}
[[ -x $game ]] || game=build/release/smash-zorlins
[[ -x $game ]] || { echo "no release build: make one with ./play.sh --version" >&2; exit 1; }
names=("$@")
if [[ ${#names[@]} -eq 0 ]]; then
  names=(ZEPH TAVRO KESSA DROSS VELKO GUMBRO TEEL UZ SOLWICK NESSARA CORVEN DAVO WUFFO TOMLO
    VORLA GORMO ZUBI PELLA SEVRIN ORREK MOREL OSKO GRANDEL DARK_G AZO)
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
TIMEFORMAT='%3U %3S'
echo "character  x real time  x per processor second"
for name in "${names[@]}"; do
  cpu=$({ time "$game" --simulate --p1 "$name" --p2 "$name" --matches 4 --seed 1 --json \
    >"$out" 2>/dev/null; } 2>&1 | tail -1 | awk '{print $1 + $2}')
  real=$(grep -o '"realTimeFactor":[0-9.]*' "$out" | cut -d: -f2)
  frames=$(grep -o '"frames":[0-9]*' "$out" | tail -1 | grep -o '[0-9]*')  # the summary's
  awk -v n="$name" -v r="$real" -v f="$frames" -v c="$cpu" \
    'BEGIN { printf "%-10s %11.0f %23.0f\n", n, r, f / 60 / c }'
done | sort -k2,2n
