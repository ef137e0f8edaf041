#!/usr/bin/env bash
# Redessine les PNG de l'icône à partir de qjk.svg, le dessin de référence (rsvg-convert, du
# paquet Debian librsvg2-bin). À relancer après toute retouche de qjk.svg, puis committer les PNG.
set -euo pipefail
cd "$(dirname "$0")"
for t in 16 24 32 48 64 128 256; do
  rsvg-convert --width "$t" --height "$t" qjk.svg --output "qjk-$t.png"
done
