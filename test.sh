#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The tests of what only a desktop shows run on a private X server under a
# window manager.
extra_packages=(xvfb xauth openbox)
source "$here/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
cd "$build_dir"
ctest --output-on-failure -j "$(nproc)" --timeout 300
