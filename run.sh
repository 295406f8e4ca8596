#!/usr/bin/env bash
# Installs what is missing, builds and starts Torvane.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# A player needs the game, not the test programs.
build_targets=torvane
source "$here/scripts/setup.sh"
exec "$build_dir/torvane" "$@"
