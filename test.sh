#!/usr/bin/env bash
# Installe ce qui manque, construit QJK et ses harnais de fuzzing, puis lance tous les tests (ctest).
# Les tests de fenêtres tournent sur la plateforme Qt « offscreen » : pas besoin d'écran.
# Construit enfin le paquet Debian (build/qjk_<version>_<arch>.deb) et vérifie son contenu.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/deps.sh"
fuzzdir=$root/build-fuzz
if [ ! -f "$fuzzdir/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root/fuzz" -B "$fuzzdir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$fuzzdir" --parallel "$(nproc)"
"$root/scripts/build.sh" -DQJK_FUZZ_DIR="$fuzzdir"
export QT_QPA_PLATFORM=offscreen
cd "${QJK_BUILD_DIR:-$root/build}"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
# Le paquet Debian, puis ce qu'il installe.
rm -f qjk_*.deb
cpack -G DEB
"$root/tests/packaging/verifie_paquet.sh" qjk_*.deb
