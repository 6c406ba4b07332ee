#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the game with the given flags.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"
sz_install_packages "${SZ_BUILD_PACKAGES[@]}"
sz_build "$SZ_ROOT/build/release" Release -DSZ_BUILD_TESTS=OFF -DSZ_BUILD_BENCH=OFF >/dev/null
exec "$SZ_ROOT/build/release/smash-zorlins" "$@"
