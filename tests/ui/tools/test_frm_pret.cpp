// The loan window through its real widgets: the table in the user's number forms, the refusals
// shown through the dialogues, and the printout through the installed printer.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "tests/ui/support/dialogues_scriptes.h"
#include "tests/ui/tools/imprimante_enregistreuse.h"
#include "ui/tools/frm_pret.h"

namespace qjk::ui {
namespace {

class FrmPretTest : public ::testing::Test {
 protected:
  std::shared_ptr<test::DialoguesScriptes> dialogues = test::DialoguesScriptes::Installe();
  test::ImprimanteEnregistreuse imprimante;
  std::unique_ptr<FrmPret> f;

  void SetUp() override {
    f = std::make_unique<FrmPret>(*dialogues);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  }
  QLineEdit* Texte(int k) const { return f->findChild<QLineEdit*>(QString("Texte(%1)").arg(k)); }
  void Tape(int k, const QString& t) {
    Texte(k)->clear();
    QTest::keyClicks(Texte(k), t);
  }
  void Clique(const char* nom) { QTest::mouseClick(f->findChild<QPushButton*>(nom), Qt::LeftButton); }
  QString Tableau() const { return f->findChild<QPlainTextEdit*>("Tableau")->toPlainText(); }
};

TEST_F(FrmPretTest, CalculeEtAfficheLeTableau) {
  EXPECT_EQ(f->windowTitle(), "Mensualités d'un prêt.");
  for (int k = 0; k <= 6; ++k) ASSERT_TRUE(Texte(k)) << k;
  ASSERT_TRUE(f->findChild<QCheckBox*>("Check1") && f->findChild<QPushButton*>("CommandQuitter"));
  Tape(0, "1000");
  Tape(1, "12");
  Tape(2, "2");
  QTest::keyClick(f->findChild<QCheckBox*>("Check1"), Qt::Key_Space);
  Clique("BtCalculer");
  EXPECT_TRUE(dialogues->questions().empty());
  EXPECT_EQ(Texte(4)->text(), "507,51");
  EXPECT_EQ(Tableau(),
            "Mois\t\tVersement\tPrincipal\t\tIntérêts\n"
            "1\t\t507,51\t\t497,51\t\t10,00\n"
            "2\t\t507,51\t\t502,49\t\t5,02\n");

  // A rate typed with a comma is the same rate, and the box keeps what was typed.
  Tape(1, "0,12");
  Clique("BtCalculer");
  EXPECT_EQ(Texte(1)->text(), "0,12");
  EXPECT_EQ(Texte(4)->text(), "507,51");
}

TEST_F(FrmPretTest, RefusAnnonces) {
  Tape(0, "1000");
  Tape(1, "12");
  Tape(2, "2");
  Clique("BtCalculer");
  const QString avant = Tableau();
  ASSERT_FALSE(avant.isEmpty());

  Tape(0, "");
  Clique("BtCalculer");
  ASSERT_EQ(dialogues->textes(), QStringList{"Attention, saisir des valeurs correctes"});
  EXPECT_EQ(Tableau(), avant);

  Tape(0, "10000");
  Tape(5, "13");
  Clique("BtCalculer");
  EXPECT_EQ(dialogues->textes().last(), "Attention , mois entre 1 et 12");
  EXPECT_EQ(Texte(4)->text(), "5\u202f024,88");  // the payment shows; the table stays
  EXPECT_EQ(Tableau(), avant);

  Tape(5, "12");
  Tape(6, "1850");
  Clique("BtCalculer");
  EXPECT_EQ(dialogues->textes().last(), "Attention , saisir une année valide");
}

// The keyboard goes through the boxes as they show, from the amount down; Enter computes and
// Escape closes.
TEST_F(FrmPretTest, AuClavierDeHautEnBas) {
  ASSERT_EQ(f->focusWidget(), Texte(0));
  QStringList suite;
  for (int k = 0; k < 11; ++k) {
    QTest::keyClick(f->focusWidget(), Qt::Key_Tab);
    suite << f->focusWidget()->objectName();
  }
  EXPECT_EQ(suite, (QStringList{"Texte(1)", "Texte(2)", "Texte(3)", "Check1", "Texte(5)", "Texte(6)", "Texte(4)",
                                "Tableau", "BtCalculer", "CommandImprimer", "CommandQuitter"}));
  // Round to the amount again, and a loan typed without the mouse.
  QTest::keyClick(f->focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(f->focusWidget(), Texte(0));
  for (const char* t : {"1000", "12", "1"}) {
    QTest::keyClicks(f->focusWidget(), t);
    QTest::keyClick(f->focusWidget(), Qt::Key_Tab);
  }
  QTest::keyClick(f->focusWidget(), Qt::Key_Return);
  EXPECT_EQ(Texte(4)->text(), "1\u202f000,00");  // paid at the start of the month: no interest
  QTest::keyClick(f->focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(f->isVisible());
}

TEST_F(FrmPretTest, ImprimeLesConditionsEtLeTableau) {
  Tape(0, "1000");
  Tape(1, "12");
  Tape(3, "2");  // two years
  Clique("BtCalculer");
  Clique("CommandImprimer");
  ASSERT_EQ(imprimante->documents().size(), 1u);
  const std::vector<std::string> l = imprimante->documents()[0].pages.at(0).textes();
  ASSERT_EQ(l.size(), 8u + 25u + 1u);
  EXPECT_EQ(l[1], "             EMPRUNTS");
  EXPECT_EQ(l[3], "Somme empruntée          :1000 €");
  EXPECT_EQ(l[4], "Taux d'intérêt annuel    :12 %");
  EXPECT_EQ(l[5], "Nombre de mensualités    :24");
  EXPECT_EQ(l[6], "Remb en fin de mois      : Non");
  EXPECT_EQ(l[8], "Mois" + std::string(12, ' ') + "Versement" + std::string(7, ' ') + "Principal" + std::string(15, ' ') +
                     "Intérêts");
  EXPECT_TRUE(l[9].starts_with("1               ")) << l[9];
  EXPECT_EQ(l.back(), "");
  EXPECT_TRUE(dialogues->questions().empty());

  imprimante->Refuse("Aucune imprimante n'est prête.");
  Clique("CommandImprimer");
  ASSERT_EQ(dialogues->questions().size(), 1u);
  EXPECT_EQ(dialogues->questions()[0].texte, "Aucune imprimante n'est prête.");
  EXPECT_EQ(imprimante->documents().size(), 1u);
}

}  // namespace
}  // namespace qjk::ui
