// The main window through its real widgets: slots and their windows, closing with the save
// question, quitting, arranging windows, menus and the help.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "core/workspace/fichiers.h"
#include "tests/support/fixtures.h"
#include "tests/ui/support/dialogues_scriptes.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

class FrmMainTest : public ::testing::Test {
 protected:
  std::shared_ptr<test::DialoguesScriptes> dialogues = test::DialoguesScriptes::Installe();
  test::DossierTemporaire dossier;
  std::unique_ptr<Espace> espace = std::make_unique<Espace>();
  std::unique_ptr<FrmMain> fenetre = std::make_unique<FrmMain>(*espace, QString::fromStdString(dossier.chemin()));

  void SetUp() override {
    fenetre->resize(1000, 700);
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
  }

  // Opens a slot holding a journal of the temporary folder, as opening does.
  int Ouvre(const std::string& nom, bool modifie = false) {
    int s = fenetre->OuvreFenetreFille();
    if (s < 0) return s;
    espace->NoCompta = static_cast<std::int16_t>(s);
    Compta& c = espace->Comptas[s];
    c.NomCompta = (dossier / nom).string();
    c.LignesModifiees = modifie ? -1 : 0;
    fenetre->fenetre(s)->InitialiseAffichageCompta();
    return s;
  }

  void Declenche(const char* nom) { fenetre->action(nom)->trigger(); }
};

TEST_F(FrmMainTest, QuatreSlotsPuisRefus_EtLeSlotLibereEstRepris) {
  EXPECT_EQ(Ouvre("A"), 0);
  EXPECT_EQ(Ouvre("B"), 1);
  EXPECT_EQ(Ouvre("C"), 2);
  EXPECT_EQ(Ouvre("D"), 3);
  EXPECT_EQ(fenetre->OuvreFenetreFille(), -1);
  EXPECT_EQ(fenetre->zone()->subWindowList().size(), 4);
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(fenetre->fenetre(s)->Tag(), QString(" %1").arg(s));
    EXPECT_EQ(espace->Comptas[s].NomCompta, (dossier / std::string(1, char('A' + s))).string());
  }
  // Close slot 1 with slots 0, 2 and 3 open: the next journal takes slot 1.
  fenetre->zone()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(fenetre->fenetre(1)->parentWidget()));
  EXPECT_EQ(espace->NoCompta, 1);
  Declenche("mnuFermer");
  EXPECT_EQ(espace->Comptas[1].ComptaOuverte, 0);
  EXPECT_EQ(espace->Comptas[1].NomCompta, "");
  EXPECT_EQ(Ouvre("E"), 1);
  EXPECT_TRUE(dialogues->questions().empty());  // nothing was modified: no question
}

TEST_F(FrmMainTest, ActiverUneFenetreChangeLeSlotActif) {
  Ouvre("A");
  Ouvre("B");
  EXPECT_EQ(espace->NoCompta, 1);
  auto* sous = qobject_cast<QMdiSubWindow*>(fenetre->fenetre(0)->parentWidget());
  fenetre->zone()->setActiveSubWindow(sous);
  EXPECT_EQ(espace->NoCompta, 0);
  EXPECT_EQ(fenetre->fenetreActive()->windowTitle(), QString::fromStdString((dossier / "A").string()));
}

TEST_F(FrmMainTest, FermerLaFenetrePrincipaleDemandeDAbordPourLaDerniereOuverte) {
  Ouvre("Premier", true);
  Ouvre("Second", true);
  dialogues->Repond("non");  // Second: not saved
  dialogues->Repond("oui");  // Premier: saved
  EXPECT_TRUE(fenetre->close());
  const auto question = [this](const char* nom) {
    return "Voulez vous enregistrer le travail de " + QString::fromStdString((dossier / nom).string()) + " ?";
  };
  EXPECT_EQ(dialogues->textes(), (QStringList{question("Second"), question("Premier")}));
  EXPECT_TRUE(std::filesystem::exists(dossier / "Premier.qjk"));
  EXPECT_FALSE(std::filesystem::exists(dossier / "Second.qjk"));
  for (const Compta& c : espace->Comptas) EXPECT_EQ(c.ComptaOuverte, 0);
}

TEST_F(FrmMainTest, UnEnregistrementEchoueGardeLaFenetreEtLeProgramme) {
  Ouvre("Bon", true);
  const int s = Ouvre("Perdu", true);
  espace->Comptas[s].NomCompta = (dossier / "absent" / "Perdu").string();  // folder gone
  espace->Comptas[s].StructureModifiee = -1;
  espace->Comptas[s].LignesModifiees = 0;  // any modified flag asks the question
  dialogues->Repond("oui");
  EXPECT_FALSE(fenetre->close());
  ASSERT_EQ(dialogues->questions().size(), 2u);
  EXPECT_EQ(dialogues->questions()[1].icone, Dialogues::Icone::Critique);
  EXPECT_TRUE(dialogues->questions()[1].texte.contains("absent/Perdu.qj")) << dialogues->questions()[1].texte.toStdString();
  EXPECT_EQ(fenetre->zone()->subWindowList().size(), 2);  // "Bon" was never asked: nothing closed
  EXPECT_EQ(espace->Comptas[s].ComptaOuverte, 1);
  EXPECT_EQ(espace->Comptas[s].StructureModifiee, -1);
  EXPECT_TRUE(fenetre->isVisible());
}

TEST_F(FrmMainTest, QuitterFermeLaFenetreActivePuisLeProgramme) {
  Ouvre("A");
  Ouvre("B");
  Declenche("mnuFileExit");
  EXPECT_EQ(fenetre->zone()->subWindowList().size(), 1);
  EXPECT_TRUE(fenetre->isVisible());
  Declenche("mnuFileExit");
  EXPECT_TRUE(fenetre->zone()->subWindowList().isEmpty());
  Declenche("mnuFileExit");
  EXPECT_FALSE(fenetre->isVisible());
}

TEST_F(FrmMainTest, DispositionsDesFenetres) {
  Ouvre("A");
  Ouvre("B");
  Ouvre("C");
  auto geometries = [this] {
    std::vector<QRect> g;
    for (QMdiSubWindow* w : fenetre->zone()->subWindowList()) g.push_back(w->geometry());
    return g;
  };
  Declenche("mnuAcote");
  auto g = geometries();
  for (std::size_t i = 1; i < g.size(); ++i) {
    EXPECT_EQ(g[i].top(), g[0].top());
    EXPECT_EQ(g[i].left(), g[i - 1].right() + 1);
  }
  Declenche("mnuAudessus");
  g = geometries();
  for (std::size_t i = 1; i < g.size(); ++i) {
    EXPECT_EQ(g[i].left(), g[0].left());
    EXPECT_EQ(g[i].top(), g[i - 1].bottom() + 1);
  }
  Declenche("mnuCascade");
  g = geometries();
  EXPECT_LT(g[0].top(), g[1].top());
}

TEST_F(FrmMainTest, MenusEtBoutons) {
  QStringList titres;
  for (QAction* a : fenetre->menuBar()->actions()) titres << a->text();
  EXPECT_EQ(titres, (QStringList{"&Fichier", "&Edition", "&Structure", "&Calcul", "&Présentation", "&Saisir",
                                 "&Voir Résultats", "Amortissements", "2035", "&Outils", "&Fenêtre", "&?"}));
  EXPECT_EQ(fenetre->action("mnuFileNew")->shortcut(), QKeySequence("Ctrl+N"));
  EXPECT_EQ(fenetre->action("mnuFileSave")->shortcut(), QKeySequence("Ctrl+E"));
  EXPECT_EQ(fenetre->action("mnuAcote")->text(), "L'une à cotè de l'autre");
  // A button follows the state of its command.
  auto* compare = fenetre->findChild<QToolButton*>("BtCompare");
  ASSERT_TRUE(compare);
  EXPECT_EQ(compare->isEnabled(), fenetre->action("mnuCompare")->isEnabled());
  EXPECT_EQ(fenetre->findChild<QToolButton*>("BtNv")->toolTip(), "Créer une nouvelle comptabilité.");
  // Commands that need a journal do nothing without one.
  Declenche("mnuFermer");
  Declenche("mnuAcote");
  EXPECT_TRUE(fenetre->isVisible());
}

TEST_F(FrmMainTest, AideOuverteDansLeVisualiseur) {
  QTest::mouseClick(fenetre->findChild<QToolButton*>("BtAide"), Qt::LeftButton);
  QTest::keyClick(fenetre.get(), Qt::Key_F1);
  ASSERT_EQ(dialogues->documents.size(), 2);
  const QString page = dialogues->documents[0].toLocalFile();
  QFile f(page);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().contains("QJK"));
}

}  // namespace
}  // namespace qjk::ui
