#!/usr/bin/env bash
# Configure (une fois) et construit QJK de façon incrémentale dans build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QJK_BUILD_DIR:-$root/build}
if [ ! -f "$build/build.ninja" ] || [ $# -gt 0 ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${QJK_BUILD_TYPE:-RelWithDebInfo} "$@"
fi
cmake --build "$build" --parallel "$(nproc)"
