#!/usr/bin/env bash
# Vérifie le paquet Debian de QJK : ce qu'il installe (programmes, entrée de menu, icône à
# chaque taille, type MIME, aide), ses dépendances calculées, l'entrée de menu
# (desktop-file-validate) et le type des fichiers .qjk (update-mime-database sur une copie).
# Usage : tests/packaging/verifie_paquet.sh build/qjk_2.0_amd64.deb
set -euo pipefail
[ $# -eq 1 ] && [ -f "$1" ] || { echo "usage : $0 PAQUET.deb" >&2; exit 2; }
deb=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echecs=0
echec() { echo "ÉCHEC : $*" >&2; echecs=$((echecs + 1)); }

# Ce que le paquet contient.
dpkg-deb -c "$deb" | awk '{print $6}' >"$tmp/contenu"
attendus=(./usr/bin/qjk ./usr/bin/qjk-cli ./usr/share/applications/qjk.desktop
  ./usr/share/mime/packages/qjk.xml ./usr/share/icons/hicolor/scalable/apps/qjk.svg
  ./usr/share/doc/qjk/aide/index.html)
for t in 16 24 32 48 64 128 256; do attendus+=("./usr/share/icons/hicolor/${t}x${t}/apps/qjk.png"); done
for f in "${attendus[@]}"; do
  grep -qxF "$f" "$tmp/contenu" || echec "$f manque dans le paquet"
done

# Les bibliothèques viennent de dpkg-shlibdeps ; le greffon des fenêtres est ajouté à la main.
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6network6 libstdc++6 qt6-qpa-plugins; do
  [[ ",$depends," == *[\ ,]$d[\ ,]* ]] || echec "dépendance $d absente de : $depends"
done

dpkg-deb -x "$deb" "$tmp/racine"
r=$tmp/racine/usr

# Chaque PNG a la taille de son dossier.
for t in 16 24 32 48 64 128 256; do
  png=$r/share/icons/hicolor/${t}x${t}/apps/qjk.png
  [ -f "$png" ] || continue
  file -b "$png" | grep -q "PNG image data, $t x $t," || echec "$png : $(file -b "$png")"
done

# L'entrée de menu : valide, elle lance qjk sur les fichiers reçus, avec une icône du paquet,
# pour le type que le paquet déclare.
bureau=$r/share/applications/qjk.desktop
if [ -f "$bureau" ]; then
  # Ni erreur ni conseil : un conseil signale souvent un menu où l'entrée ne paraîtra pas.
  if ! avis=$(desktop-file-validate "$bureau" 2>&1) || [ -n "$avis" ]; then
    echec "desktop-file-validate : $avis"
  fi
  grep -qx 'Exec=qjk %F' "$bureau" || echec "Exec n'ouvre pas les fichiers reçus (%F)"
  icone=$(sed -n 's/^Icon=//p' "$bureau")
  [ -f "$r/share/icons/hicolor/scalable/apps/$icone.svg" ] || echec "icône « $icone » absente du paquet"
  type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$r/share/mime/packages/qjk.xml" 2>/dev/null)
  [ "$type" = application/x-qjk-carnolet ] || echec "type MIME déclaré : « $type »"
  grep -q "^MimeType=.*$type;" "$bureau" || echec "l'entrée de menu n'ouvre pas le type $type"
fi

# Le type MIME, compilé comme le fera shared-mime-info à l'installation.
if [ -f "$r/share/mime/packages/qjk.xml" ]; then
  mkdir -p "$tmp/mime/packages"
  cp "$r/share/mime/packages/qjk.xml" "$tmp/mime/packages/"
  if XDG_DATA_HOME=$tmp update-mime-database "$tmp/mime" 2>"$tmp/mime.err" && [ ! -s "$tmp/mime.err" ]; then
    grep -q ':application/x-qjk-carnolet:\*\.qjk$' "$tmp/mime/globs2" || echec "*.qjk n'est pas associé au type"
    grep -qx 'application/x-qjk-carnolet:qjk' "$tmp/mime/icons" || echec "le type n'a pas l'icône qjk"
  else
    echec "update-mime-database refuse qjk.xml : $(cat "$tmp/mime.err")"
  fi
fi

# Le programme en ligne de commande tourne une fois dépouillé de ses symboles.
"$r/bin/qjk-cli" --help >/dev/null || echec "qjk-cli --help échoue"

if [ "$echecs" -gt 0 ]; then
  echo "Paquet Debian $deb : $echecs vérification(s) en échec." >&2
  exit 1
fi
echo "Paquet Debian vérifié : $deb"
