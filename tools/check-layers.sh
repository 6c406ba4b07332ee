#!/usr/bin/env bash
# Fails when a layer reaches past the one below it: game/ includes SDL or Box2D (directly or
# through an engine header), or engine/ includes game/.
set -euo pipefail
cd "$(dirname "$0")/.."
bad=0
if grep -rnE '#include\s*[<"](game/)' engine; then
  echo "engine/ must not include game/" >&2
  bad=1
fi
# Engine headers that pull in a library's header may not be included from game/.
mapfile -t leaky < <(grep -rlE '#include\s*[<"](SDL|box2d/)' engine --include='*.h' | sort)
if grep -rnE '#include\s*[<"](SDL|box2d/)' game; then
  echo "game/ must not include SDL or Box2D headers" >&2
  bad=1
fi
for h in "${leaky[@]}"; do
  if grep -rnF "#include \"$h\"" game; then
    echo "game/ includes $h, which pulls in SDL or Box2D" >&2
    bad=1
  fi
done
exit $bad
