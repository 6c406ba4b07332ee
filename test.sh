#!/usr/bin/env bash
# Installs what is missing, checks formatting, builds the test build and runs the whole suite.
# SZ_SANITIZE=1 ./test.sh runs it under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"
sz_install_packages "${SZ_BUILD_PACKAGES[@]}" "${SZ_TEST_PACKAGES[@]}" xvfb

cd "$SZ_ROOT"
"$SZ_ROOT/tools/check-format.sh"
"$SZ_ROOT/tools/check-layers.sh"

dir=$SZ_ROOT/build/test
args=()
if [[ ${SZ_SANITIZE:-0} == 1 ]]; then
  dir=$SZ_ROOT/build/sanitize
  args+=(-DSZ_SANITIZE=ON)
fi
sz_build "$dir" RelWithDebInfo "${args[@]}"
cd "$dir"
ctest --output-on-failure --parallel "${SZ_JOBS:-$(nproc)}" --timeout 600
