// qjk: the desktop program. Start-up window, then the main window on the journals folder; the
// journals named on the command line open in it, without the start-up window. One QJK runs per account: a second launch
// hands its journals to the running one and stops, so that two programs never write the same
// files.
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QIcon>
#include <memory>

#include "core/main/espace.h"
#include "core/main/exemple.h"
#include "ui/main/commandes.h"
#include "ui/main/dialogues.h"
#include "ui/main/dossier_journaux.h"
#include "ui/main/frm_main.h"
#include "ui/main/frm_splash.h"
#include "ui/main/instance_unique.h"
#include "ui/main/traductions.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("QJK");
  QApplication::setOrganizationName("QJK");
  QApplication::setApplicationVersion(qjk::ui::VersionQJK);
  QApplication::setDesktopFileName("qjk");  // the task bar finds the installed entry and its icon
  QIcon icone;
  for (int taille : {16, 24, 32, 48, 64, 128, 256})
    icone.addFile(QString(":/icones/qjk-%1.png").arg(taille), QSize(taille, taille));
  QApplication::setWindowIcon(icone);
  qjk::ui::ChargeTraductions(app);

  const QStringList fichiers = qjk::ui::FichiersLigneCommande(QApplication::arguments(), QDir::currentPath());
  qjk::ui::InstanceUnique instance(qjk::ui::InstanceUnique::CheminSocketUtilisateur());
  if (instance.envoieAuPremier(fichiers)) return 0;
  if (instance.etat() == qjk::ui::InstanceUnique::Etat::PremierMuet) {
    qjk::ui::dialogues().Erreur(nullptr, "QJK",
                                "QJK est déjà ouvert sur ce compte mais ne répond pas : fermez-le, puis relancez QJK.");
    return 1;
  }
  QStringList recus;  // handed over while the start-up window shows
  auto enAttente =
      QObject::connect(&instance, &qjk::ui::InstanceUnique::cheminsRecus, [&recus](const QStringList& c) { recus << c; });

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

  // Journals named on the command line (a double-click in the file manager) say what to do:
  // the start-up window's question would only stand in the way.
  qjk::ui::Demarrage demarrage = qjk::ui::Demarrage::Aucun;
  if (fichiers.isEmpty()) {
    qjk::ui::FrmSplash splash;
    if (splash.exec() != QDialog::Accepted) return 0;
    demarrage = splash.choix();
  }

  auto espace = std::make_unique<qjk::Espace>();
  qjk::ui::FrmMain principal(*espace, dossier);
  principal.showMaximized();
  principal.Demarre(demarrage);
  QObject::disconnect(enAttente);
  for (const QString& f : fichiers + recus) qjk::ui::OuvreFichierCarnolet(principal, f);
  QObject::connect(&instance, &qjk::ui::InstanceUnique::cheminsRecus, &principal, [&principal](const QStringList& c) {
    principal.raise();
    principal.activateWindow();
    for (const QString& f : c) qjk::ui::OuvreFichierCarnolet(principal, f);
  });
  return QApplication::exec();
}
