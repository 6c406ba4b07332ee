#!/usr/bin/env bash
# Drawing time per frame (median, p99), peak resident memory and processor time of a real windowed
# computer-versus-computer match: the release build plays FRAMES frames (default 1800, 30 s) in a
# 1920x1080 window on a virtual display, paced as the game paces itself.
#   tools/measure-frame.sh [FRAMES] [game flags...]
# Needs xvfb-run (Debian: xvfb), /usr/bin/time (Debian: time) and a release build: build/rel
# (README, "Tests and benchmarks") or build/release (./play.sh makes that one). The renderer is
# the game's own choice; SDL_RENDER_DRIVER=opengl or =software forces one. SZ_GAME=PATH measures
# another build of the game (before and after a change). A game that can write a frame log also
# names what the main thread did in the frames over 8.3 ms (half a frame at 60 Hz); the log stays
# in SZ_FRAME_LOG when that is set.
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-1800}
shift || true
game=${SZ_GAME:-build/rel/smash-zorlins}
[[ -x $game ]] || game=build/release/smash-zorlins
[[ -x $game ]] || { echo "no release build: make one with ./play.sh --version" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "needs xvfb-run: apt-get install xvfb" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "needs /usr/bin/time: apt-get install time" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
flags=(--windowed --size 1920x1080 --data-dir "$data" --seed 3 --scene Battle --pref GameMode=1
  --pref KillGoal=0 --pref IsHooman1=0 --pref IsHooman2=0 --pref WingleOne=0 --pref WingleTwo=3
  --pref Stage=0 --frame-stats)
# The first run only makes a save (a fresh profile starts in the tutorial).
"$game" --headless --data-dir "$data" --frames 2 >/dev/null 2>&1 || true
log=${SZ_FRAME_LOG:-$data/frames.csv}
help=$("$game" --help 2>/dev/null || true)
if [[ $help == *--frame-log* ]]; then flags+=(--frame-log "$log"); else log=; fi
out=$(SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} xvfb-run -a -s "-screen 0 1920x1080x24" \
  /usr/bin/time -f 'peak-kB %M cpu-s %U %S' "$game" "${flags[@]}" --frames "$frames" "$@" 2>&1)
draw=$(grep -o 'draw ms per frame:.*' <<<"$out" || true)
kb=$(grep -o 'peak-kB [0-9]*' <<<"$out" | awk '{print $2}')
cpu=$(grep -o 'cpu-s [0-9.]* [0-9.]*' <<<"$out" | awk '{printf "%.1f", $2 + $3}')
[[ -n $draw && -n $kb ]] || { echo "$out" >&2; exit 1; }
echo "$draw"
echo "peak resident memory: $((kb / 1024)) MiB"
echo "processor time: $cpu s for $frames frames"
# The frames after the first 120 (which open the match, as in the figures above) without the
# present: the display server copying the window in.
[[ -n $log && -s $log ]] && awk -F, '
  NR == 1 { for (i = 1; i <= NF; ++i) col[$i] = i; next }
  NR > 121 { print $col["draw_ms"] - $col["present_ms"] }' "$log" | sort -n | awk '
  { ms[NR] = $1 }
  END { if (NR) printf "draw ms per frame without the present: median %.2f p99 %.2f\n",
    ms[int(0.5 * (NR - 1)) + 1], ms[int(0.99 * (NR - 1)) + 1] }'
# Each slow frame goes to what took most of it: a kind of main-thread work, or waiting while the
# system ran something else (wall time beyond the main thread's processor time, with involuntary
# switches). The first 120 frames open the match and are left out, as in the figures above.
[[ -n $log && -s $log ]] && awk -F, '
  NR == 1 { for (i = 1; i <= NF; ++i) col[$i] = i; next }
  NR <= 121 || $col["draw_ms"] <= 8.3 { next }
  {
    slow++; best = "other"; most = 1.0
    n = split("raster take_in tint text_line helper_wait present", kinds, " ")
    for (k = 1; k <= n; ++k) if ($col[kinds[k] "_ms"] > most) { most = $col[kinds[k] "_ms"]; best = kinds[k] }
    waited = $col["draw_ms"] - $col["thread_ms"]
    if ($col["switches"] > 0 && waited > most) best = "descheduled"
    cause[best]++
  }
  END {
    line = sprintf("frames over 8.3 ms: %d", slow)
    for (c in cause) line = line sprintf(", %s %d", c, cause[c])
    print line
  }' "$log"
exit 0
