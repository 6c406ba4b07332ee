#!/usr/bin/env bash
# Shared set-up for play.sh and test.sh: installs missing Debian packages, then configures and
# builds one build tree. Sourced, not run.

SZ_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

SZ_BUILD_PACKAGES=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev libbox2d-dev
  fonts-dejavu-core fonts-cherrybomb espeak-ng)
SZ_TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev clang-format-14 desktop-file-utils appstream
  time)

sz_missing_packages() {
  local pkg missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' \
      || missing+=("$pkg")
  done
  echo "${missing[@]}"
}

sz_install_packages() {
  local missing
  missing=$(sz_missing_packages "$@")
  [[ -z $missing ]] && return 0
  local sudo=()
  if [[ $(id -u) -ne 0 ]]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "Smash Zorlins needs these Debian packages; install them as root: apt-get install $missing" >&2
      exit 1
    fi
  fi
  echo "Installing: $missing"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq || true
  # shellcheck disable=SC2086
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends $missing >/dev/null \
    || { echo "apt-get could not install: $missing" >&2; exit 1; }
}

# sz_build DIR BUILD_TYPE [extra cmake args...]
sz_build() {
  local dir=$1 type=$2
  shift 2
  if [[ ! -f $dir/build.ninja ]]; then
    cmake -S "$SZ_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null || exit 1
  fi
  cmake --build "$dir" --parallel "${SZ_JOBS:-$(nproc)}" || exit 1
}
