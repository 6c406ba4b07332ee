#!/usr/bin/env bash
# Speed of every character's mirror match headless (game time per wall time, the simulation
# report's "x real time"), slowest first.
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
for name in "${names[@]}"; do
  line=$("$game" --simulate --p1 "$name" --p2 "$name" --matches 4 --seed 1 | grep 'x real time')
  speed=$(grep -o '[0-9]*x real time' <<<"$line" | grep -o '^[0-9]*')
  printf '%s %s\n' "$speed" "$name"
done | sort -n | awk '{printf "%-8s %6dx real time\n", $2, $1}'
