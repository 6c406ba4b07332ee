#!/usr/bin/env bash
# The mix: integrated loudness (EBU R128) of every clip the build rendered, each category's
# median and range, and how far the music sits under the effects and the voices. Mono clips are
# measured as dual mono, as the game plays them on both speakers. Exits 1 when the music is less
# than 6 LU under either.
#   tools/measure-loudness.sh [BUILD_DIR]     (default build/test, else build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-}
if [[ -z $build ]]; then
  for b in build/test build/release build/rel; do
    [[ -x $b/tools/audio/sz-audiogen ]] && { build=$b; break; }
  done
fi
tool=${build:-build/test}/tools/audio/sz-audiogen
[[ -x $tool ]] || { echo "no build with sz-audiogen: run ./test.sh or ./play.sh --version" >&2; exit 1; }
shopt -s nullglob
clips=("$(dirname "$(dirname "$(dirname "$tool")")")"/assets/audio/*.wav)
[[ ${#clips[@]} -gt 0 ]] || { echo "no clips rendered in $build/assets/audio" >&2; exit 1; }
"$tool" loudness "${clips[@]}"
