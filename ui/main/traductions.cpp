// Qt's French translations from the system's Qt installation.
#include "ui/main/traductions.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qjk::ui {

QTranslator* ChargeTraductions(QApplication& app) {
  // The program's own texts are French whatever the desktop's language: Qt's follow them.
  auto* qt = new QTranslator(&app);
  if (qt->load(QLocale(QLocale::French), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(qt);
    return qt;
  }
  delete qt;
  return nullptr;
}

}  // namespace qjk::ui
