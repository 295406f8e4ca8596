#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing) and builds
# with Ninja into $build_dir (build/, or $TORVANE_BUILD_DIR): the targets named
# in $build_targets (run.sh names the game alone), else everything, the tests
# included; and the packages named in $extra_packages. Sourced by run.sh and
# test.sh, which use $build_dir.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(qt6-base-dev qt6-base-private-dev qt6-multimedia-dev gstreamer1.0-plugins-base ninja-build cmake g++
          libgtest-dev libsqlcipher-dev libfluidsynth-dev timgm6mb-soundfont ccache
          ${extra_packages[@]+"${extra_packages[@]}"})
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=$(dirname "$here")
  export CCACHE_NOHASHDIR=1
fi

build_dir=${TORVANE_BUILD_DIR:-$here/build}
cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${TORVANE_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j "$(nproc)" ${build_targets:+--target $build_targets}
