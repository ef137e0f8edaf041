// The imported totals and regularisations window through its real widgets: typing a value in
// its grid, the whole-euro refusal, Escape and leaving the box, and the ledger's year summary
// showing what was typed once the window, opened from its button, closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "tests/core/ledger/journal_grille.h"
#include "tests/support/fixtures.h"
#include "tests/ui/support/dialogues_scriptes.h"
#include "ui/declaration/frm_modif_tt_import.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/ledger/modele_grille.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

class FrmModifTTImportTest : public ::testing::Test {
 protected:
  std::shared_ptr<test::DialoguesScriptes> dialogues = test::DialoguesScriptes::Installe();
  std::unique_ptr<Compta> c = test::JournalVide();
  std::unique_ptr<FrmModifTTImport> f;

  void Montre(ModeTotauxImportes m) {
    c->LibellesColonnes[3] = "Loyer";
    c->LibellesColonnes[95] = "Virements";
    f = std::make_unique<FrmModifTTImport>(*c, m, "Cabinet", *dialogues);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  }
  QTableWidget* Grille() const { return f->findChild<QTableWidget*>("Grid"); }
  QLineEdit* Boite() const { return f->findChild<QLineEdit*>("Txtedit"); }
  QString Valeur(int rangee) const { return Grille()->item(rangee - 1, 1)->text(); }
  // Types text on the value cell of grid row `rangee` (1..), then a last key in the box.
  void Tape(int rangee, const QString& texte, Qt::Key fin = Qt::Key_Return) {
    Grille()->setCurrentCell(rangee - 1, 1);
    Grille()->setFocus();
    QTest::keyClicks(Grille(), texte.left(1));
    ASSERT_TRUE(Boite()->isVisible());
    QTest::keyClicks(Boite(), texte.mid(1));
    QTest::keyClick(Boite(), fin);
  }
};

TEST_F(FrmModifTTImportTest, Regularisations) {
  Montre(ModeTotauxImportes::Regularisations);
  EXPECT_EQ(f->windowTitle(), "Saisie des régularisations de Cabinet");
  EXPECT_TRUE(f->findChild<QLabel*>("Label2")->isVisible());
  ASSERT_EQ(Grille()->rowCount(), 55);
  EXPECT_EQ(Grille()->item(2, 0)->text(), "Loyer");
  EXPECT_EQ(Grille()->item(51, 0)->text(), "Virements");  // row 52: receipt kind 95

  // A character typed on a value cell replaces the value.
  Tape(3, "-150");
  EXPECT_FALSE(Boite()->isVisible());
  EXPECT_EQ(c->Regularisations[3].Montant, Monnaie::depuisEntier(-150));
  EXPECT_TRUE(c->Modifs.DonneesModifiees);
  EXPECT_EQ(Valeur(3), "-150");
  // Down stores the value and goes on to the next row, where typing goes on.
  Tape(52, "80", Qt::Key_Down);
  EXPECT_EQ(c->Regularisations[95].Montant, Monnaie::depuisEntier(80));
  EXPECT_EQ(Grille()->currentRow(), 52);
  QTest::keyClicks(Grille(), "6");
  QTest::keyClick(Boite(), Qt::Key_Return);
  EXPECT_EQ(c->Regularisations[96].Montant, Monnaie::depuisEntier(6));

  // A decimal value is refused; Escape leaves the value as it was.
  Tape(54, "12,5");
  EXPECT_EQ(dialogues->textes(), QStringList{"Ne rentrer que des valeurs entieres."});
  EXPECT_EQ(c->Regularisations[58].Montant, Monnaie{});
  Tape(54, "9", Qt::Key_Escape);
  EXPECT_FALSE(Boite()->isVisible());
  EXPECT_EQ(Valeur(54), "0");
  EXPECT_EQ(c->Regularisations[58].Montant, Monnaie{});

  // Leaving the box by a click elsewhere stores nothing and shows nothing new.
  Tape(5, "7", Qt::Key_Right);
  ASSERT_TRUE(Boite()->isVisible());
  QTest::mouseClick(Grille()->viewport(), Qt::LeftButton, {}, Grille()->visualItemRect(Grille()->item(10, 0)).center());
  EXPECT_FALSE(Boite()->isVisible());
  EXPECT_EQ(Valeur(5), "0");
  EXPECT_EQ(c->Regularisations[5].Montant, Monnaie{});
}

TEST_F(FrmModifTTImportTest, FraisImportes) {
  c->FraisImportes[3] = {3, "Loyer SCM", Monnaie::depuisEntier(300)};
  Montre(ModeTotauxImportes::FraisImportes);
  EXPECT_EQ(f->windowTitle(), "Modifier les frais importés de Cabinet");
  EXPECT_FALSE(f->findChild<QLabel*>("Label2")->isVisible());
  ASSERT_EQ(Grille()->rowCount(), 49);
  EXPECT_EQ(Grille()->item(2, 2)->text(), "Loyer SCM");
  EXPECT_EQ(Grille()->item(2, 1)->background().color(), QColor(192, 255, 192));

  // A double-click opens the box on the cell's text, to correct it.
  const QRect cellule = Grille()->visualItemRect(Grille()->item(2, 1));
  QTest::mouseClick(Grille()->viewport(), Qt::LeftButton, {}, cellule.center());
  QTest::mouseDClick(Grille()->viewport(), Qt::LeftButton, {}, cellule.center());
  ASSERT_TRUE(Boite()->isVisible());
  EXPECT_EQ(Boite()->text(), "300");
  QTest::keyClick(Boite(), Qt::Key_Backspace);
  QTest::keyClick(Boite(), Qt::Key_Backspace);
  QTest::keyClicks(Boite(), "50");
  QTest::keyClick(Boite(), Qt::Key_Enter);
  EXPECT_EQ(c->FraisImportes[3].Montant, Monnaie::depuisEntier(350));
  EXPECT_EQ(c->FraisImportes[3].Texte, "Loyer SCM");
  EXPECT_EQ(c->Regularisations[3].Montant, Monnaie{});

  QTest::mouseClick(f->findChild<QPushButton*>("CommandQuitter"), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
}

TEST(FrmModifTTImportMenus, LeBoutonRegularisationEtLeRecapitulatif) {
  auto dialogues = test::DialoguesScriptes::Installe();
  test::DossierTemporaire dossier;
  auto espace = std::make_unique<Espace>();
  FrmMain principal(*espace, QString::fromStdString(dossier.chemin()));
  principal.resize(1400, 800);
  principal.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
  const int s = espace->Prend();
  Compta& c = espace->compta(s);
  c = *test::JournalGrille();
  c.NomCompta = (dossier / "Cabinet").string();
  test::Depense(c, 1, 3, 50, 5, 60);
  CalculeCompta(c, espace->resultats(s));
  FrmTableau* t = principal.OuvreFenetreFille(s);
  t->InitialiseAffichageCompta();
  t->ChoisitOnglet(12);
  auto* bouton = t->findChild<QPushButton*>("BtRegularisation");
  ASSERT_TRUE(bouton->isVisible() && bouton->isEnabled());

  QString titre;
  QTimer::singleShot(0, [&titre] {
    auto* w = qobject_cast<FrmModifTTImport*>(QApplication::activeModalWidget());
    ASSERT_TRUE(w);
    titre = w->windowTitle();
    auto* g = w->findChild<QTableWidget*>("Grid");
    g->setCurrentCell(4, 1);  // row 5: kind 5
    QTest::keyClicks(g, "-");
    QTest::keyClicks(w->findChild<QLineEdit*>("Txtedit"), "20");
    QTest::keyClick(w->findChild<QLineEdit*>("Txtedit"), Qt::Key_Return);
    QTest::mouseClick(w->findChild<QPushButton*>("CommandQuitter"), Qt::LeftButton);
  });
  QTest::mouseClick(bouton, Qt::LeftButton);
  EXPECT_EQ(titre, "Saisie des régularisations de Cabinet");
  EXPECT_EQ(c.Regularisations[5].Montant, Monnaie::depuisEntier(-20));
  // The year summary: the regularisation row, and the total with it (50 - 20).
  int colonne = -1;
  for (int col = 0; col < 55; ++col)
    if (t->modele()->typeColonne(col) == 5) colonne = col;
  EXPECT_EQ(t->modele()->index(18, colonne).data().toString(), "-20,00");
  EXPECT_EQ(t->modele()->index(22, colonne).data().toString(), "30,00");

  QTimer::singleShot(0, [] {
    auto* w = qobject_cast<FrmModifTTImport*>(QApplication::activeModalWidget());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Modifier les frais importés de Cabinet");
    w->accept();
  });
  QTest::mouseClick(t->findChild<QPushButton*>("BtFraisImp"), Qt::LeftButton);
}

}  // namespace
}  // namespace qjk::ui
