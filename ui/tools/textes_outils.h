// What the calculator windows share: the user's number separators, and multi-line boxes that
// show the tables' tabs and line breaks as a text box does.
#pragma once

#include <QFontMetricsF>
#include <QLocale>
#include <QPlainTextEdit>
#include <QString>
#include <string>

#include "core/tools/nombres_saisis.h"

namespace qjk::ui {

inline Separateurs SeparateursUtilisateur() {
  const QLocale l;
  return {l.decimalPoint().toStdString(), l.groupSeparator().toStdString()};
}

// A read-only table box with its vertical scroll bar, tab stops every eight characters; Tab
// moves on to the next control.
inline QPlainTextEdit* BoiteTableau(QWidget* parent, const char* nom) {
  auto* b = new QPlainTextEdit(parent);
  b->setObjectName(nom);
  b->setReadOnly(true);
  b->setLineWrapMode(QPlainTextEdit::NoWrap);
  b->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  b->setTabChangesFocus(true);
  return b;
}
inline void TabulationsHuitCaracteres(QPlainTextEdit* b) {
  b->setTabStopDistance(8 * QFontMetricsF(b->font()).averageCharWidth());
}

// Core texts end their lines with CR LF; the box holds LF.
inline QString TexteBoite(const std::string& t) { return QString::fromStdString(t).replace("\r\n", "\n"); }

}  // namespace qjk::ui
