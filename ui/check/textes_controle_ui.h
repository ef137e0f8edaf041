// What the checking windows share: the user's decimal separator, core statements shown in a box,
// and buttons that Enter does not press unless they are the default.
#pragma once

#include <QLocale>
#include <QPushButton>
#include <QString>
#include <string>

#include "ui/main/polices.h"  // PoliceFixe

namespace qjk::ui {

inline char SeparateurUtilisateur() {
  const QString p = QLocale().decimalPoint();
  return p.size() == 1 && p.at(0).unicode() < 128 ? static_cast<char>(p.at(0).unicode()) : ',';
}

// Core texts end their lines with CR LF; the boxes hold LF.
inline QString TexteEcran(const std::string& t) { return QString::fromStdString(t).replace("\r\n", "\n"); }

inline QPushButton* BoutonControle(QWidget* parent, const char* nom, const QString& texte) {
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(nom);
  b->setAutoDefault(false);
  return b;
}

}  // namespace qjk::ui
