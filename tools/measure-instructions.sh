#!/usr/bin/env bash
# Processor instructions of a seeded computer match under valgrind's callgrind: a figure a busy
# machine does not disturb, for comparing two builds of the same play. Prints the total, the
# instructions per physics step and per frame, and the shares of the engine's physics step,
# Box2D's own step, the teleports (b2Body::SetTransform) and the ray casts.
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
share 'engine::PhysicsWorld::Raycast(Any)?\(' "ray casts"
