// The main window through its real widgets: slots and their windows, closing with the save
// question, quitting, arranging windows, menus and the help.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <QTranslator>
#include <QToolButton>
#include <memory>
#include <set>

#include "core/workspace/fichiers.h"
#include "tests/support/fixtures.h"
#include "tests/ui/support/dialogues_scriptes.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/main/frm_aide.h"
#include "ui/main/frm_main.h"
#include "ui/main/traductions.h"

namespace qjk::ui {
namespace {

// The scripted dialogues are declared first so that they exist before the window and outlive it.
// The workspace is declared before the window, which refers to it.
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
    const int s = espace->Prend();
    if (s < 0) return s;
    Compta& c = espace->compta(s);
    c.NomCompta = (dossier / nom).string();
    c.Modifs.LignesModifiees = modifie;
    fenetre->OuvreFenetreFille(s)->InitialiseAffichageCompta();
    return s;
  }

  void Declenche(Commande c) { fenetre->action(c)->trigger(); }
};

TEST_F(FrmMainTest, QuatreSlotsPuisRefus_EtLeSlotLibereEstRepris) {
  EXPECT_EQ(Ouvre("A"), 0);
  EXPECT_EQ(Ouvre("B"), 1);
  EXPECT_EQ(Ouvre("C"), 2);
  EXPECT_EQ(Ouvre("D"), 3);
  // With four slots taken, Prend gives -1 and no fifth window is made.
  EXPECT_EQ(Ouvre("F"), -1);
  EXPECT_EQ(fenetre->zone()->subWindowList().size(), 4);
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(fenetre->fenetre(s)->Slot(), s);
    // 'A' + s rebuilds the names A to D given to slots 0 to 3.
    EXPECT_EQ(espace->compta(s).NomCompta, (dossier / std::string(1, char('A' + s))).string());
  }
  // Close slot 1 with slots 0, 2 and 3 open: the next journal takes slot 1.
  fenetre->zone()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(fenetre->fenetre(1)->parentWidget()));
  EXPECT_EQ(espace->NoCompta(), 1);
  Declenche(Commande::mnuFermer);
  EXPECT_FALSE(espace->ouvert(1));
  // Closing clears the slot's name, and the next Ouvre takes slot 1 again.
  EXPECT_EQ(espace->compta(1).NomCompta, "");
  EXPECT_EQ(Ouvre("E"), 1);
  EXPECT_TRUE(dialogues->questions().empty());  // nothing was modified: no question
}

TEST_F(FrmMainTest, ActiverUneFenetreChangeLeSlotActif) {
  Ouvre("A");
  Ouvre("B");
  EXPECT_EQ(espace->NoCompta(), 1);
  auto* sous = qobject_cast<QMdiSubWindow*>(fenetre->fenetre(0)->parentWidget());
  fenetre->zone()->setActiveSubWindow(sous);
  EXPECT_EQ(espace->NoCompta(), 0);
  EXPECT_EQ(fenetre->fenetreActive()->windowTitle(), QString::fromStdString((dossier / "A").string()));
}

// Closing the main window asks about each modified journal, newest first. "Oui" writes
// Premier.qjk, while "non" leaves Second unwritten; both windows still close.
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
  EXPECT_EQ(espace->nombreOuverts(), 0);
}

TEST_F(FrmMainTest, UnEnregistrementEchoueGardeLaFenetreEtLeProgramme) {
  Ouvre("Bon", true);
  const int s = Ouvre("Perdu", true);
  // The folder does not exist, so saving "Perdu" must fail. "Perdu" is asked first because it was
  // opened last.
  espace->compta(s).NomCompta = (dossier / "absent" / "Perdu").string();  // folder gone
  espace->compta(s).Modifs.StructureModifiee = true;
  espace->compta(s).Modifs.LignesModifiees = false;  // any modified flag asks the question
  dialogues->Repond("oui");
  // A failed save makes close return false and stops before "Bon" is asked. Both windows, the slot
  // and its modified flag stay as they were.
  EXPECT_FALSE(fenetre->close());
  ASSERT_EQ(dialogues->questions().size(), 2u);
  EXPECT_EQ(dialogues->questions()[1].icone, Dialogues::Icone::Critique);
  EXPECT_TRUE(dialogues->questions()[1].texte.contains("absent/Perdu.qj")) << dialogues->questions()[1].texte.toStdString();
  EXPECT_EQ(fenetre->zone()->subWindowList().size(), 2);  // "Bon" was never asked: nothing closed
  EXPECT_TRUE(espace->ouvert(s));
  EXPECT_TRUE(espace->compta(s).Modifs.StructureModifiee);
  EXPECT_TRUE(fenetre->isVisible());
}

// Each Exit closes only the active child window. The third call, with none left, closes the main
// window.
TEST_F(FrmMainTest, QuitterFermeLaFenetreActivePuisLeProgramme) {
  Ouvre("A");
  Ouvre("B");
  Declenche(Commande::mnuFileExit);
  EXPECT_EQ(fenetre->zone()->subWindowList().size(), 1);
  EXPECT_TRUE(fenetre->isVisible());
  Declenche(Commande::mnuFileExit);
  EXPECT_TRUE(fenetre->zone()->subWindowList().isEmpty());
  Declenche(Commande::mnuFileExit);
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
  Declenche(Commande::mnuAcote);
  auto g = geometries();
  for (std::size_t i = 1; i < g.size(); ++i) {
    EXPECT_EQ(g[i].top(), g[0].top());
    // QRect::right() is left plus width minus one, so tiled windows touch edge to edge when each
    // starts one pixel past the previous right edge.
    EXPECT_EQ(g[i].left(), g[i - 1].right() + 1);
  }
  Declenche(Commande::mnuAudessus);
  g = geometries();
  for (std::size_t i = 1; i < g.size(); ++i) {
    EXPECT_EQ(g[i].left(), g[0].left());
    EXPECT_EQ(g[i].top(), g[i - 1].bottom() + 1);
  }
  Declenche(Commande::mnuCascade);
  g = geometries();
  // In a cascade, each window starts lower than the one before it.
  EXPECT_LT(g[0].top(), g[1].top());
}

TEST_F(FrmMainTest, MenusEtBoutons) {
  QStringList titres;
  for (QAction* a : fenetre->menuBar()->actions()) titres << a->text();
  EXPECT_EQ(titres, (QStringList{"&Fichier", "&Edition", "&Structure", "&Calcul", "&Présentation", "&Saisir",
                                 "&Voir Résultats", "Amortissements", "2035", "&Outils", "&Fenêtre", "&?"}));
  EXPECT_EQ(fenetre->action(Commande::mnuFileNew)->shortcut(), QKeySequence("Ctrl+N"));
  EXPECT_EQ(fenetre->action(Commande::mnuFileSave)->shortcut(), QKeySequence("Ctrl+E"));
  EXPECT_EQ(fenetre->action(Commande::mnuAcote)->text(), "L'une à cotè de l'autre");
  // A button follows the state of its command.
  auto* compare = fenetre->findChild<QToolButton*>("BtCompare");
  ASSERT_TRUE(compare);
  // The toolbar button must mirror the enabled state of its command's action.
  EXPECT_EQ(compare->isEnabled(), fenetre->action(Commande::mnuCompare)->isEnabled());
  EXPECT_EQ(fenetre->findChild<QToolButton*>("BtNv")->toolTip(), "Créer une nouvelle comptabilité.");
  // Commands that need a journal do nothing without one.
  Declenche(Commande::mnuFermer);
  Declenche(Commande::mnuAcote);
  EXPECT_TRUE(fenetre->isVisible());
}

// Every menu element except Aucune must have an enabled action, named after NomCommande and
// findable by that name among the window's children. The 88 pins the number of such elements.
TEST_F(FrmMainTest, ChaqueElementDeMenuEstBranché) {
  int elements = 0;
  for (const MenuPrincipal& m : MenusPrincipaux()) {
    for (const ElementMenu& e : m.elements) {
      if (e.commande == Commande::Aucune) continue;
      ++elements;
      QAction* a = fenetre->action(e.commande);
      ASSERT_TRUE(a) << NomCommande(e.commande);
      EXPECT_EQ(a->objectName(), QString::fromUtf8(NomCommande(e.commande)));
      EXPECT_EQ(fenetre->findChild<QAction*>(a->objectName()), a);
      EXPECT_TRUE(a->isEnabled()) << NomCommande(e.commande);
    }
  }
  EXPECT_EQ(elements, 88);
}

TEST_F(FrmMainTest, AideDansSaPropreFenetre) {
  // No browser needed: the program's own window shows the built-in pages and their contents.
  QTest::mouseClick(fenetre->findChild<QToolButton*>("BtAide"), Qt::LeftButton);
  auto* aide = fenetre->findChild<FrmAide*>("FrmAide");
  ASSERT_TRUE(aide);
  EXPECT_TRUE(aide->isVisible());
  EXPECT_TRUE(aide->page()->toPlainText().contains("QJK"));
  ASSERT_GE(aide->sommaire()->count(), 4);
  // A section of the contents, then back to where it was.
  QListWidgetItem* grille = aide->sommaire()->findItems("La grille", Qt::MatchStartsWith).value(0);
  ASSERT_TRUE(grille);
  // The signal is emitted directly to act as if the entry were activated. The page must then jump
  // to the fragment stored in the entry's UserRole data.
  emit aide->sommaire()->itemActivated(grille);
  EXPECT_EQ(aide->page()->source().fragment(), grille->data(Qt::UserRole).toString());
  // "BtPrecedent" goes back to the page as it was before, with no fragment.
  QTest::mouseClick(aide->findChild<QPushButton*>("BtPrecedent"), Qt::LeftButton);
  EXPECT_TRUE(aide->page()->source().fragment().isEmpty());
  // F1 and the menu bring the same window back.
  aide->close();
  QTest::keyClick(fenetre.get(), Qt::Key_F1);
  Declenche(Commande::mnuSommaireAide);
  // Both F1 and the menu must bring back the same help window instead of making a second one.
  EXPECT_EQ(fenetre->findChildren<FrmAide*>().size(), 1);
  EXPECT_TRUE(fenetre->findChild<FrmAide*>()->isVisible());
  EXPECT_TRUE(dialogues->questions().empty());
}

}  // namespace
}  // namespace qjk::ui

namespace qjk::ui {
namespace {

TEST(Traductions, LesBoutonsDeQtSontEnFrancais) {
  // ChargeTraductions returns the installed translator, or null when Qt's translations are absent.
  // It is removed at the end so that later tests in the same process run without it.
  QTranslator* t = ChargeTraductions(*qApp);
  ASSERT_TRUE(t) << "traductions de Qt absentes (paquet qt6-translations-l10n)";
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuler");
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Voir dans :");
  QCoreApplication::removeTranslator(t);
}

}  // namespace
}  // namespace qjk::ui
