// The receipt and expense dialogs through their real widgets, opened by their commands on a
// journal of the ledger window and driven with the keyboard: what they show, the refusals that
// keep every typed value, the line stored with its totals, and the new line selected in the grid.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/compute/calcul_compta.h"
#include "core/workspace/types_colonnes.h"
#include "tests/support/fixtures.h"
#include "tests/ui/support/dialogues_scriptes.h"
#include "tests/ui/support/pilote_dialogue.h"
#include "ui/entry/frm_saisie_depense.h"
#include "ui/entry/frm_saisie_recette.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/ledger/grille_vue.h"
#include "ui/ledger/modele_grille.h"
#include "ui/main/frm_aide.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

Monnaie Mo(double v) { return *Monnaie::depuisDouble(v); }

class FrmSaisieTest : public ::testing::Test {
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

  // A new journal from the shipped professional template, in its ledger window, on January.
  void Ouvre(bool tva = false, bool groupe = false) {
    OptionsCreation o;
    o.tva = tva;
    o.seulMedecin = !groupe;
    const Espace::Creation cr = espace->Cree(dossier / "Cabinet", o);
    ASSERT_GE(cr.slot, 0);
    ASSERT_FALSE(cr.erreur);
    t = principal->OuvreFenetreFille(cr.slot);
  }
  Compta& c() { return t->compta(); }

  // Runs command k and drives its dialog with f while it is open; the dialog is closed after.
  template <class D>
  void AvecDialogue(Commande k, const std::function<void(D&)>& f) {
    AvecDialogue<D>([&] { principal->action(k)->trigger(); }, f);
  }
  // Runs lance, which opens a dialog, and drives the dialog with f while it is open.
  template <class D>
  void AvecDialogue(const std::function<void()>& lance, const std::function<void(D&)>& f) {
    EXPECT_TRUE(test::AvecDialogue<D>(lance, f));
  }

  template <class W = QLineEdit>
  static W* Champ(QDialog& d, const char* nom) {
    W* w = d.findChild<W*>(nom);
    EXPECT_TRUE(w) << nom;
    return w;
  }
  // Keys go where the focus is, as a user's do.
  static QWidget* Focus(QDialog& d) { return d.focusWidget(); }
  static void Tape(QDialog& d, const QString& texte) { QTest::keyClicks(Focus(d), texte); }
  static void Touche(QDialog& d, Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(Focus(d), k, m); }
  static QString Nom(QWidget* w) { return w ? w->objectName() : QString(); }

  int Col(int k) const {
    for (int col = 0; col < 55; ++col)
      if (t->modele()->typeColonne(col) == k) return col;
    return -1;
  }
  QString Cellule(int rangee, int k) const { return t->modele()->index(rangee, Col(k)).data().toString(); }
};

TEST_F(FrmSaisieTest, RecetteAuClavier_RefusPuisLigneChoisieDansLaGrille) {
  Ouvre();
  AvecDialogue<FrmSaisieRecette>(Commande::mnuSaisirRecette, [&](FrmSaisieRecette& d) {
    EXPECT_EQ(d.windowTitle(), "Saisie recettes de Cabinet");
    EXPECT_EQ(Nom(Focus(d)), "Jour");
    EXPECT_EQ(Champ(d, "Mois")->text(), "1");
    // No VAT, no group: those boxes are hidden.
    EXPECT_FALSE(Champ(d, "HT")->isVisibleTo(&d));
    EXPECT_FALSE(Champ<QComboBox>(d, "TVA")->isVisibleTo(&d));
    EXPECT_FALSE(Champ<QGroupBox>(d, "FrameGroupe")->isVisibleTo(&d));
    EXPECT_EQ(Champ<QListWidget>(d, "Origine")->count(), 6);
    EXPECT_GT(Champ<QListWidget>(d, "ListeLibelle")->count(), 0);

    Tape(d, "12");
    Touche(d, Qt::Key_Tab);
    Tape(d, "3");  // the month box's text is selected on entry: typing replaces it
    Touche(d, Qt::Key_Tab);
    Touche(d, Qt::Key_Tab);  // no label
    Tape(d, "1 234,50");
    Touche(d, Qt::Key_Return);
    // Refused with its message; the dialog stays open on what was typed, the focus on the label.
    ASSERT_EQ(dialogues->textes(), QStringList{"Il faut saisir un Libellé"});
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Nom(Focus(d)), "Libelle");
    EXPECT_EQ(Champ(d, "Jour")->text(), "12");
    EXPECT_EQ(Champ(d, "Montant")->text(), "1 234,50");
    Tape(d, "Consultation Dupont");
    Touche(d, Qt::Key_Tab);
    Touche(d, Qt::Key_Tab);
    EXPECT_EQ(Nom(Focus(d)), "Origine");
    Touche(d, Qt::Key_Down);  // "Chèques", the second origin
    Touche(d, Qt::Key_Tab);
    Tape(d, "42");
    Touche(d, Qt::Key_Tab);
    EXPECT_EQ(Nom(Focus(d)), "Coche");
    Touche(d, Qt::Key_Space);
    Touche(d, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
  });
  ASSERT_EQ(NombreLignes(c(), 3), 1);
  const Ecriture& e = c().Lignes[3][0];
  EXPECT_EQ(e.Jour, 12);
  EXPECT_EQ(e.Libelle.sansEspacesFin(), "Consultation Dupont");
  EXPECT_EQ(e.Montant, Mo(1234.5));
  EXPECT_EQ(e.MontantHT, Mo(1234.5));
  EXPECT_EQ(e.TypeRecette, 94);
  EXPECT_EQ(e.NoJustificatif, 42);
  EXPECT_TRUE(e.Coche);
  EXPECT_TRUE(c().Modifs.LignesModifiees);
  EXPECT_EQ(t->resultats().TotauxMois[3][94], Mo(1234.5));
  EXPECT_EQ(t->resultats().SoldeLigne[4][0], Mo(1234.5));
  // The ledger shows March with the new line current.
  EXPECT_EQ(c().MoisCourant, 3);
  EXPECT_EQ(t->grille()->currentIndex().row(), 0);
  EXPECT_EQ(Cellule(0, Colonne::Libelle), "Consultation Dupont");
  EXPECT_EQ(Cellule(0, 94), "1234,50");
  EXPECT_EQ(dialogues->textes().size(), 1);
}

TEST_F(FrmSaisieTest, DepenseEnTVA_BoitesEnPhase_OkRessaisir_Justificatif) {
  Ouvre(true);
  c().NoJustificatifMax = 11;
  AvecDialogue<FrmSaisieDepense>(Commande::mnuSaisirDepense, [&](FrmSaisieDepense& d) {
    EXPECT_EQ(d.windowTitle(), "Saisie dépense de Cabinet");
    EXPECT_EQ(Champ<QLabel>(d, "LabelMontant")->text(), "Montant TTC:");
    EXPECT_TRUE(Champ(d, "HT")->isVisibleTo(&d));
    EXPECT_FALSE(Champ<QGroupBox>(d, "FrameRepartition")->isVisibleTo(&d));
    EXPECT_EQ(Champ<QComboBox>(d, "TVA")->currentText(), "19.6%");
    EXPECT_EQ(Champ<QPushButton>(d, "CommandJustificatif")->text(), "12<-");
    // "Compte du Praticien" and the first payment source come selected, at 0 %.
    EXPECT_EQ(Champ<QListWidget>(d, "ListeFrais")->currentRow(), 0);
    EXPECT_EQ(Champ<QListWidget>(d, "Origine")->currentRow(), 0);
    EXPECT_EQ(Champ(d, "Pourcentage")->text(), "0");

    Tape(d, "5");
    Touche(d, Qt::Key_Tab);
    Tape(d, "2");
    Touche(d, Qt::Key_Tab);
    Tape(d, "Fournitures");
    Touche(d, Qt::Key_Tab);
    Touche(d, Qt::Key_Tab);
    EXPECT_EQ(Nom(Focus(d)), "TVA");
    Touche(d, Qt::Key_Tab);
    EXPECT_EQ(Nom(Focus(d)), "HT");
    Tape(d, "100");
    EXPECT_EQ(Champ(d, "Montant")->text(), "119,6");
    Champ<QComboBox>(d, "TVA")->setCurrentIndex(2);  // "5.5%" from the list
    EXPECT_EQ(Champ(d, "Montant")->text(), "105,5");
    EXPECT_EQ(Champ(d, "HT")->text(), "100");
    // A rate typed in the box, "20" meaning 20 %.
    QLineEdit* taux = Champ<QComboBox>(d, "TVA")->lineEdit();
    taux->selectAll();
    QTest::keyClicks(taux, "20");
    EXPECT_EQ(Champ(d, "Montant")->text(), "120");
    // A refund typed in TTC: HT follows with its "+".
    Champ(d, "Montant")->selectAll();
    QTest::keyClicks(Champ(d, "Montant"), "+24");
    EXPECT_EQ(Champ(d, "HT")->text(), "+20");

    auto* frais = Champ<QListWidget>(d, "ListeFrais");
    frais->setCurrentRow(1);  // "Amortir"
    EXPECT_EQ(Champ(d, "Pourcentage")->text(), "0");
    frais->setCurrentRow(5);  // expense column 1, "Achats"
    EXPECT_EQ(Champ(d, "Pourcentage")->text(), "100");
    QTest::mouseClick(Champ<QPushButton>(d, "CommandJustificatif"), Qt::LeftButton);
    EXPECT_EQ(Champ(d, "Justificatif")->text(), "12");
    QTest::mouseClick(Champ<QPushButton>(d, "NC(0)"), Qt::LeftButton);
    EXPECT_EQ(Champ(d, "Cheque")->text(), "CB");
    QTest::mouseClick(Champ<QPushButton>(d, "OKRessaisir"), Qt::LeftButton);
    // In, and the dialog ready for the next one of the same day.
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(NombreLignes(c(), 2), 1);
    for (const char* vide : {"Libelle", "Montant", "HT", "Justificatif", "Cheque"}) EXPECT_EQ(Champ(d, vide)->text(), "") << vide;
    EXPECT_EQ(Champ(d, "Jour")->text(), "5");
    EXPECT_EQ(Champ(d, "Pourcentage")->text(), "100");
    EXPECT_EQ(Champ<QPushButton>(d, "CommandJustificatif")->text(), "13<-");
    EXPECT_EQ(Nom(Focus(d)), "Libelle");

    Tape(d, "Papier");
    Touche(d, Qt::Key_Tab);
    Tape(d, "59,80");
    EXPECT_EQ(Champ(d, "HT")->text(), "49,83");
    // The TTC amount just typed stays when the rate changes: HT follows it.
    Touche(d, Qt::Key_Tab);
    EXPECT_EQ(Nom(Focus(d)), "TVA");
    Champ<QComboBox>(d, "TVA")->setCurrentIndex(2);
    EXPECT_EQ(Champ(d, "Montant")->text(), "59,80");
    EXPECT_EQ(Champ(d, "HT")->text(), "56,68");
    // Enter validates from the rate box as from any other.
    Touche(d, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
  });
  ASSERT_EQ(NombreLignes(c(), 2), 2);
  const Ecriture& remboursement = c().Lignes[2][0];
  EXPECT_EQ(remboursement.Montant, Mo(-24));
  EXPECT_EQ(remboursement.MontantHT, Mo(-20));
  EXPECT_EQ(remboursement.TauxTVA, 2000);
  EXPECT_EQ(remboursement.Destination, 1);
  EXPECT_EQ(remboursement.Origine, 60);
  EXPECT_EQ(remboursement.NoJustificatif, 12);
  EXPECT_EQ(remboursement.ModePaiement.sansEspacesFin(), "CB");
  EXPECT_EQ(remboursement.ModeRepartition, 1);  // stored in every journal
  const Ecriture& papier = c().Lignes[2][1];
  EXPECT_EQ(papier.Montant, Mo(59.8));
  EXPECT_EQ(papier.MontantHT, Mo(56.68));
  EXPECT_EQ(papier.TauxTVA, 550);
  // The journal manages VAT: column 1 holds the HT amounts, -20 + 56.68.
  EXPECT_EQ(t->resultats().TotauxMois[2][1], Mo(36.68));
  EXPECT_EQ(c().MoisCourant, 2);
  EXPECT_EQ(t->grille()->currentIndex().row(), 1);
}

TEST_F(FrmSaisieTest, MoisPleinLeDialogueResteOuvertSurLaSaisie) {
  Ouvre();
  Ecriture e;
  e.Jour = 1;
  e.Mois = 6;
  e.TypeRecette = 94;
  for (int p = 0; p < LignesParMois; ++p) InsereLigne(c(), e);
  AvecDialogue<FrmSaisieRecette>(Commande::mnuSaisirRecette, [&](FrmSaisieRecette& d) {
    Champ(d, "Jour")->setText("30");
    Champ(d, "Mois")->setText("6");
    Champ(d, "Libelle")->setText("Honoraires");
    Champ(d, "Montant")->setText("50");
    Champ<QListWidget>(d, "Origine")->setCurrentRow(0);
    QTest::mouseClick(Champ<QPushButton>(d, "OKButton"), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Champ(d, "Libelle")->text(), "Honoraires");
    EXPECT_EQ(Nom(Focus(d)), "Mois");
  });
  ASSERT_EQ(dialogues->questions().size(), 1u);
  EXPECT_EQ(dialogues->questions()[0].titre, "Attention");
  EXPECT_EQ(dialogues->questions()[0].texte, "Le mois de JUIN contient déjà 250 lignes : ligne non ajoutée.");
  EXPECT_EQ(c().Lignes[6][LignesParMois - 1].Jour, 1);
}

TEST_F(FrmSaisieTest, TextesDAideEtQuitterSansRien) {
  Ouvre();
  AvecDialogue<FrmSaisieDepense>(Commande::mnuSaisirDepense, [&](FrmSaisieDepense& d) {
    auto* aides = Champ<QListWidget>(d, "ListeLibelle");
    // "Loyer cabinet" selects the rent column; Enter on a help text takes it and validates nothing.
    const auto trouves = aides->findItems("Loyer cabinet", Qt::MatchExactly);
    ASSERT_EQ(trouves.size(), 1);
    aides->setFocus();
    aides->setCurrentItem(trouves[0]);
    QTest::keyClick(aides, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Champ(d, "Libelle")->text(), "Loyer cabinet");
    EXPECT_TRUE(Champ<QListWidget>(d, "ListeFrais")->currentItem()->text().endsWith("Loyer"));
    EXPECT_EQ(Champ(d, "Pourcentage")->text(), "100");
    // The amount is typed next.
    EXPECT_EQ(QApplication::focusWidget(), Champ(d, "Montant"));
    // "->" keeps a new label with the destination selected.
    Champ(d, "Libelle")->setText("Ménage du cabinet");
    QTest::mouseClick(Champ<QPushButton>(d, "BtAjouteAide"), Qt::LeftButton);
    EXPECT_EQ(aides->item(aides->count() - 1)->text(), "Ménage du cabinet");
    EXPECT_EQ(c().AidesDepenses[aides->count() - 1].Position, 10);
    // "&Aide" opens the help pages.
    QTest::mouseClick(Champ<QPushButton>(d, "BtAide"), Qt::LeftButton);
    auto* aide = d.findChild<FrmAide*>();
    ASSERT_NE(aide, nullptr);
    EXPECT_TRUE(aide->isVisible());
    aide->close();
    // Escape leaves without a line.
    Champ(d, "Jour")->setText("3");
    Champ(d, "Montant")->setText("700");
    QTest::keyClick(Champ(d, "Montant"), Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
  });
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(NombreLignes(c(), m), 0);
  EXPECT_TRUE(dialogues->questions().empty());
}

TEST_F(FrmSaisieTest, LesBoutonsDuTableauOuvrentLesDialogues) {
  Ouvre();
  bool recette = false, depense = false;
  AvecDialogue<FrmSaisieRecette>(
      [&] { QTest::mouseClick(t->findChild<QPushButton*>("BtSaisieRecette"), Qt::LeftButton); },
      [&](FrmSaisieRecette&) { recette = true; });
  AvecDialogue<FrmSaisieDepense>(
      [&] { QTest::mouseClick(t->findChild<QPushButton*>("BtSaisieDepense"), Qt::LeftButton); },
      [&](FrmSaisieDepense&) { depense = true; });
  EXPECT_TRUE(recette);
  EXPECT_TRUE(depense);
}

}  // namespace
}  // namespace qjk::ui
