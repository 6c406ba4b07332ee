#!/usr/bin/env bash
# Processor instructions of a seeded computer match under valgrind's callgrind: a figure a busy
# machine does not disturb, for comparing two builds of the same play. Prints the total, the
# instructions per physics step and per frame, and the shares of the engine's physics step,
# Box2D's own step, the teleports (b2Body::SetTransform, split by the sync that made them) and the
# ray casts, and the instructions of the game's own functions.
#   tools/measure-instructions.sh [simulate flags...]   (default: --p1 VELKO --p2 VELKO --matches 4
#   --seed 1)
# SZ_GAME=PATH measures another build (default: build/rel, then build/release). Needs valgrind;
# about a minute for the default match.
set -euo pipefail
cd "$(dirname "$0")/.."
game=${SZ_GAME:-build/rel/smash-zorlins}
[[ -x $game ]] || game=build/release/smash-zorlins
[[ -x $game ]] || { echo "no release build: make one with ./play.sh --version" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "needs valgrind (Debian: valgrind)" >&2; exit 1; }
args=("$@")
[[ ${#args[@]} -gt 0 ]] || args=(--p1 VELKO --p2 VELKO --matches 4 --seed 1)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$work/out" "$game" --simulate "${args[@]}" \
  --json >"$work/report.json" 2>/dev/null
callgrind_annotate --inclusive=yes "$work/out" 2>/dev/null >"$work/table"
callgrind_annotate --tree=caller "$work/out" 2>/dev/null >"$work/callers"
callgrind_annotate --threshold=100 "$work/out" 2>/dev/null >"$work/self"
sum() { awk '{ n += $1 } END { print n }'; }
steps=$(grep -o '"physicsSteps":[0-9]*' "$work/report.json" | cut -d: -f2 | sum)
frames=$(grep -o '"frames":[0-9]*,"physicsSteps"' "$work/report.json" | grep -o '[0-9]*' | sum)
# The inclusive count of the first function whose name matches.
count() { grep -m1 -E "$1" "$work/table" | awk '{gsub(",", "", $1); print $1}'; }
total=$(count 'PROGRAM TOTALS')
share() {
  local n
  n=$(count "$1")
  awk -v n="${n:-0}" -v t="$total" -v s="$steps" -v name="$2" \
    'BEGIN { printf "  %-28s %5.1f %%  %8.0f a step\n", name, 100 * n / t, n / s }'
}
echo "instructions: $total for $frames frames, $steps physics steps"
awk -v t="$total" -v s="$steps" -v f="$frames" \
  'BEGIN { printf "  per step %.0f, per frame %.0f\n", t / s, t / f }'
share 'engine::Engine::RunPhysicsStep\(\)' "engine physics step"
share 'b2World::Step\(' "Box2D step"
share 'b2Body::SetTransform\(' "teleports"
# The teleports' callers: the step's own sync, and the sync a hook's ray cast forces before it.
read -r rayIr rayCalls allCalls < <(awk '
  /^ *[0-9,]+ .*< / { c = $0; sub(/.*\(/, "", c); sub(/x\).*/, "", c); gsub(",", "", c)
    calls += c; if ($0 ~ /PrepareRay\(/) { ir = $1; gsub(",", "", ir); rc = c } }
  /\*  .*b2Body::SetTransform\(/ { print ir + 0, rc + 0, calls + 0; exit }
  /^$/ { ir = 0; rc = 0; calls = 0 }' "$work/callers")
awk -v n="$rayIr" -v rc="$rayCalls" -v c="$allCalls" -v t="$total" -v s="$steps" 'BEGIN {
  printf "    %.1f bodies a step, %.1f of them in the sync before a hook'"'"'s ray cast (%.1f %%)\n",
    c / s, rc / s, 100 * n / t }'
share 'engine::PhysicsWorld::Raycast(Any)?\(' "ray casts"
# What the game's code itself runs (its functions' own instructions, engine calls left out).
game=$(awk '/\?\?\?:game::/ { gsub(",", "", $1); n += $1 } END { print n + 0 }' "$work/self")
awk -v n="$game" -v t="$total" -v s="$steps" \
  'BEGIN { printf "  %-28s %5.1f %%  %8.0f a step\n", "game code, own", 100 * n / t, n / s }'
