// qjk: the desktop program. Start-up window, then the main window on the journals folder.
#include <QApplication>
#include <QDate>
#include <QDir>
#include <memory>

#include "core/main/exemple.h"
#include "core/main/espace.h"
#include "ui/main/dialogues.h"
#include "ui/main/dossier_journaux.h"
#include "ui/main/frm_main.h"
#include "ui/main/frm_splash.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("QJK");
  QApplication::setOrganizationName("QJK");
  QApplication::setApplicationVersion(qjk::ui::VersionQJK);

  const QString dossier = qjk::ui::DossierJournaux(QApplication::arguments());
  const bool premierDemarrage = !QDir(dossier).exists();
  if (!QDir().mkpath(dossier)) {
    qjk::ui::dialogues().Erreur(nullptr, "QJK", "Impossible de créer le dossier des carnolets : " + dossier);
    return 1;
  }
  if (premierDemarrage) {
    // A newcomer finds a living journal to open.
    auto exemple = std::make_unique<qjk::Compta>();
    if (auto e = qjk::CreeExemple(*exemple, dossier.toStdString(), QDate::currentDate().year()))
      qjk::ui::dialogues().Erreur(nullptr, "QJK", QString::fromStdString(*e));
  }

  qjk::ui::FrmSplash splash;
  if (splash.exec() != QDialog::Accepted) return 0;

  auto espace = std::make_unique<qjk::Espace>();
  qjk::ui::FrmMain principal(*espace, dossier);
  principal.showMaximized();
  principal.Demarre(splash.choix());
  return QApplication::exec();
}
