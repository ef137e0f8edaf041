// The file commands through the real main window with scripted dialogs: create, open, save,
// save all and save as, with each refusal the user can meet.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <filesystem>
#include <memory>

#include "core/main/carnolets.h"
#include "core/workspace/fichiers.h"
#include "tests/support/fixtures.h"
#include "tests/ui/support/dialogues_scriptes.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/main/commandes.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

namespace fs = std::filesystem;

// The members are built in declaration order and destroyed in reverse. The scripted dialogues
// exist before the window and outlive it, and the window, which holds a reference to the
// workspace, is destroyed before that workspace.
class CommandesFichier : public ::testing::Test {
 protected:
  std::shared_ptr<test::DialoguesScriptes> dialogues = test::DialoguesScriptes::Installe();
  test::DossierTemporaire dossier;
  std::unique_ptr<Espace> espace = std::make_unique<Espace>();
  // The window is given the temporary folder's path, so every journal the tests create, open or
  // save lives in that folder.
  std::unique_ptr<FrmMain> fenetre = std::make_unique<FrmMain>(*espace, Q(dossier.chemin()));

  static QString Q(const fs::path& p) { return QString::fromStdString(p.string()); }

  // The window is shown and exposed before any command is triggered; a failed ASSERT here stops
  // the test before its body runs.
  void SetUp() override {
    fenetre->resize(1000, 700);
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
  }
  // Every answer queued with Repond must have been consumed by a dialog. A test that queues more
  // answers than the code asks for fails here, even if its own checks passed.
  void TearDown() override { EXPECT_TRUE(dialogues->toutesUtilisees()); }

  // The action is triggered from the window's own table, exactly as a menu click or shortcut would
  // trigger it.
  void Declenche(Commande c) { fenetre->action(c)->trigger(); }

  // A journal written by the program, ready to be opened.
  fs::path Journal(const std::string& nom) {
    // A false result from CreeCompta means no error. The Compta object is thrown away, since only
    // the files written in the folder matter. The returned path has no extension.
    auto c = std::make_unique<Compta>();
    EXPECT_FALSE(CreeCompta(*c, dossier / nom, OptionsCreation{}));
    return dossier / nom;
  }
  // This queues the file dialog's answer as the base path plus ".qjk", then runs the open command.
  // It returns the active slot, which is the newly opened one on success.
  int Ouvre(const fs::path& base) {
    dialogues->Repond(Q(base) + ".qjk");
    Declenche(Commande::mnuFileOpen);
    return espace->NoCompta();
  }
  int Ouvertes() const { return static_cast<int>(fenetre->zone()->subWindowList().size()); }
};

// The creation command loops on its name prompt until a name is accepted, then asks three yes/no
// questions, creates the files and opens the journal in a window.
TEST_F(CommandesFichier, CreerApresChaqueRefus) {
  Journal("Ancien");
  // Four names are refused in turn: the template's name, a name with a folder in it, a name that
  // climbs out of the folder, and a journal that already exists.
  for (const char* r : {"structure", "a/b", "../dehors", "Ancien"}) dialogues->Repond(r);
  dialogues->Repond("non");  // "Un carnolet existe déjà avec ce nom!!": the answer is not used
  // The padded name must be trimmed, because the checks below expect the journal and its title to
  // be exactly "Cabinet".
  dialogues->Repond("  Cabinet ");
  // The answers are: professional yes, single doctor no, and VAT yes. The "no" to a single doctor
  // is why Groupe is expected true.
  for (const char* r : {"oui", "non", "oui"}) dialogues->Repond(r);
  Declenche(Commande::mnuFileNew);
  const QString nom = "Donner le nom du nouveau carnolet (sans extension, sans chemin) Exemple: 'Année 2000'";
  EXPECT_EQ(dialogues->textes(),
            (QStringList{nom, "Ne pas utiliser le nom 'structure'", nom, "Nom non valide, redonner un nom.", nom,
                         "Nom non valide, redonner un nom.", nom, "Un carnolet existe déjà avec ce nom!!", nom,
                         "Voulez-vous créer un carnolet PROFESSIONNEL?\n(Répondre NON pour livre personnel )",
                         "Voulez-vous créer un carnolet pour UN SEUL MEDECIN?\n(Répondre NON pour un groupe de médecins)",
                         "Voulez-vous gérer la TVA?\n(Les médecins en sont exempté: Répondre NON)",
                         Q(dossier / "Cabinet") + " a été crée."}));
  // In the expected list, entry 0 is the name prompt and entry 1 is the "structure" notice. Entry
  // 7 is "existe déjà", shown as a yes/no question, which is why the "non" answer queued above is
  // consumed without affecting the outcome.
  EXPECT_EQ(dialogues->questions()[0].genreQJK, GenreMessage::Saisie);
  EXPECT_EQ(dialogues->questions()[1].genreQJK, GenreMessage::Information);
  EXPECT_EQ(dialogues->questions()[7].genreQJK, GenreMessage::OuiNon);
  ASSERT_EQ(Ouvertes(), 1);
  const Compta& c = espace->compta(espace->NoCompta());
  EXPECT_EQ(c.NomCompta, (dossier / "Cabinet").string());
  EXPECT_TRUE(c.Groupe);
  EXPECT_TRUE(c.GereTVA);
  EXPECT_EQ(fenetre->fenetreActive()->windowTitle(), Q(dossier / "Cabinet"));
  for (const char* ext : {".qjs", ".qjk", ".qjd", ".qja"}) EXPECT_TRUE(FichierJournalExiste(dossier / "Cabinet", ext));
  // Because "../dehors" was refused, no file may appear beside the temporary folder.
  EXPECT_FALSE(fs::exists(dossier.chemin().parent_path() / "dehors.qjs"));

  // Nothing typed: nothing created.
  dialogues->Repond("   ");
  // Only one whitespace answer is queued. Creation must stop after it without further prompts, or
  // TearDown reports unused or missing answers.
  Declenche(Commande::mnuFileNew);
  EXPECT_EQ(Ouvertes(), 1);
}

// All four slots are filled directly. New and Open are both refused with the same message before
// any name or file dialog, so no answers are queued.
TEST_F(CommandesFichier, CinquiemeCarnoletRefuse) {
  for (int i = 0; i < 4; ++i) fenetre->OuvreFenetreFille(espace->Prend());
  Declenche(Commande::mnuFileNew);
  Declenche(Commande::mnuFileOpen);
  EXPECT_EQ(dialogues->textes(),
            (QStringList{" 4 comptabilités déjà ouvertes. En fermer une!", " 4 comptabilités déjà ouvertes. En fermer une!"}));
  EXPECT_EQ(Ouvertes(), 4);
}

TEST_F(CommandesFichier, OuvrirEtSesRefus) {
  const fs::path a = Journal("Cabinet");
  EXPECT_EQ(Ouvre(a), 0);
  EXPECT_EQ(fenetre->fenetre(0)->windowTitle(), Q(dossier / "Cabinet"));
  EXPECT_FALSE(espace->compta(0).modifie());
  // The same journal under another spelling, then the template's name.
  fs::create_directory(dossier / "sous");
  // The same file is reached through "sous/.." and with an upper-case extension, and it must still
  // count as already open.
  dialogues->Repond(Q(dossier / "sous" / ".." / "Cabinet.QJK"));
  Declenche(Commande::mnuFileOpen);
  dialogues->Repond(Q(dossier / "structure.qjk"));
  Declenche(Commande::mnuFileOpen);
  // A lines file without its structure file opens nothing (and the program goes on).
  test::EcritTout(dossier / "Orphelin.qjk", " 0\r\n");
  dialogues->Repond(Q(dossier / "Orphelin.qjk"));
  Declenche(Commande::mnuFileOpen);
  // The expected count of seven comes from four file dialogs plus three refusal messages. The
  // messages sit at indices 2, 4 and 6, each right after its dialog.
  ASSERT_EQ(dialogues->questions().size(), 7u) << dialogues->textes().join(" | ").toStdString();
  EXPECT_EQ(dialogues->questions()[2].texte, "Compta déjà ouverte");
  EXPECT_EQ(dialogues->questions()[4].texte, "Ne pas modifier 'structure'");
  EXPECT_TRUE(dialogues->questions()[6].texte.startsWith("Erreur pas de fichier " + Q(dossier / "Orphelin") + ".qjs"));
  EXPECT_EQ(Ouvertes(), 1);
  // The failed opening leaves slot 1 free.
  EXPECT_FALSE(espace->ouvert(1));
}

TEST_F(CommandesFichier, FichierAbimeSignaleALOuverture) {
  const fs::path a = Journal("Abime");
  // The lines file is overwritten with three lines so that it ends early. Opening still succeeds
  // with a warning: question 0 is the file dialog and question 1 is the warning naming the file.
  test::EcritTout(dossier / "Abime.qjk", " 0\r\n 0\r\n 0\r\n");  // cut short
  Ouvre(a);
  ASSERT_EQ(dialogues->questions().size(), 2u);
  EXPECT_EQ(dialogues->questions()[1].icone, Dialogues::Icone::Avertissement);
  EXPECT_TRUE(dialogues->questions()[1].texte.contains("Abime.qjk")) << dialogues->questions()[1].texte.toStdString();
  EXPECT_EQ(Ouvertes(), 1);
}

TEST_F(CommandesFichier, EnregistrerSousResteAttacheALAncienNom) {
  const fs::path a = Journal("Cabinet");
  Journal("Existant");
  Ouvre(a);
  Compta& c = espace->compta(0);
  Ecriture l;
  l.Jour = 4;
  l.Mois = 1;
  l.Libelle = "Loyer";
  // Inserting a line marks the journal as modified, which is checked after the copy.
  InsereLigne(c, l);
  const std::string avant = test::LitTout(dossier / "Cabinet.qjk");
  dialogues->Repond(Q(dossier / "Copie"));               // no ".qjk": refused, asked again
  // A plain file named "fichier" makes "fichier/J.qjk" a path whose folder cannot exist.
  test::EcritTout(dossier / "fichier", "x");
  dialogues->Repond(Q(dossier / "fichier" / "J.qjk"));   // no folder there: says why, asked again
  dialogues->Repond(Q(dossier / "Existant.qjk"));        // exists: "Ecraser?" No, asked again
  dialogues->Repond("non");
  dialogues->Repond(Q(dossier / "Existant.qjk"));        // Yes this time
  dialogues->Repond("oui");
  Declenche(Commande::mnuEnregistrerSous);
  QStringList attendu{"Enregistrer sous", "Attention le nom doit se terminer par '.qjk'; Recommencer!!",
                      "Enregistrer sous",
                      "Impossible d'enregistrer dans le dossier " + Q(dossier / "fichier") + " (chemin invalide).",
                      "Enregistrer sous", "Un carnolet existe déjà avec ce nom\nEcraser?", "Enregistrer sous",
                      "Un carnolet existe déjà avec ce nom\nEcraser?"};
  // mid(1) skips the file dialog of the opening. The rest pairs each "Enregistrer sous" prompt
  // with its refusal or question.
  EXPECT_EQ(dialogues->textes().mid(1), attendu);
  EXPECT_NE(test::LitTout(dossier / "Existant.qjk").find("Loyer"), std::string::npos);
  // Saving under another name writes only the copy. The original file, the journal's name, its
  // modified flag and the window title all stay on "Cabinet".
  EXPECT_EQ(test::LitTout(dossier / "Cabinet.qjk"), avant);
  EXPECT_EQ(c.NomCompta, (dossier / "Cabinet").string());
  EXPECT_TRUE(c.Modifs.LignesModifiees);
  EXPECT_EQ(fenetre->fenetre(0)->windowTitle(), Q(dossier / "Cabinet"));
}

TEST_F(CommandesFichier, EnregistrerSousSurUnCarnoletOuvertRefuse) {
  const fs::path a = Journal("A"), b = Journal("B");
  Ouvre(a);
  Ouvre(b);
  const std::string contenuA = test::LitTout(dossier / "A.qjs");
  // Choosing A.qjk from slot B is refused because A is open. The empty answer then cancels the
  // prompt, so the last text is that prompt and A's structure file is untouched.
  dialogues->Repond(Q(dossier / "A.qjk"));
  dialogues->Repond("");  // then cancelled
  Declenche(Commande::mnuEnregistrerSous);
  EXPECT_EQ(dialogues->textes().last(), "Enregistrer sous");
  EXPECT_TRUE(dialogues->textes().contains("Compta déjà ouverte"));
  EXPECT_EQ(test::LitTout(dossier / "A.qjs"), contenuA);
}

TEST_F(CommandesFichier, EnregistrerToutLaisseLeCarnoletActif) {
  const fs::path a = Journal("A"), b = Journal("B"), c = Journal("C");
  Ouvre(a);
  Ouvre(b);
  Ouvre(c);
  // Each ledger window sits inside a QMdiSubWindow. Activating that parent is what makes its slot
  // the active one.
  fenetre->zone()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(fenetre->fenetre(1)->parentWidget()));
  Declenche(Commande::mnuFermer);  // slot 1 closed: slots 0 and 2 remain
  fenetre->zone()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(fenetre->fenetre(2)->parentWidget()));
  for (int s : {0, 2}) {
    // The balances 100 and 102 show in the first line of each lines file. Reading the first six
    // bytes, " 100\r\n" for A and " 102\r\n" for C, proves both were written.
    espace->compta(s).SoldeInitial = Monnaie::depuisEntier(100 + s);
    espace->compta(s).Modifs.LignesModifiees = true;
  }
  Declenche(Commande::mnusaveTTcompta);
  // Saving every journal must leave slot 2 active, even though slot 0 was saved too.
  EXPECT_EQ(espace->NoCompta(), 2);
  EXPECT_EQ(test::LitTout(dossier / "A.qjk").substr(0, 6), " 100\r\n");
  EXPECT_EQ(test::LitTout(dossier / "C.qjk").substr(0, 6), " 102\r\n");
  EXPECT_FALSE(espace->compta(0).modifie());
  // Closing a saved journal asks nothing; a modified one asks.
  espace->compta(2).Modifs.DonneesModifiees = true;
  dialogues->Repond("non");
  Declenche(Commande::mnuFermer);
  EXPECT_EQ(dialogues->textes().last(), "Voulez vous enregistrer le travail de " + Q(c) + " ?");
  const auto n = dialogues->questions().size();
  // What closes here is slot 0, just saved. The question count must not change, because nothing
  // was modified.
  Declenche(Commande::mnuFermer);
  EXPECT_EQ(dialogues->questions().size(), n);
  EXPECT_EQ(Ouvertes(), 0);
}

}  // namespace
}  // namespace qjk::ui

namespace qjk::ui {
namespace {

TEST_F(CommandesFichier, CarnetsDonnesAuDemarrage) {
  // As "qjk A.qjk Orphelin.qjk" does after start-up: the first opens, the second gets its
  // message, and the program goes on.
  const fs::path a = Journal("Cabinet");
  test::EcritTout(dossier / "Orphelin.qjk", " 0\r\n");
  // This is called directly, as start-up does. The upper-case extension is accepted, and the
  // window title is the path without extension.
  OuvreFichierCarnolet(*fenetre, Q(a) + ".QJK");
  OuvreFichierCarnolet(*fenetre, Q(dossier / "Orphelin.qjk"));
  EXPECT_EQ(Ouvertes(), 1);
  EXPECT_EQ(fenetre->fenetre(0)->windowTitle(), Q(a));
  ASSERT_EQ(dialogues->questions().size(), 1u);
  EXPECT_TRUE(dialogues->questions()[0].texte.startsWith("Erreur pas de fichier " + Q(dossier / "Orphelin") + ".qjs"));
  // Given again while open: refused as "&Ouvrir" refuses it.
  OuvreFichierCarnolet(*fenetre, Q(a) + ".qjk");
  EXPECT_EQ(dialogues->textes().last(), "Compta déjà ouverte");
  EXPECT_EQ(Ouvertes(), 1);
}

}  // namespace
}  // namespace qjk::ui
