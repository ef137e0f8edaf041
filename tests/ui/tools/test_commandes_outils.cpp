// The "&Outils" menu and the print commands from the main window: the calculators open with or
// without a journal, the converter once; printing and the printer choice act on the active
// ledger window and do nothing without one.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <memory>

#include "tests/support/fixtures.h"
#include "tests/ui/support/dialogues_scriptes.h"
#include "tests/ui/tools/imprimante_enregistreuse.h"
#include "ui/ledger/form_imprimer.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/main/frm_main.h"
#include "ui/tools/form_calculette.h"

namespace qjk::ui {
namespace {

// A recording printer is installed before the window is built, so every print command triggered
// from it lands in imprimante instead of a real device.
class CommandesOutilsTest : public ::testing::Test {
 protected:
  std::shared_ptr<test::DialoguesScriptes> dialogues = test::DialoguesScriptes::Installe();
  test::ImprimanteEnregistreuse imprimante;
  test::DossierTemporaire dossier;
  std::unique_ptr<Espace> espace = std::make_unique<Espace>();
  std::unique_ptr<FrmMain> fenetre = std::make_unique<FrmMain>(*espace, QString::fromStdString(dossier.chemin()));

  void SetUp() override {
    fenetre->resize(1000, 700);
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
  }

  FrmTableau* OuvreCabinet() {
    const Espace::Ouverture o = espace->Ouvre(test::Fixture("grille/cabinet"));
    EXPECT_GE(o.slot, 0);
    FrmTableau* t = fenetre->OuvreFenetreFille(o.slot);
    t->InitialiseAffichageCompta();
    return t;
  }

  // Runs the command; `dansLaFenetre` acts on the modal window it opens (its objectName, or ""
  // when none opened) and must close it.
  QString Modale(const std::function<void()>& commande, const std::function<void(QWidget*)>& dansLaFenetre = {}) {
    QString nom;
    // The zero-delay shot runs only once the command's modal window is spinning its own event
    // loop, so activeModalWidget is that window; when the command opens none, it runs in the
    // processEvents below and leaves the name empty.
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w) return;
      // A window without an objectName is reported by its class name instead.
      nom = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
      if (dansLaFenetre) dansLaFenetre(w);
      // Escape closes whatever dansLaFenetre left open, so commande() can return instead of
      // blocking the test.
      if (w->isVisible()) QTest::keyClick(w, Qt::Key_Escape);
    });
    commande();
    // Runs the pending shot inside this call when no modal loop consumed it, so it never fires
    // later with nom and the callbacks out of scope.
    QApplication::processEvents();
    return nom;
  }
  void Declenche(Commande c) { fenetre->action(c)->trigger(); }
};

TEST_F(CommandesOutilsTest, LesCalculettesSansCarnolet) {
  ASSERT_EQ(espace->nombreOuverts(), 0);
  // The converter stays beside the main window; the menu brings the same one back.
  Declenche(Commande::MnuCalculette);
  auto* calculette = fenetre->findChild<FormCalculette*>("FormCalculette");
  ASSERT_TRUE(calculette);
  EXPECT_TRUE(calculette->isVisible());
  EXPECT_FALSE(calculette->isModal());
  QTest::keyClicks(calculette->findChild<QLineEdit*>("TextEuro"), "10");
  Declenche(Commande::MnuCalculette);
  EXPECT_EQ(fenetre->findChildren<FormCalculette*>().size(), 1);
  // 10 euros shows as 65,6 francs with the French decimal comma; the second trigger brought back
  // the same converter, still holding the typed amount.
  EXPECT_EQ(calculette->findChild<QLineEdit*>("TextFr")->text(), "65,6");
  QTest::mouseClick(calculette->findChild<QPushButton*>("CancelButton"), Qt::LeftButton);
  QTest::qWait(0);
  // Closing schedules the converter's deletion; the zero wait and the explicit DeferredDelete
  // flush make it happen before the check for no converter.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(fenetre->findChildren<FormCalculette*>().empty());

  // The loan window: typed from its first box, Enter computes.
  QString tableau;
  EXPECT_EQ(Modale([this] { Declenche(Commande::MnuCalculPret); },
                   [&](QWidget* w) {
                     QTest::keyClicks(w->focusWidget(), "1000");
                     QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
                     QTest::keyClicks(w->focusWidget(), "12");
                     QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
                     QTest::keyClicks(w->focusWidget(), "2");
                     QTest::keyClick(w->focusWidget(), Qt::Key_Return);
                     tableau = w->findChild<QPlainTextEdit*>("Tableau")->toPlainText();
                   }),
            "FrmPret");
  // Without the end-of-month box ticked, the first payment carries no interest, so all 502,49 goes
  // to principal.
  EXPECT_TRUE(tableau.startsWith("Mois\t\tVersement\tPrincipal\t\tIntérêts\n1\t\t502,49\t\t502,49\t\t0,00\n"))
      << tableau.toStdString();

  // The growth window opens and is closed by Escape untouched; neither calculator raised any
  // message box.
  EXPECT_EQ(Modale([this] { Declenche(Commande::mnuevolution); }), "FrmEvolution");
  EXPECT_TRUE(dialogues->questions().empty());
}

TEST_F(CommandesOutilsTest, ImprimerSansCarnoletNeFaitRien) {
  // Without an open ledger window neither command opens a modal window, and nothing reaches the
  // recording printer.
  EXPECT_EQ(Modale([this] { Declenche(Commande::mnuFilePrint); }), "");
  EXPECT_EQ(Modale([this] { Declenche(Commande::mnuchoiximprimante); }), "");
  EXPECT_TRUE(imprimante->documents().empty());
}

TEST_F(CommandesOutilsTest, ImprimeLeMoisOuLesTotauxDeLaFenetreActive) {
  FrmTableau* t = OuvreCabinet();
  t->ChoisitOnglet(1);  // FEVRIER
  const std::string legende = t->windowTitle().toStdString();
  QString titre;
  // Ctrl+I, then Enter from the column count prints the paged layout.
  EXPECT_EQ(Modale([this] { QTest::keyClick(fenetre.get(), Qt::Key_I, Qt::ControlModifier); },
                   [&](QWidget* w) {
                     titre = w->windowTitle();
                     EXPECT_EQ(w->focusWidget(), w->findChild<QLineEdit*>("NbColonne"));
                     QTest::keyClicks(w->focusWidget(), "20");
                     QTest::keyClick(w->focusWidget(), Qt::Key_Return);
                   }),
            "FormImprimer");
  EXPECT_EQ(titre, "Imprimer " + t->windowTitle());
  ASSERT_EQ(imprimante->documents().size(), 1u);
  const std::vector<PageImprimee>& pages = imprimante->documents()[0].pages;
  ASSERT_FALSE(pages.empty());
  // The heading is the ledger window's caption after 19 spaces, followed by the month of the
  // selected tab.
  EXPECT_EQ(pages[0].lignes.at(0).texte, std::string(19, ' ') + "QJK=" + legende + "  mois de FEVRIER");
  EXPECT_TRUE(pages[0].lignes.at(2).texte.starts_with("J|   Libellé|")) << pages[0].lignes.at(2).texte;

  // The year summary, from the ledger window's own tool bar key.
  t->ChoisitOnglet(12);
  // The key is looked up by objectName inside the tool bar named tbToolBar, so renaming either one
  // breaks this lookup.
  QAction* cle = t->findChild<QToolBar*>("tbToolBar")->findChild<QAction*>("Imprimer");
  ASSERT_TRUE(cle);
  EXPECT_EQ(Modale([cle] { cle->trigger(); },
                   [](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>("BtImprimerTableau"), Qt::LeftButton); }),
            "FormImprimer");
  ASSERT_EQ(imprimante->documents().size(), 2u);
  // The totals document is the second recorded one; its heading carries the same caption, ending
  // in " Totaux " instead of a month name.
  EXPECT_EQ(imprimante->documents()[1].pages.at(0).lignes.at(0).texte,
            std::string(19, ' ') + "QJK=" + legende + " Totaux ");
  EXPECT_TRUE(dialogues->questions().empty());
}

TEST_F(CommandesOutilsTest, ChoixImprimanteOuvreLeDialogueDuBureau) {
  OuvreCabinet();
  bool dialogue = false;
  Modale([this] { Declenche(Commande::mnuchoiximprimante); },
         [&](QWidget* w) { dialogue = qobject_cast<QPrintDialog*>(w) != nullptr; });
  EXPECT_TRUE(dialogue);
}

}  // namespace
}  // namespace qjk::ui
