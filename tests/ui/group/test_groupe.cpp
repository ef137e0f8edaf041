// The group windows through their commands and real widgets: a group of three associates named,
// their turnovers typed, an expense shared by the month's turnover as the grid shows it; the
// opening balances moving the carried balance; the manual split of the current line; and the
// messages of a one-practitioner journal.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "core/workspace/types_colonnes.h"
#include "tests/support/fixtures.h"
#include "tests/ui/support/dialogues_scriptes.h"
#include "tests/ui/support/pilote_dialogue.h"
#include "ui/entry/frm_saisie_depense.h"
#include "ui/group/form_medecin.h"
#include "ui/group/form_repartition.h"
#include "ui/group/frm_repartition_manuelle.h"
#include "ui/group/frm_solde_groupe.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/ledger/grille_vue.h"
#include "ui/ledger/modele_grille.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

// Drives the group windows of a journal through a main window built here with its own workspace
// and temporary folder, then checks both the journal's stored data and what the ledger grid shows.
// Each test creates the journal Cabinet with Ouvre, as a group or as a single practitioner, and
// keeps its ledger window t. Dialogs are then opened by menu actions or buttons and filled through
// named child widgets with key and mouse events. Answers to questions are queued in the scripted
// dialogues before the command that asks them. Grid cells are found by column type through Col, so
// the checks hold whatever columns the chosen structure shows.
Monnaie Mo(double v) { return *Monnaie::depuisDouble(v); }

// Owns everything the windows need; the order in which the members are declared matters for
// construction.
class GroupeTest : public ::testing::Test {
 protected:
  // Declared first, so the scripted dialogues are installed before any window is built.
  std::shared_ptr<test::DialoguesScriptes> dialogues = test::DialoguesScriptes::Installe();
  test::DossierTemporaire dossier;
  std::unique_ptr<Espace> espace = std::make_unique<Espace>();
  // Members are initialised in declaration order, so this is built after espace and destroyed
  // before it, and the main window never outlives the workspace it refers to.
  std::unique_ptr<FrmMain> principal = std::make_unique<FrmMain>(*espace, QString::fromStdString(dossier.chemin()));
  FrmTableau* t = nullptr;

  void SetUp() override {
    principal->resize(1400, 800);
    principal->show();
    // Key and mouse events sent by QTest only reach an exposed window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal.get()));
  }

  void Ouvre(bool groupe) {
    OptionsCreation o;
    // The journal is for a single practitioner when groupe is false.
    o.seulMedecin = !groupe;
    const Espace::Creation cr = espace->Cree(dossier / "Cabinet", o);
    // A negative slot means the journal could not be created.
    ASSERT_GE(cr.slot, 0);
    t = principal->OuvreFenetreFille(cr.slot);
  }
  Compta& c() { return t->compta(); }

  template <class D>
  bool AvecDialogue(Commande k, const std::function<void(D&)>& f) {
    return AvecDialogue<D>([&] { principal->action(k)->trigger(); }, f);
  }
  // Runs lance, which opens a dialog, and drives the dialog with f while it is open.
  template <class D>
  bool AvecDialogue(const std::function<void()>& lance, const std::function<void(D&)>& f) {
    return test::AvecDialogue<D>(lance, f);
  }
  template <class W = QLineEdit>
  static W* Champ(QDialog& d, const QString& nom) {
    W* w = d.findChild<W*>(nom);
    EXPECT_TRUE(w) << nom.toStdString();
    return w;
  }
  static void Remplace(QLineEdit* b, const QString& texte) {
    // Selecting all and deleting by key replaces the whole text through the same edit events a
    // user would cause.
    b->selectAll();
    QTest::keyClick(b, Qt::Key_Delete);
    QTest::keyClicks(b, texte);
  }
  static void Clique(QDialog& d, const char* bouton) { QTest::mouseClick(Champ<QPushButton>(d, bouton), Qt::LeftButton); }

  // Scans columns 0 to 54 for the one whose type is k, and gives -1 when no column has that type.
  int Col(int k) const {
    for (int col = 0; col < 55; ++col)
      if (t->modele()->typeColonne(col) == k) return col;
    return -1;
  }
  QString Cellule(int rangee, int k) const { return t->modele()->index(rangee, Col(k)).data().toString(); }
  QString EnTete(int k) const { return t->modele()->headerData(Col(k), Qt::Horizontal, Qt::DisplayRole).toString(); }
};

TEST_F(GroupeTest, TroisAssociesChiffresDuMoisEtDepenseEnModeM) {
  Ouvre(true);
  // The three boxes fill associates 1 to 3, so box Nom(2) ends up in NomsMedecins[3].
  ASSERT_TRUE(AvecDialogue<FormMedecin>(Commande::mnuNomMedecin, [&](FormMedecin& d) {
    EXPECT_EQ(d.windowTitle(), "Nom médecins de Cabinet");
    QTest::keyClicks(Champ(d, "Nom(0)"), "Durand");
    QTest::keyClicks(Champ(d, "Nom(1)"), "Martin");
    QTest::keyClicks(Champ(d, "Nom(2)"), "Petit");
    Clique(d, "CommandOk");
  }));
  EXPECT_EQ(c().NomsMedecins[3], "Petit");
  EXPECT_TRUE(c().Modifs.StructureModifiee);

  // March turnovers 2000, 1000 and 1000; the template shares equally by default, and the boxes
  // still take the turnovers that the lines shared by activity use.
  ASSERT_TRUE(AvecDialogue<FormRepartition>(Commande::mnuChiffredaffaire, [&](FormRepartition& d) {
    EXPECT_EQ(d.windowTitle(), "Chiffres de Cabinet");
    auto* liste = Champ<QListWidget>(d, "List2");
    EXPECT_EQ(liste->count(), 10);
    EXPECT_EQ(liste->currentRow(), 0);
    EXPECT_TRUE(Champ(d, "Montant(2)")->isEnabled());
    EXPECT_TRUE(Champ<QRadioButton>(d, "RepartitionDefaut(0)")->isChecked());
    // A space between thousands is accepted, and the total label shows the sum with two decimals.
    Remplace(Champ(d, "Montant(2)"), "2 000");
    EXPECT_EQ(Champ<QLabel>(d, "Labeltt")->text(), "2000,00");
    // A box that holds no amount keeps the associate and what was typed.
    Remplace(Champ(d, "Montant(3)"), "beaucoup");
    // The unreadable amount stops the move to another row: a message appears, the row stays at 0,
    // and the text is kept.
    liste->setCurrentRow(1);
    EXPECT_EQ(dialogues->textes().last(), "Chiffre d'affaires non valide");
    EXPECT_EQ(liste->currentRow(), 0);
    EXPECT_EQ(Champ(d, "Montant(3)")->text(), "beaucoup");
    Remplace(Champ(d, "Montant(3)"), "");
    liste->setCurrentRow(1);
    // Row 1 has no turnover yet, so the box shows 0.
    EXPECT_EQ(Champ(d, "Montant(2)")->text(), "0");
    Remplace(Champ(d, "Montant(2)"), "1000");
    liste->setCurrentRow(2);
    Remplace(Champ(d, "Montant(2)"), "1000,0");
    liste->setCurrentRow(0);
    EXPECT_EQ(Champ(d, "Montant(2)")->text(), "2000");  // kept in the working copy
    Clique(d, "CommandOk");
  }));
  // Traced: list row r and box Montant(m) are stored in ChiffreAffaires[m][r + 1], so row 0 with
  // 2000 gives [2][1]. Montant(3) was cleared, so [3][1] stays zero.
  EXPECT_EQ(c().ChiffreAffaires[2][1], Mo(2000));
  EXPECT_EQ(c().ChiffreAffaires[2][2], Mo(1000));
  EXPECT_EQ(c().ChiffreAffaires[2][3], Mo(1000));
  EXPECT_EQ(c().ChiffreAffaires[3][1], Monnaie{});

  // 400 of rent in March, paid from the account, shared by the month's turnover.
  ASSERT_TRUE(AvecDialogue<FrmSaisieDepense>(Commande::mnuSaisirDepense, [&](FrmSaisieDepense& d) {
    // The split options show in a group journal, while the definition button stays hidden until a
    // manual split is chosen.
    EXPECT_TRUE(Champ<QWidget>(d, "FrameRepartition")->isVisibleTo(&d));
    EXPECT_FALSE(Champ<QPushButton>(d, "BtDefinir")->isVisibleTo(&d));
    Champ(d, "Jour")->setText("10");
    Champ(d, "Mois")->setText("3");
    Champ(d, "Libelle")->setText("Loyer");
    Champ(d, "Montant")->setText("400");
    Champ<QListWidget>(d, "ListeFrais")->setCurrentRow(10);
    // This option is stored as ModeRepartition 2.
    Champ<QRadioButton>(d, "ChoixRepartition(2)")->click();
    Clique(d, "OKButton");
  }));
  // Lines are kept under the month number as typed, here 3.
  ASSERT_EQ(NombreLignes(c(), 3), 1);
  EXPECT_EQ(c().Lignes[3][0].ModeRepartition, 2);
  t->ChoisitStructure(3);  // "Group": shares and balances of each associate, expenses shown negative
  // The 400 shared by 2000, 1000 and 1000 gives 200, 100 and 100, shown negative for an expense;
  // the account balance takes the whole 400.
  EXPECT_EQ(Cellule(0, Colonne::PartMedecin + 1), "-200,00");
  EXPECT_EQ(Cellule(0, Colonne::PartMedecin + 2), "-100,00");
  EXPECT_EQ(Cellule(0, Colonne::PartMedecin + 3), "-100,00");
  EXPECT_EQ(Cellule(0, Colonne::SoldeMedecin + 1), "-200,00");
  EXPECT_EQ(Cellule(0, Colonne::Solde), "-400,00");
  EXPECT_TRUE(EnTete(Colonne::PartMedecin + 3).endsWith("Petit"));
}

TEST_F(GroupeTest, SoldesDuGroupeEtReportDuSolde) {
  Ouvre(true);
  // Names are set directly, and with only two associates the third box is disabled.
  for (int a = 1; a <= 2; ++a) c().NomsMedecins[a] = a == 1 ? "Durand" : "Martin";
  auto remplit = [&](FrmSoldeGroupe& d) {
    EXPECT_EQ(d.windowTitle(), "Somme au 1er janvier de Cabinet");
    EXPECT_TRUE(Champ(d, "Soldes(1)")->isEnabled());
    EXPECT_FALSE(Champ(d, "Soldes(2)")->isEnabled());  // no third associate
    // An account balance of 200 against associates' balances of 100 + 50 = 150 makes the window
    // ask whether to correct.
    Remplace(Champ(d, "Solde"), "200");
    Remplace(Champ(d, "Soldes(0)"), "100");
    Remplace(Champ(d, "Soldes(1)"), "50,00");
    Clique(d, "BtOk");
  };
  // "No": the window stays open and nothing is stored.
  dialogues->Repond("non");
  ASSERT_TRUE(AvecDialogue<FrmSoldeGroupe>(Commande::mnuSolde1janvierGroupe, [&](FrmSoldeGroupe& d) {
    remplit(d);
    EXPECT_TRUE(d.isVisible());
  }));
  EXPECT_EQ(c().SoldeInitial, Monnaie{});
  EXPECT_EQ(c().SoldeInitialMedecin[1], Monnaie{});
  ASSERT_EQ(dialogues->questions().size(), 1u);
  EXPECT_EQ(dialogues->questions()[0].titre, "Attention");
  EXPECT_EQ(dialogues->questions()[0].texte,
            "La somme des soldes n'est pas égale au solde du compte, voulez vous corriger?");
  // "Yes": the account takes the sum, 150, which every month then carries.
  dialogues->Repond("oui");
  ASSERT_TRUE(AvecDialogue<FrmSoldeGroupe>(Commande::mnuSolde1janvierGroupe, [&](FrmSoldeGroupe& d) {
    remplit(d);
    EXPECT_FALSE(d.isVisible());
  }));
  EXPECT_EQ(c().SoldeInitial, Mo(150));
  // Box Soldes(1) is stored for associate 2.
  EXPECT_EQ(c().SoldeInitialMedecin[2], Mo(50));
  EXPECT_TRUE(c().Modifs.LignesModifiees);
  // After tab 4 is chosen, the header of the balance column carries the new opening balance.
  t->ChoisitOnglet(4);
  EXPECT_TRUE(EnTete(Colonne::Solde).endsWith("150,00")) << EnTete(Colonne::Solde).toStdString();
  t->ChoisitStructure(3);
  // Under structure 3 the associates' balance columns are headed by their names.
  EXPECT_TRUE(EnTete(Colonne::SoldeMedecin + 2).contains("Martin"));
}

TEST_F(GroupeTest, SoldeDUnSeulMedecinParLeBoutonDuTableau) {
  Ouvre(false);
  // The ledger's own button opens the single-practitioner balance window.
  const auto clic = [&] { QTest::mouseClick(t->findChild<QPushButton*>("Command1erJanvier"), Qt::LeftButton); };
  ASSERT_TRUE(AvecDialogue<FormSolde2>(clic, [&](FormSolde2& d) {
    EXPECT_EQ(d.windowTitle(), "Cabinet");
    QLineEdit* solde = Champ(d, "Solde");
    EXPECT_EQ(solde->text(), "0");
    // Return with an unreadable amount keeps the window open and adds one message; the valid
    // amount then closes it.
    Remplace(solde, "mille");
    QTest::keyClick(solde, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    Remplace(solde, "1 000,5");
    QTest::keyClick(solde, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
  }));
  EXPECT_EQ(dialogues->textes(), QStringList{"Solde non valide"});
  EXPECT_EQ(c().SoldeInitial, Mo(1000.5));
  // With no lines, this balance equals the opening balance.
  EXPECT_EQ(t->resultats().SoldeLigne[12][0], Mo(1000.5));
  EXPECT_TRUE(EnTete(Colonne::Solde).endsWith("1000,50"));
}

TEST_F(GroupeTest, RepartitionManuelleDeLaLigneCourante) {
  Ouvre(true);
  // Names the associates A, B and C.
  for (int a = 1; a <= 3; ++a) c().NomsMedecins[a] = std::string(1, static_cast<char>('A' + a - 1));
  Ecriture e;
  e.Jour = 4;
  e.Mois = 1;
  e.Libelle = "Secrétariat";
  e.Montant = e.MontantHT = Mo(100);
  e.Destination = 2;
  e.Origine = 60;
  e.PourcentPro = Mo(100);
  // The line is shared by turnover, as in the first test, until the command asks to switch.
  e.ModeRepartition = 2;
  InsereLigne(c(), e);
  t->ChoisitStructure(3);
  // The command acts on the line under the grid's current index, here row 0.
  t->grille()->setCurrentIndex(t->modele()->index(0, Col(Colonne::Libelle)));

  // Asked first; the split window refuses a sum one cent short, then takes the right one.
  dialogues->Repond("oui");
  ASSERT_TRUE(AvecDialogue<FrmRepartitionManuelle>(Commande::mnurepartition, [&](FrmRepartitionManuelle& d) {
    EXPECT_EQ(d.windowTitle(), "Répartition d'un frais dans Cabinet");
    EXPECT_EQ(Champ<QLabel>(d, "LabelFrais")->text(), "Frais à repartir: Secrétariat");
    EXPECT_EQ(Champ(d, "Solde")->text(), "100");
    // Disabled because the journal has three associates, in boxes 0 to 2.
    EXPECT_FALSE(Champ(d, "Soldes(3)")->isEnabled());
    Remplace(Champ(d, "Soldes(0)"), "50");
    Remplace(Champ(d, "Soldes(1)"), "30");
    // 50 + 30 + 19,99 = 99,99, one cent short of 100, so the split is refused and the window stays
    // open.
    Remplace(Champ(d, "Soldes(2)"), "19,99");
    Clique(d, "BtOk");
    EXPECT_TRUE(d.isVisible());
    Remplace(Champ(d, "Soldes(2)"), "20");
    Clique(d, "BtOk");
    EXPECT_FALSE(d.isVisible());
  }));
  const QStringList attendus = {
      "Pour ventiler manuellement une dépense entre associés, il faut que la répartition soit de type manuelle.\n"
      "Voulez vous cela?",
      "La somme des répartitions n'est pas égale au montant de la dépense, veuillez corriger."};
  EXPECT_EQ(dialogues->textes(), attendus);
  // Accepting switches the line to mode 5. PartsManuelles keeps the box index, so Soldes(1) lands
  // in [1], while the grid shows box 0 under associate 1.
  EXPECT_EQ(c().Lignes[1][0].ModeRepartition, 5);
  EXPECT_EQ(c().Lignes[1][0].PartsManuelles[1], Mo(30));
  EXPECT_EQ(Cellule(0, Colonne::PartMedecin + 1), "-50,00");
  EXPECT_EQ(Cellule(0, Colonne::PartMedecin + 3), "-20,00");

  // On a receipt line the command does nothing.
  Ecriture r = e;
  // Day 2 puts the receipt before the expense of day 4, so row 0 holds the receipt once the grid
  // is redrawn.
  r.Jour = 2;
  r.TypeRecette = 94;
  r.Destination = 0;
  InsereLigne(c(), r);
  t->AfficheTableau();
  t->grille()->setCurrentIndex(t->modele()->index(0, Col(Colonne::Libelle)));
  // No split window opens, so AvecDialogue reports false.
  EXPECT_FALSE(AvecDialogue<FrmRepartitionManuelle>(Commande::mnurepartition, [](FrmRepartitionManuelle&) {}));
  // No new message is shown either.
  EXPECT_EQ(dialogues->textes().size(), 2);
}

TEST_F(GroupeTest, DefinirUnRemboursementPartageALaMain) {
  Ouvre(true);
  c().NomsMedecins[1] = "A";
  c().NomsMedecins[2] = "B";
  ASSERT_TRUE(AvecDialogue<FrmSaisieDepense>(Commande::mnuSaisirDepense, [&](FrmSaisieDepense& d) {
    Champ(d, "Jour")->setText("8");
    Champ(d, "Libelle")->setText("Avoir fournisseur");
    // Typed as +90, the line is stored with Montant -90, the figure the split window shows.
    Champ(d, "Montant")->setText("+90");
    Champ<QListWidget>(d, "ListeFrais")->setCurrentRow(5);
    // Choosing this option shows the button that defines the manual split.
    Champ<QRadioButton>(d, "ChoixRepartition(0)")->click();
    auto* definir = Champ<QPushButton>(d, "BtDefinir");
    ASSERT_TRUE(definir->isVisibleTo(&d));
    // The split is of the refund the line will hold: -90.
    EXPECT_TRUE(AvecDialogue<FrmRepartitionManuelle>([&] { QTest::mouseClick(definir, Qt::LeftButton); },
                                                     [&](FrmRepartitionManuelle& r) {
                                                       EXPECT_EQ(Champ(r, "Solde")->text(), "-90");
                                                       Remplace(Champ(r, "Soldes(0)"), "-60");
                                                       Remplace(Champ(r, "Soldes(1)"), "-30");
                                                       Clique(r, "BtOk");
                                                       EXPECT_FALSE(r.isVisible());
                                                     }));
    // An amount changed after the split no longer matches it: refused, back on "DEF".
    Champ(d, "Montant")->setText("+100");
    Clique(d, "OKButton");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.focusWidget(), definir);
    Champ(d, "Montant")->setText("+90");
    Clique(d, "OKButton");
    EXPECT_FALSE(d.isVisible());
  }));
  // The mismatch above produced the only message.
  EXPECT_EQ(dialogues->textes(),
            QStringList{"La somme des répartitions n'est pas égale au montant de la dépense, veuillez corriger."});
  const Ecriture& e = c().Lignes[1][0];
  EXPECT_EQ(e.Montant, Mo(-90));
  // Defining the split made the line manual, mode 5.
  EXPECT_EQ(e.ModeRepartition, 5);
  EXPECT_EQ(e.PartsManuelles[0], Mo(-60));
  EXPECT_EQ(e.PartsManuelles[1], Mo(-30));
  t->ChoisitStructure(3);
  EXPECT_EQ(Cellule(0, Colonne::PartMedecin + 1), "60,00");  // a refund shows positive
}

TEST_F(GroupeTest, UnSeulMedecinLesCommandesDeGroupeLeDisent) {
  // Both group commands only state that a single-practitioner journal does not need them.
  Ouvre(false);
  principal->action(Commande::mnuNomMedecin)->trigger();
  principal->action(Commande::mnuChiffredaffaire)->trigger();
  EXPECT_EQ(dialogues->textes(), (QStringList{"Pas besoin de nom de médecin dans une compta mono-utilisateur",
                                              "Pas besoin de chiffres d'affaires dans une compta mono-utilisateur"}));
  // The structure is left unchanged.
  EXPECT_FALSE(c().Modifs.StructureModifiee);
}

}  // namespace
}  // namespace qjk::ui
