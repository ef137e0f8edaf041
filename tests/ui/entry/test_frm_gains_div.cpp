// The miscellaneous gains through the real windows: adding a gain by its input boxes (refused
// answers asked again, an empty one abandoning), removing it, the listing, a receipt of the
// ledger sent to the gains, and the gains window closing with its journal.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/entry/gains_divers.h"
#include "tests/core/ledger/journal_grille.h"
#include "tests/support/fixtures.h"
#include "tests/ui/support/dialogues_scriptes.h"
#include "ui/entry/frm_gains_div.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/ledger/grille_vue.h"
#include "ui/ledger/modele_grille.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

QStringList Rangee(QTableWidget* g, int r) {
  QStringList l;
  for (int col = 0; col < g->columnCount(); ++col) l << g->item(r, col)->text();
  return l;
}

TEST(FrmGainsDiv, AjouterEffacerVoir) {
  auto dialogues = test::DialoguesScriptes::Installe();
  auto c = test::JournalVide();
  c->ListeRecettes[2] = "Chèques";
  FrmGainsDiv f(*c, "Cabinet", *dialogues);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  EXPECT_EQ(f.windowTitle(), "Gains Divers de Cabinet");
  auto* grille = f.findChild<QTableWidget*>("Grid");
  auto clique = [&f](const char* nom) { QTest::mouseClick(f.findChild<QPushButton*>(nom), Qt::LeftButton); };

  // Refused answers are asked again; the mode is taken in any case.
  for (const char* r : {"0", "14", "13", "7", "Vente fauteuil", "0,005", "150,50", "CE", "c"}) dialogues->Repond(r);
  clique("CommandAjouter");
  EXPECT_TRUE(dialogues->toutesUtilisees());
  QStringList titres;
  for (const auto& q : dialogues->questions()) titres << q.titre;
  EXPECT_EQ(titres, (QStringList{"Gain divers: Jour", "Gain divers: Jour", "Gain divers: Mois", "Gain divers: Mois",
                                 "Gain divers: Libellé", "Gain divers: montant", "Gain divers: montant",
                                 "Gain divers: Mode de payement.", "Gain divers: Mode de payement."}));
  ASSERT_EQ(grille->rowCount(), 1);
  EXPECT_EQ(Rangee(grille, 0), (QStringList{"14", "7", "Vente fauteuil", "150,5", "C"}));
  EXPECT_TRUE(c->Modifs.AidesModifiees);

  // An empty answer abandons the whole entry.
  dialogues->Repond("3");
  dialogues->Repond("");
  clique("CommandAjouter");
  EXPECT_EQ(grille->rowCount(), 1);

  QString liste;
  QTimer::singleShot(0, [&liste] {
    auto* r = QApplication::activeModalWidget();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->windowTitle(), "Gains divers de Cabinet");
    liste = r->findChild<QPlainTextEdit*>("Texte")->toPlainText();
    QTest::mouseClick(r->findChild<QPushButton*>("CommandQuitter"), Qt::LeftButton);
  });
  clique("CommandImprimer");
  EXPECT_TRUE(liste.contains("     Vente fauteuil...........\t!00150,50\t!\t\t!\n")) << liste.toStdString();

  grille->setCurrentCell(0, 0);
  clique("CommandEffacer");
  EXPECT_EQ(grille->rowCount(), 0);
  EXPECT_EQ(c->GainsDivers[0], GainDivers{});
}

class EnvoiRecetteTest : public ::testing::Test {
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
    const int s = espace->Prend();
    Compta& c = espace->compta(s);
    c = *test::JournalGrille();
    c.NomCompta = (dossier / "Cabinet").string();
    c.GereTVA = true;
    test::Depense(c, 1, 2, 50, 5, 60);
    test::Recette(c, 1, 3, 120, 93, "Expertise");
    c.Lignes[1][1].MontantHT = Monnaie::depuisEntier(100);
    CalculeCompta(c, espace->resultats(s));
    t = principal->OuvreFenetreFille(s);
    t->InitialiseAffichageCompta();
  }
  Compta& c() { return t->compta(); }
  void Ligne(int rangee) { t->grille()->setCurrentIndex(t->modele()->index(rangee, 3)); }
};

TEST_F(EnvoiRecetteTest, RecetteDansLesGainsDivers) {
  principal->Declenche(Commande::mnuGainDiv);
  auto* gains = principal->findChild<FrmGainsDiv*>("FrmGainsDiv");
  ASSERT_TRUE(gains && gains->isVisible());

  Ligne(0);
  principal->Declenche(Commande::mnuGainsD);
  EXPECT_EQ(dialogues->textes(), QStringList{"On ne peut envoyer que des recettes!!"});

  // The receipt of the current row, in the view of receipts and expenses: its amount before tax.
  Ligne(1);
  dialogues->Repond("x");
  dialogues->Repond(" v ");
  principal->Declenche(Commande::mnuGainsD);
  ASSERT_EQ(dialogues->questions().size(), 4u);
  EXPECT_EQ(dialogues->questions()[1].titre, "Gain divers: Mode de payement.");
  EXPECT_EQ(dialogues->questions()[3].titre, "Transfert effectué.");
  EXPECT_EQ(dialogues->questions()[3].texte, "Transfert ligne dans les gains divers");
  EXPECT_EQ(c().GainsDivers[0], (GainDivers{3, "Expertise", "V", Monnaie::depuisEntier(100), 1}));
  EXPECT_EQ(c().Lignes[1][1].Libelle.sansEspacesFin(), "Expertise");  // the line stays
  auto* grille = gains->findChild<QTableWidget*>("Grid");
  ASSERT_EQ(grille->rowCount(), 1);  // the open window follows
  EXPECT_EQ(grille->item(0, 2)->text(), "Expertise");

  // Receipts only: row 0 is the receipt; an empty answer stops.
  t->ChoisitVue(Vue::Recettes);
  Ligne(0);
  dialogues->Repond("");
  principal->Declenche(Commande::mnuGainsD);
  EXPECT_EQ(dialogues->questions().back().titre, "Gain divers:Indiquez le mode de payement.");
  EXPECT_EQ(LongueurListeGains(c().GainsDivers), 1);

  // The gains window closes with its journal.
  QPointer<FrmGainsDiv> suivi = gains;
  c().Modifs = {};
  principal->Declenche(Commande::mnuFermer);
  EXPECT_TRUE(suivi.isNull() || !suivi->isVisible());
}

}  // namespace
}  // namespace qjk::ui
