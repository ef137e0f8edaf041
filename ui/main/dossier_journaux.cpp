// Choosing the journals folder.
#include "ui/main/dossier_journaux.h"

#include <QDir>
#include <QStandardPaths>

namespace qjk::ui {

// Starts at index 1 to skip the program name. Later arguments win: "--dossier A --dossier=B" gives
// B. A "--dossier" given as the last argument is ignored.
QString DossierJournaux(const QStringList& arguments) {
  QString d;
  for (int i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == "--dossier" && i + 1 < arguments.size()) d = arguments[i + 1];
    else if (arguments[i].startsWith("--dossier=")) d = arguments[i].mid(10);
  }
  if (d.isEmpty()) d = qEnvironmentVariable("QJK_DOSSIER");
  if (d.isEmpty()) d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/QJK";
  // A relative folder is resolved against the current directory, and the path is cleaned of "."
  // and "..".
  return QDir::cleanPath(QDir(d).absolutePath());
}

}  // namespace qjk::ui
