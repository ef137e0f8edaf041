// The bank window through its real widgets: opened from the main window's menu, a bank line
// passed into the journal with its chooser, a paired journal line ticked, the journal
// recomputed on closing; the choosers' cancel; the date-order question and the year choice.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/workspace/structure.h"
#include "tests/core/ledger/journal_grille.h"
#include "tests/support/fixtures.h"
#include "tests/ui/support/dialogues_scriptes.h"
#include "ui/bank/frm_banque.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

using test::M;

// November 2007: a debit of 45.50 on the 5th, a credit of 1250 on the 7th.
constexpr const char* ReleveNovembre =
    "OFXHEADER:100\r\nDATA:OFXSGML\r\n\r\n<OFX>\r\n<DTSERVER>20071130\r\n<BANKID>30004\r\n<BRANCHID>01234\r\n"
    "<ACCTID>00012345678\r\n<BANKTRANLIST>\r\n"
    "<STMTTRN>\r\n<DTPOSTED>20071105\r\n<TRNAMT>-45.50\r\n<NAME>PHARMACIE\r\n</STMTTRN>\r\n"
    "<STMTTRN>\r\n<DTPOSTED>20071107\r\n<TRNAMT>1250.00\r\n<NAME>REMISE CHEQUES\r\n</STMTTRN>\r\n"
    "</BANKTRANLIST>\r\n<LEDGERBAL>\r\n<BALAMT>3204.50\r\n</LEDGERBAL>\r\n</OFX>\r\n";

class FrmBanqueTest : public ::testing::Test {
 protected:
  std::shared_ptr<test::DialoguesScriptes> dialogues = test::DialoguesScriptes::Installe();
  test::DossierTemporaire dossier;
  std::unique_ptr<Espace> espace = std::make_unique<Espace>();
  std::unique_ptr<FrmMain> principal = std::make_unique<FrmMain>(*espace, QString::fromStdString(dossier.chemin()));
  FrmTableau* t = nullptr;

  void SetUp() override {
    principal->resize(1400, 800);
    principal->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal.get()));
  }

  // A ledger window on the small test journal, with an expense of 45.50 to "Loyer" on 5 November.
  FrmTableau* Ouvre() {
    const int s = espace->Prend();
    Compta& c = espace->compta(s);
    c = *test::JournalGrille();
    c.NomCompta = (dossier / "Compta").string();
    ConstruitListes(c);
    test::Depense(c, 11, 5, 45.50, 5, 60, 100, "Pharmacie");
    CalculeCompta(c, espace->resultats(s));
    c.Modifs.LignesModifiees = false;
    t = principal->OuvreFenetreFille(s);
    t->InitialiseAffichageCompta();
    return t;
  }
  Compta& c() { return t->compta(); }

  QString Fichier(const char* nom, std::string_view contenu) {
    test::EcritTout(dossier / nom, contenu);
    return QString::fromStdString((dossier / nom).string());
  }

  // Runs f on the modal dialog the next action opens (a mnemonic clicks its button a moment
  // after the key, so the dialog is waited for).
  static void QuandOuvert(std::function<void(QWidget*)> f) {
    QPointer<QWidget> avant = QApplication::activeModalWidget();
    auto essai = std::make_shared<std::function<void(int)>>();
    *essai = [f, avant, essai](int reste) {
      QWidget* w = QApplication::activeModalWidget();
      if (w && w != avant) {
        f(w);
        // A failed check must not leave the test waiting on a dialog.
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
          ADD_FAILURE() << "fenêtre restée ouverte : " << d->objectName().toStdString();
          d->done(QDialog::Rejected);
        }
      } else if (reste == 0) {
        ADD_FAILURE() << "aucune fenêtre modale";
      } else {
        QTimer::singleShot(10, [essai, reste] { (*essai)(reste - 1); });
      }
    };
    QTimer::singleShot(0, [essai] { (*essai)(200); });
  }
};

// The offscreen platform hands activation back to the main window late: the mnemonics must
// reach the window under test.
void Active(QWidget* f) {
  f->activateWindow();
  EXPECT_TRUE(QTest::qWaitFor([f] { return QApplication::activeWindow() == f; }));
}

QString Cellule(QTableView* g, int rangee, int colonne) { return g->model()->index(rangee, colonne).data().toString(); }
QStringList Rangee(QTableView* g, int rangee) {
  QStringList l;
  for (int col = 0; col < g->model()->columnCount(); ++col) l << Cellule(g, rangee, col);
  return l;
}
bool Verte(QTableView* g, int rangee) {
  return g->model()->index(rangee, 0).data(Qt::BackgroundRole).value<QColor>() == QColor(192, 255, 192);
}

TEST_F(FrmBanqueTest, PasseUneLigneDeBanqueEtCocheUneLigneAppariee) {
  Ouvre();
  dialogues->Repond(Fichier("novembre.ofx", ReleveNovembre));
  bool vu = false;
  QuandOuvert([&](QWidget* w) {
    auto* f = qobject_cast<FrmBanque*>(w);
    ASSERT_TRUE(f);
    vu = true;
    EXPECT_EQ(f->windowTitle(), " Banque");
    QTableView* g = f->grille();
    QAbstractItemModelTester testeur(g->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(f->findChild<QLineEdit*>("TexteDate")->text(), "30/11/2007");
    EXPECT_EQ(f->findChild<QLineEdit*>("TexteCompte")->text(), "00012345678");
    EXPECT_EQ(f->findChild<QLineEdit*>("TexteSolde")->text(), "3204.50");
    // The debit of the 5th beside the journal expense of the same day and amount; the credit alone.
    ASSERT_EQ(g->model()->rowCount(), 2);
    EXPECT_EQ(Rangee(g, 0),
              (QStringList{" 5/ 11", " PHARMACIE", "- 45.5", "", " 5/ 11", "Pharmacie", "-45,5", "Loyer", ""}));
    EXPECT_EQ(Rangee(g, 1), (QStringList{" 7/ 11", " REMISE CHEQUES", "1250.00", "", "", "", "", "", ""}));
    EXPECT_EQ(g->model()->index(1, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
    EXPECT_EQ(g->model()->index(0, 5).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 0));
    // The heading of the journal side starts over its first column.
    auto* titre = f->findChild<QLabel*>("LabelCompta");
    EXPECT_EQ(titre->text(), "Lignes de votre compta:");
    EXPECT_NEAR(titre->mapTo(f, QPoint()).x(), g->viewport()->mapTo(f, QPoint(g->columnViewportPosition(4), 0)).x(), 2);

    // The grid has the keyboard; moving down paints the new row's bank cells.
    EXPECT_EQ(f->focusWidget(), g);
    EXPECT_TRUE(Verte(g, 0));
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_TRUE(Verte(g, 1));
    EXPECT_FALSE(Verte(g, 0));
    // Enter in the grid passes nothing.
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(NombreLignes(c(), 11), 1);

    // "&Passer" on the credit: its receipt kind is chosen in the list; Ok without a choice does nothing.
    QuandOuvert([](QWidget* d) {
      EXPECT_EQ(d->windowTitle(), "Cliquez sur une ligne puis Ok");
      auto* liste = d->findChild<QListWidget*>("Liste");
      QStringList textes;
      for (int i = 0; i < liste->count(); ++i) textes << liste->item(i)->text();
      EXPECT_EQ(textes, (QStringList{"Cheques", "Liquide", "Autres rct", "Carte bancair"}));
      EXPECT_EQ(d->focusWidget(), liste);
      QTest::keyClick(liste, Qt::Key_Return);
      EXPECT_TRUE(d->isVisible());
      QTest::keyClick(liste, Qt::Key_Down);
      QTest::keyClick(liste, Qt::Key_Return);
    });
    Active(f);
    QTest::keyClick(f, Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return NombreLignes(c(), 11) == 2; }));
    // The new line now stands beside its bank line, on the same row, which stays current.
    EXPECT_EQ(Rangee(g, 1),
              (QStringList{" 7/ 11", " REMISE CHEQUES", "1250.00", "", " 7/ 11", " REMISE CHEQUES", "1250", "", ""}));
    EXPECT_EQ(g->currentIndex().row(), 1);

    // "&Cocher" on the paired expense.
    QTest::keyClick(g, Qt::Key_Up);
    Active(f);
    QTest::keyClick(f, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Cellule(g, 0, 8) == "X"; }));
    EXPECT_EQ(g->currentIndex().row(), 0);
    // The keyboard is back in the grid.
    EXPECT_EQ(f->focusWidget(), g);
    QTest::keyClick(g, Qt::Key_Escape);
  });
  principal->action(Commande::mnubanque)->trigger();
  ASSERT_TRUE(vu);

  ASSERT_EQ(dialogues->questions().size(), 1u);
  EXPECT_EQ(dialogues->questions()[0].titre, "Ouvrir un fichier banque(Money,Quicken,ToutCompteFait..)");
  EXPECT_TRUE(c().Lignes[11][0].Coche);
  Ecriture attendu;
  attendu.Jour = 7;
  attendu.Mois = 11;
  attendu.Libelle = " REMISE CHEQUES";
  attendu.Montant = attendu.MontantHT = M(1250);
  attendu.TypeRecette = 94;
  EXPECT_EQ(c().Lignes[11][1], attendu);
  EXPECT_TRUE(c().Modifs.LignesModifiees);
  // Computed when the window closed: the receipt counts in its column and in the balance.
  EXPECT_EQ(t->resultats().TotauxAnnee[94], M(1250));
  EXPECT_EQ(t->resultats().SoldeLigne[12][0], M(1000 - 45.50 + 1250));
}

TEST_F(FrmBanqueTest, FermerLeChoixNePasseRien) {
  Ouvre();
  FrmBanque f(c(), ui::dialogues());
  ASSERT_TRUE(f.Charge(Fichier("novembre.ofx", ReleveNovembre)));
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  // The debit's destinations: the four fixed ones, then the labelled expense columns.
  QuandOuvert([](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), "Clicker sur une ligne puis Ok");
    auto* liste = d->findChild<QListWidget*>("Liste");
    QStringList textes;
    for (int i = 0; i < liste->count(); ++i) textes << liste->item(i)->text();
    EXPECT_EQ(textes.mid(0, 5),
              (QStringList{"Compte du Praticien", "Amortir", "Retrocéder", "Virement fond SCM", "Cpt: 5    Loyer"}));
    QTest::keyClick(liste, Qt::Key_Down);
    QTest::keyClick(liste, Qt::Key_Escape);
  });
  QTest::mouseClick(f.findChild<QPushButton*>("BtPasser"), Qt::LeftButton);
  EXPECT_EQ(NombreLignes(c(), 11), 1);
  EXPECT_FALSE(c().Modifs.LignesModifiees);

  // A row without a journal line has nothing to tick; one without a bank line nothing to pass.
  QTest::keyClick(f.grille(), Qt::Key_Down);
  QTest::mouseClick(f.findChild<QPushButton*>("BtCocher"), Qt::LeftButton);
  EXPECT_FALSE(c().Modifs.LignesModifiees);
  EXPECT_TRUE(dialogues->questions().empty());
}

TEST_F(FrmBanqueTest, OrdreDesDatesDemandeEtAnneeChoisie) {
  Ouvre();
  {
    FrmBanque f(c(), ui::dialogues());
    dialogues->Repond("non");
    ASSERT_TRUE(f.Charge(QString::fromStdString(test::Fixture("bank/dates-ambigues-sans-fin.qif").string())));
    ASSERT_EQ(dialogues->questions().size(), 1u);
    const auto& q = dialogues->questions()[0];
    EXPECT_EQ(q.titre, "Attention");
    EXPECT_EQ(q.texte, "Le fichier est-il bien au format date française?\n(Format américain sinon)");
    EXPECT_EQ(q.icone, Dialogues::Icone::Question);
    // "No": month first, 03/04/08 is the 4th of March.
    EXPECT_EQ(Cellule(f.grille(), 0, 0), " 4/ 3");
  }
  {
    // 4 January 2008 down to 28 December 2007: the year is asked, a choice is required.
    FrmBanque f(c(), ui::dialogues());
    QuandOuvert([](QWidget* d) {
      EXPECT_EQ(d->objectName(), "FrmChoixAn");
      EXPECT_EQ(d->windowTitle(), "Choix");
      EXPECT_EQ(d->findChild<QPushButton*>("BtAnnee1")->text(), "2008");
      EXPECT_EQ(d->findChild<QPushButton*>("BtAnnee2")->text(), "2007");
      QTest::keyClick(d, Qt::Key_Escape);
      EXPECT_TRUE(d->isVisible());
      QTest::mouseClick(d->findChild<QPushButton*>("BtAnnee1"), Qt::LeftButton);
    });
    ASSERT_TRUE(f.Charge(QString::fromStdString(test::Fixture("bank/xml-bom-virgule.ofx").string())));
    ASSERT_EQ(f.grille()->model()->rowCount(), 2);
    EXPECT_EQ(Cellule(f.grille(), 0, 0), " 2/ 1");
    EXPECT_EQ(Cellule(f.grille(), 1, 0), " 4/ 1");
    EXPECT_EQ(f.findChild<QLineEdit*>("TexteSolde")->text(), "5 012,34");
  }
}

TEST_F(FrmBanqueTest, FichierIllisibleNOuvrePasLaFenetre) {
  Ouvre();
  dialogues->Repond(Fichier("faux.qif", "D32/13/07\r\nT-1\r\n^\r\n"));
  principal->action(Commande::mnubanque)->trigger();
  ASSERT_EQ(dialogues->questions().size(), 2u);
  EXPECT_EQ(dialogues->questions()[1].texte, "Erreur dans le format du fichier!!");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(c().Modifs.LignesModifiees);
}

}  // namespace
}  // namespace qjk::ui
