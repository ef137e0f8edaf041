// Rename, delete, backup and restore of journals through the main window, with the folder
// window driven as a user would.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <set>

#include "core/workspace/fichiers.h"
#include "tests/ui/support/fenetre_principale.h"
#include "tests/ui/support/pilote_dialogue.h"
#include "ui/files/frm_repert.h"
#include "ui/ledger/frm_tableau.h"

namespace qjk::ui {
namespace {

namespace fs = std::filesystem;

std::set<std::string> Noms(const fs::path& d) {
  std::set<std::string> s;
  for (const auto& e : fs::directory_iterator(d)) s.insert(e.path().filename().string());
  return s;
}

// Adds helpers for the folder window to the main-window fixture.
class CommandesFichiersCarnolets : public test::FenetrePrincipale {
 protected:
  // Runs lance, which opens the folder window, and drives it with f while it is open.
  bool AvecRepert(const std::function<void()>& lance, const std::function<void(FrmRepert&)>& f) {
    return test::AvecDialogue<FrmRepert>(lance, f);
  }
  // Clears the field first so the path is not appended to earlier text. The tests rely on Return
  // to submit the typed folder.
  static void Tape(FrmRepert& r, const fs::path& p) {
    auto* texte = r.findChild<QLineEdit*>("Text1");
    texte->clear();
    QTest::keyClicks(texte, Q(p));
    QTest::keyClick(texte, Qt::Key_Return);
  }
};

TEST_F(CommandesFichiersCarnolets, RenommerSesRefusPuisTousLesFichiers) {
  const auto cab = Journal("Cab");
  Journal("Autre");
  test::DossierTemporaire ailleurs;
  // A journal file outside the journals folder; its content plays no part in the refusal.
  test::EcritTout(ailleurs / "Loin.qjk", "");

  // A journal of another folder is not this command's.
  dialogues->Repond(Q(ailleurs / "Loin.qjk"));
  Declenche(Commande::mnurenommercompta);
  EXPECT_EQ(dialogues->textes().last(), "Choisir une compta du dossier des comptabilités : " + Q(dossier.chemin()));
  EXPECT_TRUE(fs::exists(ailleurs / "Loin.qjk"));

  ASSERT_EQ(Ouvre(cab), 0);
  // Journal returns the path without extension, so the file chosen in the dialog is built by
  // appending .qjk.
  dialogues->Repond(Q(cab) + ".qjk");
  Declenche(Commande::mnurenommercompta);
  EXPECT_EQ(dialogues->textes().last(), "Compta déjà ouverte, fermez cette compta pour la renommer");
  // Closing the sub-window closes the journal, after which renaming it is no longer refused.
  fenetre->fenetre(0)->parentWidget()->close();
  ASSERT_EQ(Ouvertes(), 0);

  // A taken name, one leaving the folder and the template's name are asked again.
  std::set<std::string> attendus;
  // Builds the expected folder after the rename. Each file whose name starts with "Cab." becomes
  // Cabinet with its extension in lower case, and the other files are unchanged; for example,
  // Cab.qjk becomes Cabinet.qjk.
  for (const std::string& n : Noms(dossier.chemin())) {
    // Takes the last four characters, meaning the dot and a three-letter extension.
    std::string ext = n.substr(n.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    attendus.insert(n.starts_with("Cab.") ? "Cabinet" + ext : n);
  }
  // Checks that the rename covers the journal's .zjk file and not only its .qjk file.
  ASSERT_TRUE(attendus.contains("Cabinet.zjk"));
  const auto debut = dialogues->textes().size();
  // The upper-case extension is still accepted as the journal to rename. The four names that
  // follow answer the repeated prompt in turn, and the last is accepted once its surrounding
  // spaces are removed.
  dialogues->Repond(Q(cab) + ".QJK");
  for (const char* r : {"Autre", "../Dehors", "structure", " Cabinet "}) dialogues->Repond(r);
  Declenche(Commande::mnurenommercompta);
  const QString invite = "Donner le nouveau nom (sans extension, sans chemin)\nExemple: 'Année 2000'";
  EXPECT_EQ(dialogues->textes().mid(debut),
            (QStringList{"Vous allez renommer une comptabilité, c'est à dire changer son nom\n Pour cela il faut "
                         "selectionner une compta puis donner le nouveau nom.",
                         "Choisir la compta à renommer puis cliquer sur 'Ouvrir'", invite,
                         "Une compta existe déjà avec ce nom", invite, "Nom non valide, redonner un nom", invite,
                         "Ne pas utiliser le nom 'structure'", invite, "Renommage terminé!"}));
  // The name prompt offers the journal's current name as its default.
  EXPECT_EQ(dialogues->questions()[debut + 2].defaut, "Cab");
  EXPECT_EQ(Noms(dossier.chemin()), attendus);
}

TEST_F(CommandesFichiersCarnolets, EffacerApresDeuxQuestions) {
  const auto cab = Journal("Cab");
  Journal("Cabinet");
  const auto debut = dialogues->textes().size();
  // This first attempt answers yes to the first confirmation and no to the second, which must
  // leave the file in place.
  dialogues->Repond(Q(cab) + ".qjk");
  dialogues->Repond("oui");
  dialogues->Repond("non");
  Declenche(Commande::mnuEffacerCompta);
  EXPECT_TRUE(FichierJournalExiste(cab, ".qjk"));

  dialogues->Repond(Q(cab) + ".qjk");
  dialogues->Repond("oui");
  dialogues->Repond("oui");
  Declenche(Commande::mnuEffacerCompta);
  // The refused attempt produced four texts, skipped here; this attempt adds the final message.
  EXPECT_EQ(dialogues->textes().mid(debut + 4),
            (QStringList{"Vous allez effacer une comptabilité, il faut selectionner la compta à effacer. OK?",
                         "Choisir la compta à effacer, puis cliquer sur 'Ouvrir'", "Voulez-vous vraiment effacer Cab",
                         "Etes-vous vraiment sur de vouloir effacer totalement Cab", "Effacement terminé!"}));
  // Only the Cabinet journal remains. The files of Cab are removed without touching Cabinet, whose
  // name also begins with Cab.
  for (const auto& n : Noms(dossier.chemin())) EXPECT_TRUE(n.starts_with("Cabinet.")) << n;
}

TEST_F(CommandesFichiersCarnolets, SauvegardePuisRestaurationDansUnDossierVide) {
  const auto cab = Journal("Cab");
  Journal("Autre");
  // A file that is not a journal, which the backup must leave out.
  test::EcritTout(dossier / "notes.txt", "pas un carnolet");
  test::DossierTemporaire sauvegarde;

  // The journals folder itself is no backup.
  dialogues->Repond("oui");
  // The toolbar button opens the same folder window as the backup command. Choosing the journals
  // folder itself is refused.
  EXPECT_TRUE(AvecRepert([&] { QTest::mouseClick(fenetre->findChild<QToolButton*>("Btsauvegarde"), Qt::LeftButton); },
                         [&](FrmRepert& r) {
                           EXPECT_EQ(r.findChild<QLabel*>("Label1")->text(),
                                     "Répertoire de destination de la sauvegarde de toutes les comptabilités:");
                           EXPECT_FALSE(r.findChild<QPushButton*>("Command2")->isVisibleTo(&r));  // no Config.qjx yet
                           Tape(r, dossier.chemin());
                         }));
  EXPECT_EQ(dialogues->textes().last(), "Le répertoire choisi est celui des comptabilités : choisir un autre répertoire.");

  // The folder chosen last time is offered by the second button.
  dialogues->Repond("oui");
  EXPECT_TRUE(AvecRepert([&] { Declenche(Commande::mnucopiertout); }, [&](FrmRepert& r) {
    Tape(r, sauvegarde.chemin());
  }));
  EXPECT_EQ(dialogues->textes().last(), "Sauvegarde effectuée.");
  // The chosen folder is remembered as one path ending in CRLF.
  EXPECT_EQ(test::LitTout(dossier / "Config.qjx"), sauvegarde.chemin().string() + "\r\n");
  std::set<std::string> carnolets = Noms(dossier.chemin());
  carnolets.erase("notes.txt");
  carnolets.erase("Config.qjx");
  // The backup holds every file of the journals folder except the non-journal file and Config.qjx.
  EXPECT_EQ(Noms(sauvegarde.chemin()), carnolets);

  // Restore: the open journal with unsaved work is asked about first.
  ASSERT_EQ(Ouvre(cab), 0);
  // Flags unsaved work so that the restore asks whether to save before closing the journal.
  espace->compta(0).Modifs.LignesModifiees = true;
  for (const char* r : {"oui", "oui", "oui", "non"}) dialogues->Repond(r);
  // Empties the journals folder, which also removes Config.qjx, so the restore must recreate
  // everything.
  fs::remove_all(dossier.chemin());
  fs::create_directory(dossier.chemin());
  EXPECT_TRUE(AvecRepert([&] { Declenche(Commande::mnurestaure); }, [&](FrmRepert& r) {
    EXPECT_EQ(r.findChild<QPushButton*>("Command1")->text(), "Restaurer à partir de ce répertoire");
    // Hidden because Config.qjx was removed along with the rest of the folder.
    EXPECT_FALSE(r.findChild<QPushButton*>("Command2")->isVisibleTo(&r));
    Tape(r, sauvegarde.chemin());
  }));
  // The restore closed the open journal.
  EXPECT_EQ(Ouvertes(), 0);
  EXPECT_TRUE(dialogues->textes().contains("Voulez vous enregistrer le travail de " + Q(cab) + " ?"));
  EXPECT_EQ(dialogues->textes().last(), "Restauration effectuée.");
  std::set<std::string> restaures = Noms(dossier.chemin());
  EXPECT_EQ(restaures.erase("Config.qjx"), 1u);  // the folder chosen, remembered
  EXPECT_EQ(restaures, Noms(sauvegarde.chemin()));
  // Each restored file matches its backup byte for byte.
  for (const auto& n : Noms(sauvegarde.chemin())) EXPECT_EQ(test::LitTout(dossier / n), test::LitTout(sauvegarde / n)) << n;

  // Nothing to restore from an empty folder.
  test::DossierTemporaire vide;
  for (const char* r : {"oui", "oui", "oui"}) dialogues->Repond(r);
  // The empty folder holds no journal, so nothing is copied.
  EXPECT_TRUE(AvecRepert([&] { Declenche(Commande::mnurestaure); }, [&](FrmRepert& r) { Tape(r, vide.chemin()); }));
  EXPECT_EQ(dialogues->textes().last(), "Pas de compta à restaurer!");
}

TEST_F(CommandesFichiersCarnolets, FenetreDuRepertoire) {
  test::DossierTemporaire cle;
  test::EcritTout(dossier / "Config.qjx", cle.chemin().string() + "\r\n");
  // The window is built directly in backup mode, without the command, so it can be checked on its
  // own. The Config.qjx written just before names the folder cle, which makes the second button
  // appear labelled with that folder.
  FrmRepert r(FrmRepert::Mode::Sauvegarde, Q(dossier.chemin()), ui::dialogues());
  r.show();
  auto* dernier = r.findChild<QPushButton*>("Command2");
  EXPECT_TRUE(dernier->isVisible());
  EXPECT_EQ(dernier->text(), "Copier dans " + Q(cle.chemin()));
  EXPECT_TRUE(r.findChild<QLineEdit*>("Text1")->text().isEmpty());
  // Nothing chosen: asked again, the window stays.
  QTest::mouseClick(r.findChild<QPushButton*>("Command1"), Qt::LeftButton);
  EXPECT_EQ(dialogues->textes().last(), "Choisir un disque ou un répertoire.");
  EXPECT_TRUE(r.isVisible());
  // The second button accepts the window and takes the remembered folder as the backup folder.
  QTest::mouseClick(dernier, Qt::LeftButton);
  EXPECT_EQ(r.RepertoireSauvegarde(), Q(cle.chemin()));
  EXPECT_EQ(r.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace qjk::ui
