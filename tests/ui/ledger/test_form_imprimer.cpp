// The grid print window through its real widgets: both layouts printed through the installed
// printer, the typed settings, and the messages a user sees.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <sstream>

#include "tests/support/fixtures.h"
#include "tests/ui/support/dialogues_scriptes.h"
#include "tests/ui/tools/imprimante_enregistreuse.h"
#include "ui/ledger/form_imprimer.h"

namespace qjk::ui {
namespace {

// Builds the grid from a tab-separated fixture, where each text line is one row and each
// tab-separated field is the text of one column's cell.
ContenuGrille GrilleFixture() {
  ContenuGrille g;
  // Every cell is made default first, so at(r, c) has a slot to write into. The count is the
  // default rangees times Colonnes, converted to size_t before the product.
  g.cellules.assign(static_cast<std::size_t>(g.rangees) * ContenuGrille::Colonnes, Cellule{});
  std::istringstream f(test::LitTout(test::Fixture("tools/grille_mois.tsv")));
  std::string ligne;
  for (int r = 0; std::getline(f, ligne); ++r) {
    std::istringstream cellules(ligne);
    std::string t;
    for (int c = 0; std::getline(cellules, t, '\t'); ++c) g.at(r, c).texte = t;
  }
  return g;
}

// Members are built in declaration order. The scripted dialogues and the recording printer
// therefore exist before SetUp creates the form that uses them.
class FormImprimerTest : public ::testing::Test {
 protected:
  std::shared_ptr<test::DialoguesScriptes> dialogues = test::DialoguesScriptes::Installe();
  test::ImprimanteEnregistreuse imprimante;
  ContenuGrille grille = GrilleFixture();
  std::unique_ptr<FormImprimer> f;

  void SetUp() override {
    // The form takes the dialogues object, so every message and question it raises is recorded,
    // never shown. The title and the page heading are built from the two strings passed here.
    f = std::make_unique<FormImprimer>(grille, "Cabinet2024", "FEVRIER", *dialogues);
    f->show();
    // Clicks and key presses are only sent once the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  }
  // The field is cleared first, so the typed text replaces the default value (such as "11")
  // instead of adding to it.
  void Tape(const char* nom, const QString& t) {
    auto* e = f->findChild<QLineEdit*>(nom);
    e->clear();
    QTest::keyClicks(e, t);
  }
  void Clique(const char* nom) { QTest::mouseClick(f->findChild<QPushButton*>(nom), Qt::LeftButton); }
};

TEST_F(FormImprimerTest, PagesAvecLesReglagesTapes) {
  EXPECT_EQ(f->windowTitle(), "Imprimer Cabinet2024");
  EXPECT_EQ(f->findChild<QLineEdit*>("NbColonne")->text(), "11");
  EXPECT_EQ(f->findChild<QLineEdit*>("NbLigne")->text(), "30");
  ASSERT_TRUE(f->findChild<QWidget*>("Frame1") && f->findChild<QPushButton*>("CancelButton"));

  // With the default 11 columns and 30 rows, the fixture grid prints as one document of two pages.
  Clique("BtImprimerTableau");
  ASSERT_EQ(imprimante->documents().size(), 1u);
  const std::vector<PageImprimee>& pages = imprimante->documents()[0].pages;
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].textes()[0], std::string(19, ' ') + "QJK=Cabinet2024  mois de FEVRIER");
  EXPECT_EQ(pages[0].lignes.size(), 35u);
  EXPECT_EQ(pages[1].orientation, OrientationPage::Paysage);

  // "5,9" columns are 5: the headings run to column 20, so pages start at 0, 5, 10, 15, 20.
  Tape("NbColonne", "5,9");
  Tape("NbLigne", "2");
  Clique("BtImprimerTableau");
  ASSERT_EQ(imprimante->documents().size(), 2u);
  EXPECT_EQ(imprimante->documents()[1].pages.size(), 5u);
  EXPECT_EQ(imprimante->documents()[1].pages[0].lignes.size(), 4u + 3u);
  EXPECT_TRUE(dialogues->questions().empty());
}

TEST_F(FormImprimerTest, HuitColonnes) {
  Tape("NbColonne", "0");  // the paged layout's settings do not matter here
  Clique("BtImprimerTableau7col");
  ASSERT_EQ(imprimante->documents().size(), 1u);
  ASSERT_EQ(imprimante->documents()[0].pages.size(), 1u);
  const PageImprimee& page = imprimante->documents()[0].pages[0];
  EXPECT_EQ(page.lignes.size(), 28u);
  EXPECT_EQ(page.lignes[0].texte, std::string(19, ' ') + "QJK=");
  EXPECT_EQ(page.orientation, OrientationPage::Paysage);
  EXPECT_TRUE(dialogues->questions().empty());
}

// Zero columns per page is refused with a message, and nothing reaches the printer.
TEST_F(FormImprimerTest, MessagesRefusEtImprimante) {
  Tape("NbColonne", "0");
  Clique("BtImprimerTableau");
  EXPECT_EQ(dialogues->textes(), QStringList{"Attention, saisir au moins 1 colonne par page"});
  EXPECT_TRUE(imprimante->documents().empty());

  Tape("NbColonne", "11");
  // The next print fails with this text. The form shows it as its last message and records no
  // document.
  imprimante->Refuse("Aucune imprimante n'est prête.");
  Clique("BtImprimerTableau");
  EXPECT_EQ(dialogues->textes().last(), "Aucune imprimante n'est prête.");
  EXPECT_TRUE(imprimante->documents().empty());
}

}  // namespace
}  // namespace qjk::ui
