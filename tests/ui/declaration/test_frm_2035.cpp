// The 2035 window through its menu items and real widgets: typing in the light-green cells of
// the annex, the refusals, filling from the journal, the correspondence mode, printing and
// leaving.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/workspace/fichier_biens.h"
#include "core/workspace/nombres.h"
#include "tests/support/fixtures.h"
#include "tests/ui/support/dialogues_scriptes.h"
#include "tests/ui/support/pilote_dialogue.h"
#include "tests/ui/tools/imprimante_enregistreuse.h"
#include "ui/declaration/frm_2035.h"
#include "ui/depreciation/frm_amort_annee.h"
#include "ui/ledger/frm_tableau.h"
#include "ui/main/frm_aide.h"
#include "ui/main/frm_main.h"

namespace qjk::ui {
namespace {

Monnaie Mt(std::string_view t) { return LitMontant(t); }

Ecriture Ligne(int jour, int mois, const char* montant, int typeRecette, int destination,
               const char* pourcent = "100") {
  Ecriture e;
  e.Jour = static_cast<std::int16_t>(jour);
  e.Mois = static_cast<std::int16_t>(mois);
  e.Libelle = "ligne";
  e.Montant = e.MontantHT = Mt(montant);
  e.TypeRecette = static_cast<std::int16_t>(typeRecette);
  e.Destination = static_cast<std::int16_t>(destination);
  if (destination) e.Origine = 60;
  e.PourcentPro = Mt(pourcent);
  return e;
}

class Frm2035Test : public ::testing::Test {
 protected:
  std::shared_ptr<test::DialoguesScriptes> dialogues = test::DialoguesScriptes::Installe();
  test::DossierTemporaire dossier;
  std::unique_ptr<Espace> espace = std::make_unique<Espace>();
  std::unique_ptr<FrmMain> principal = std::make_unique<FrmMain>(*espace, QString::fromStdString(dossier.chemin()));
  FrmTableau* t = nullptr;

  // A journal from the shipped template: cheques 1000.40 and card 120.60 received, a loan of
  // 5000 (not a fee), rent 800 (column 6), tax 300.50 (22) and CFE 200 (26), car 400 at 50 %
  // (14), a gain of 100.5, and nothing unsaved.
  void SetUp() override {
    principal->resize(1400, 800);
    principal->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal.get()));
    const Espace::Creation cr = espace->Cree(dossier / "Cabinet2008", OptionsCreation{});
    ASSERT_GE(cr.slot, 0);
    t = principal->OuvreFenetreFille(cr.slot);
    for (const Ecriture& e : {Ligne(5, 1, "1000.40", 94, 0), Ligne(10, 3, "120.60", 59, 0),
                              Ligne(12, 3, "5000", 93, 0), Ligne(2, 1, "800", 0, 6), Ligne(7, 6, "300.50", 0, 22),
                              Ligne(8, 6, "200", 0, 26), Ligne(5, 3, "400", 0, 14, "50")})
      InsereLigne(c(), e);
    c().GainsDivers[0] = {3, "Vente matériel", "C", Mt("100.5"), 5};
    c().Modifs = {};
  }
  Compta& c() { return t->compta(); }

  // Runs command k and drives its window with f while it is open.
  bool AvecFenetre(Commande k, const std::function<void(Frm2035&)>& f) {
    return test::AvecDialogue<Frm2035>([&] { principal->action(k)->trigger(); }, f);
  }
  template <class W>
  static W* Champ(QDialog& d, const char* nom) {
    W* w = d.findChild<W*>(nom);
    EXPECT_TRUE(w) << nom;
    return w;
  }
  static QTableWidget* Grille(QDialog& d) { return Champ<QTableWidget>(d, "Grid"); }
  static QLineEdit* Boite(QDialog& d) { return Champ<QLineEdit>(d, "Txtedit"); }
  static QString Case(QDialog& d, int r, int col) { return Grille(d)->item(r, col)->text(); }
  // Keys go where the focus is, as a user's do: the first character typed on the grid opens
  // the edit box, which takes the rest.
  static void Tape(QDialog& d, const QString& texte) {
    for (QChar ch : texte) QTest::keyClicks(d.focusWidget(), QString(ch));
  }
  static void Touche(QDialog& d, Qt::Key k) { QTest::keyClick(d.focusWidget(), k); }
  static void Clique(QDialog& d, const char* bouton) {
    QTest::mouseClick(Champ<QPushButton>(d, bouton), Qt::LeftButton);
  }
};

TEST_F(Frm2035Test, AnnexeSaisieDUneCaseVerteEtRemplissage) {
  ASSERT_TRUE(AvecFenetre(Commande::mnu2035, [&](Frm2035& d) {
    EXPECT_EQ(d.windowTitle(), "Annexe à la 2035 de Cabinet2008");
    EXPECT_TRUE(Champ<QLabel>(d, "Label3")->isVisible());
    EXPECT_FALSE(Champ<QListWidget>(d, "ListFrais")->isVisible());
    EXPECT_TRUE(Champ<QPushButton>(d, "BtRemplir")->isVisible());
    // The empty table opens in the 2004 layout, on line 01.
    EXPECT_EQ(c().Version2035, 2004);
    EXPECT_EQ(Case(d, 15, 3), "CSG déductible");
    EXPECT_EQ(d.focusWidget(), Grille(d));
    EXPECT_EQ(Grille(d)->currentRow(), 1);
    EXPECT_EQ(Grille(d)->currentColumn(), 5);
    EXPECT_EQ(Grille(d)->item(1, 5)->background().color(), QColor(192, 255, 192));
    EXPECT_EQ(Grille(d)->item(4, 5)->background().color(), QColor(255, 255, 192));

    // A typed character replaces the value; Enter stores it and the totals follow.
    Tape(d, "1200");
    EXPECT_TRUE(Boite(d)->isVisible());
    EXPECT_EQ(Boite(d)->text(), "1200");
    Touche(d, Qt::Key_Return);
    EXPECT_FALSE(Boite(d)->isVisible());
    EXPECT_EQ(c().Declaration2035[1].MontantLigne, Mt("1200"));
    EXPECT_EQ(Case(d, 1, 5), "1200");
    EXPECT_EQ(Case(d, 7, 5), "1200");  // L7 = L4 = L1
    EXPECT_TRUE(c().Modifs.DonneesModifiees);
    EXPECT_EQ(Champ<QLabel>(d, "Label4")->text(), "7871,48 F");  // 1200 x 6.55957

    // Line 03 below: a decimal is refused, Escape leaves the cell as it was.
    Touche(d, Qt::Key_Down);
    Touche(d, Qt::Key_Down);
    Tape(d, "12,5");
    Touche(d, Qt::Key_Return);
    EXPECT_EQ(dialogues->textes().last(), "Ne rentrer que des valeurs entieres.");
    EXPECT_EQ(Case(d, 3, 5), "0");
    Tape(d, "-30");
    Touche(d, Qt::Key_Escape);
    EXPECT_FALSE(Boite(d)->isVisible());
    EXPECT_EQ(Case(d, 3, 5), "0");
    EXPECT_TRUE(d.isVisible());
    // Line 04 is computed: typing opens nothing.
    Touche(d, Qt::Key_Down);
    Tape(d, "7");
    EXPECT_FALSE(Boite(d)->isVisible());
    EXPECT_EQ(c().Declaration2035[4].MontantLigne, Mt("1200"));

    // "Mettre recettes et frais": checked, not erased. Line 01 is replaced by the fees:
    // 1000.40 + 120.60 = 1121 (the loan is no fee); tax 300.50 (to the even unit, 300) and
    // CFE 200 both feed line 12; car 200 is a detail of line 24.
    dialogues->Repond("oui");
    dialogues->Repond("non");
    Clique(d, "BtRemplir");
    EXPECT_TRUE(dialogues->toutesUtilisees());
    EXPECT_EQ(dialogues->textes().last(),
              "Dans les recettes il y a les chèques, espèces, virements caisse, CB.\n"
              "Pas les Emprunts, pas les Autres rct, ");
    EXPECT_EQ(Case(d, 1, 5), "1121");
    EXPECT_EQ(Case(d, 13, 5), "500");
    EXPECT_EQ(Case(d, 16, 5), "800");
    EXPECT_EQ(Case(d, 24, 2), "200");
    EXPECT_EQ(Case(d, 25, 5), "200");
    EXPECT_EQ(Case(d, 35, 5), "1500");  // L34 = 500 + 800 + 200
    EXPECT_EQ(Case(d, 53, 5), "379");   // DEFICIT = 1500 - 1121

    // "Mettre gains divers": 100.5 to the even unit.
    Clique(d, "BtRecupGainsd");
    EXPECT_EQ(Case(d, 6, 5), "100");
    EXPECT_EQ(Case(d, 53, 5), "279");

    // A double-click on a green cell opens its value to correct; on a computed one, nothing.
    Grille(d)->setFocus();
    QTest::mouseDClick(Grille(d)->viewport(), Qt::LeftButton, {},
                       Grille(d)->visualItemRect(Grille(d)->item(35, 5)).center());
    EXPECT_FALSE(Boite(d)->isVisible());
    QTest::mouseDClick(Grille(d)->viewport(), Qt::LeftButton, {},
                       Grille(d)->visualItemRect(Grille(d)->item(16, 5)).center());
    ASSERT_TRUE(Boite(d)->isVisible());
    EXPECT_EQ(Boite(d)->text(), "800");
    Tape(d, "0");
    Touche(d, Qt::Key_Return);
    EXPECT_EQ(c().Declaration2035[15].MontantLigne, Mt("8000"));

    // Leaving reminds the user to save the journal.
    Clique(d, "CommandQuitter");
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(dialogues->textes().last(), "Pour enregistrer définitivement sur disque: enregistrer la COMPTA.");
  }));
  EXPECT_TRUE(c().Modifs.DonneesModifiees);
  // The template's correspondence served as it stood: the structure is not changed.
  EXPECT_FALSE(c().Modifs.StructureModifiee);
}

TEST_F(Frm2035Test, CorrespondanceSaisieDansLaLigneDUnFrais) {
  ASSERT_TRUE(AvecFenetre(Commande::mnucorresp2035, [&](Frm2035& d) {
    EXPECT_EQ(d.windowTitle(), "Correspondance frais=>ligne 2035 pour Cabinet2008");
    EXPECT_TRUE(Champ<QLabel>(d, "Label1")->isVisible());
    EXPECT_TRUE(Champ<QLabel>(d, "Label2")->isVisible());
    EXPECT_FALSE(Champ<QLabel>(d, "Label3")->isVisible());
    for (const char* b : {"Btefface", "BtRemplir", "BtRecupAmortissement", "BtRecupGainsd"})
      EXPECT_FALSE(Champ<QPushButton>(d, b)->isVisible()) << b;
    auto* frais = Champ<QListWidget>(d, "ListFrais");
    EXPECT_TRUE(frais->isVisible());
    ASSERT_GT(frais->count(), 0);
    EXPECT_TRUE(frais->item(0)->text().contains("Achats"));
    EXPECT_EQ(frais->item(0)->data(Qt::UserRole).toInt(), 1);
    // The default: column 1 feeds "Achats" (row 9), where the cursor starts; 22 and 26 "Taxe
    // professionnelle", the last shown.
    EXPECT_EQ(Grille(d)->currentRow(), 9);
    EXPECT_EQ(Case(d, 9, 5), "1");
    EXPECT_EQ(Case(d, 13, 5), "26");
    EXPECT_TRUE(c().Modifs.aucune());  // only looked at

    // Row 14 is "Autres impôts" (record 13): column 25 now feeds it.
    Grille(d)->setCurrentCell(14, 5);
    Tape(d, "25");
    EXPECT_EQ(Boite(d)->text(), "25");
    Touche(d, Qt::Key_Return);
    EXPECT_EQ(c().Correspondance2035[25], 13);
    EXPECT_EQ(c().Correspondance2035[5], 13);  // the default stays beside it
    EXPECT_EQ(Case(d, 14, 5), "25");
    EXPECT_TRUE(c().Modifs.StructureModifiee);
    EXPECT_TRUE(c().Declaration2035[13].MontantLigne.estNul());
  }));
}

// The register: a car whose 2008 allowance is 4958.33 at 50 % (2479), the practice company's 800,
// fixed assets 20000.
TEST_F(Frm2035Test, MettreAmortissementsDeLAnneeDuJournal) {
  LitContenuBiens(c().Registre, test::LitTout(test::Fixture("depreciation/deux-biens.qjt")));
  ASSERT_TRUE(AvecFenetre(Commande::mnu2035, [&](Frm2035& d) {
    // The year's question cancelled: nothing changes.
    dialogues->Repond("<annuler>");
    Clique(d, "BtRecupAmortissement");
    EXPECT_EQ(dialogues->questions().back().texte, "De quelle année?");
    EXPECT_EQ(dialogues->questions().back().defaut, "2008");
    EXPECT_EQ(Case(d, 45, 5), "0");
    EXPECT_TRUE(c().Modifs.aucune());

    // The year's window shows; once closed, its totals go to lines 42 and 50.
    dialogues->Repond("2008");
    bool vue = false;
    QTimer::singleShot(0, [&vue] {
      auto* a = qobject_cast<FrmAmortAnnee*>(QApplication::activeModalWidget());
      if (!a) return;
      vue = true;
      QTest::mouseClick(a->findChild<QPushButton*>("BtOk"), Qt::LeftButton);
    });
    Clique(d, "BtRecupAmortissement");
    EXPECT_TRUE(vue);
    EXPECT_EQ(Case(d, 45, 5), "3279");
    EXPECT_EQ(Case(d, 57, 5), "20000");
    EXPECT_EQ(c().Declaration2035[42].MontantLigne, Mt("3279"));
    EXPECT_TRUE(c().Modifs.DonneesModifiees);
  }));
}

TEST_F(Frm2035Test, ImpressionEtImprimanteQuiNeDemarrePas) {
  test::ImprimanteEnregistreuse imprimante;
  ASSERT_TRUE(AvecFenetre(Commande::mnu2035, [&](Frm2035& d) {
    Tape(d, "1200");
    Touche(d, Qt::Key_Return);
    Clique(d, "BtImprimer2035");
    EXPECT_EQ(dialogues->textes().last(), "2035 imprimée");
    ASSERT_EQ(imprimante->documents().size(), 1u);
    const auto lignes = imprimante->documents()[0].pages[0].textes();
    ASSERT_EQ(lignes.size(), 64u);
    EXPECT_EQ(lignes[1], "                        ANNEXE A LA 2035");
    EXPECT_TRUE(lignes[3 + 1].starts_with("01    RECETTES:"));
    EXPECT_TRUE(lignes[3 + 1].ends_with("AA   1200"));

    imprimante->Refuse("L'imprimante « bureau » n'a pas pu démarrer.");
    Clique(d, "BtImprimer2035");
    EXPECT_EQ(dialogues->textes().last(), "L'imprimante « bureau » n'a pas pu démarrer.");
    EXPECT_EQ(dialogues->textes().count("2035 imprimée"), 1);
    EXPECT_EQ(imprimante->documents().size(), 1u);

    // "&Aide" opens the help pages.
    Clique(d, "BtAide");
    auto* aide = d.findChild<FrmAide*>();
    ASSERT_NE(aide, nullptr);
    EXPECT_TRUE(aide->isVisible());
    aide->close();
  }));
}

}  // namespace
}  // namespace qjk::ui
