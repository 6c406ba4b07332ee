#!/usr/bin/env bash
# Peak resident memory (VmHWM, in MiB) of a windowed computer-versus-computer match: the release
# build plays FRAMES frames (default 900, 15 s) in a 1920x1080 window on a virtual display.
#   tools/measure-memory.sh [FRAMES] [game flags...]
# Needs xvfb-run (Debian: xvfb) and a release build: build/rel (README, "Tests and benchmarks")
# or build/release (./play.sh makes that one). The
# renderer is the game's own choice; SDL_RENDER_DRIVER=opengl or =software forces one. SZ_GAME=PATH
# measures another build of the game (before and after a change).
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-900}
shift || true
game=${SZ_GAME:-build/rel/smash-zorlins}
[[ -x $game ]] || game=build/release/smash-zorlins
[[ -x $game ]] || { echo "no release build: make one with ./play.sh --version" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
flags=(--windowed --size 1920x1080 --data-dir "$data" --seed 3 --scene Battle --pref GameMode=1
  --pref KillGoal=0 --pref IsHooman1=0 --pref IsHooman2=0 --pref WingleOne=0 --pref WingleTwo=3
  --pref Stage=0)
# The first run only makes a save (a fresh profile starts in the tutorial).
"$game" --headless --data-dir "$data" --frames 2 >/dev/null 2>&1 || true
out=$(SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} xvfb-run -a -s "-screen 0 2560x1440x24" \
  /usr/bin/time -f 'peak-kB %M' "$game" "${flags[@]}" --frames "$frames" "$@" 2>&1 >/dev/null)
kb=$(grep -o 'peak-kB [0-9]*' <<<"$out" | awk '{print $2}')
[[ -n $kb ]] || { echo "$out" >&2; exit 1; }
echo "peak resident memory: $((kb / 1024)) MiB"
