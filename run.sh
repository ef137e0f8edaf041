#!/usr/bin/env bash
# Installe ce qui manque, construit QJK puis le lance sur le dossier des carnolets.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
exec "${QJK_BUILD_DIR:-$root/build}/app/qjk" "$@"
