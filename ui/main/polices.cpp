// Choosing a fixed-pitch font that really is one.
#include "ui/main/polices.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace qjk::ui {

QFont PoliceFixe(double taillePoints) {
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  // Some platforms answer a family that resolves to a proportional font.
  if (!QFontInfo(f).fixedPitch()) {
    for (const char* famille : {"DejaVu Sans Mono", "Liberation Mono", "Nimbus Mono PS", "Monospace", "Courier"}) {
      QFont essai(famille);
      essai.setStyleHint(QFont::TypeWriter);
      essai.setFixedPitch(true);
      if (QFontInfo(essai).fixedPitch()) {
        f = essai;
        break;
      }
    }
  }
  if (taillePoints > 0) f.setPointSizeF(taillePoints);
  return f;
}

}  // namespace qjk::ui
