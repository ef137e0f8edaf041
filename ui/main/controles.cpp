/*
 * Builds the small widgets and conversions that windows share: the locale's decimal separator,
 * named push buttons, an edit box placed over a grid cell, and twips turned into pixels.
 */
#include "ui/main/controles.h"

#include <QLineEdit>
#include <QLocale>
#include <QRect>

namespace qjk::ui {

char SeparateurDecimal() {
  const QString p = QLocale().decimalPoint();
  // A locale that gives "." returns '.'; a separator of several characters or one outside ASCII
  // falls back to ','.
  return p.size() == 1 && p.at(0).unicode() < 128 ? static_cast<char>(p.at(0).unicode()) : ',';
}

QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte) {
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(nom);
  return b;
}

QPushButton* BoutonSansEntree(QWidget* parent, const char* nom, const QString& texte) {
  QPushButton* b = Bouton(parent, nom, texte);
  b->setAutoDefault(false);
  return b;
}

void OuvreBoiteSurCase(QLineEdit* boite, const QRect& cellule, const QString& texte) {
  // Makes the box one pixel narrower and shorter than the cell rectangle.
  boite->setGeometry(cellule.adjusted(0, 0, -1, -1));
  boite->setText(texte);
  boite->setCursorPosition(static_cast<int>(texte.size()));
  boite->show();
  boite->raise();
  boite->setFocus();
}

// There are 1440 twips in an inch: 1440 twips at 96 dpi gives 96 px. Adding 0.5 rounds to the
// nearest pixel.
int Pixels(const QWidget* w, int twips) { return static_cast<int>(twips * w->logicalDpiX() / 1440.0 + 0.5); }

}  // namespace qjk::ui
