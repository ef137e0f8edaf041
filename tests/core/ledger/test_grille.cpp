// The grid content: the cells a user sees for each kind of line, view and setting.
#include <gtest/gtest.h>

#include "core/compute/calcul_compta.h"
#include "tests/core/ledger/journal_grille.h"

namespace qjk {
namespace {

using test::Grille;
using test::M;

// Each case books an expense of 100 to column 5, paid from column 60, at the given percentage. It
// then reads the destination column, the private part (53), the professional part (83) and the
// percentage (82). At 60 % the destination and professional parts show 60,00 and the private part
// 40,00, which add back to 100.
TEST(Grille, PourcentagesDUneDepense) {
  struct Cas {
    double pct;
    const char *destination, *privee, *pro, *pourcent;
  };
  const Cas cas[] = {
      {60, "60,00", "40,00", "60,00", "60%"},
      {0, "0,00", "100,00", "0,00", "0%"},
      {100, "100,00", "0,00", "100,00", "100%"},
      {-30, "30,00", "70,00", "30,00", "-30,00"},  // a negative percentage is the professional part
      {12.5, "12,50", "87,50", "12,50", "12,5%"},
      {33.33, "33,33", "66,67", "33,33", "33,33%"},
  };
  // A fresh journal per case keeps earlier cases' lines out of the grid; SCOPED_TRACE labels each
  // failure with its percentage.
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.pct);
    auto c = test::JournalGrille();
    test::Depense(*c, 1, 3, 100, 5, 60, x.pct);
    CalculeCompta(*c);
    Grille g;
    g.Construit(*c);
    EXPECT_EQ(g.T(0, 5), x.destination);
    EXPECT_EQ(g.T(0, 53), x.privee);
    EXPECT_EQ(g.T(0, 83), x.pro);
    EXPECT_EQ(g.T(0, 82), x.pourcent);
    EXPECT_EQ(g.T(0, 12), "");  // another expense column
    // The amount column shows an expense with a minus sign, whatever share of it is professional.
    EXPECT_EQ(g.T(0, 56), "-100,00");
    EXPECT_EQ(g.T(0, 54), "Loyer");
    EXPECT_EQ(g.T(0, 55), "Compte pro");
    EXPECT_EQ(g.T(0, 93), "");
  }
}

// Balance trace: 1000 carried, plus the 200 receipt gives 1200. The 50 paid from the account gives
// 1150. The 30,50 paid in cash leaves it at 1150.
TEST(Grille, SoldesTotauxEtRecapitulatifDuMois) {
  auto c = test::JournalGrille();
  test::Recette(*c, 1, 2, 200, 93);
  test::Depense(*c, 1, 3, 50, 5, 60);
  test::Depense(*c, 1, 4, 30.5, 12, 61);
  test::Depense(*c, 2, 1, 1150, 51, 60);
  CalculeCompta(*c);
  Grille g;
  g.Construit(*c);
  // Body positions start at grid row 2 (Cel adds 2), so row 1 of the balance column holds the
  // balance carried into the month.
  EXPECT_EQ(g.g.at(1, g.Colonne(92)).texte, "1000,00");  // carried into January
  EXPECT_EQ(g.T(0, 92), "1200,00");
  EXPECT_EQ(g.T(1, 92), "1150,00");
  EXPECT_EQ(g.T(2, 92), "1150,00");  // paid in cash: the account does not move
  EXPECT_EQ(g.T(0, 56), "200,00");
  EXPECT_EQ(g.T(0, 93), "200,00");
  EXPECT_EQ(g.T(0, 97), "Cheques");
  EXPECT_EQ(g.T(0, 54), "");  // receipts have no destination
  // Totals row right after the last line, recap rows one row below.
  EXPECT_EQ(g.T(3, 91), "Totaux");
  EXPECT_EQ(g.T(3, 5), "50,00");
  EXPECT_EQ(g.T(3, 93), "200,00");
  // Column 83 totals the professional parts of both expenses at 100 %: 50 + 30,50 = 80,50.
  EXPECT_EQ(g.T(3, 83), "80,50");
  EXPECT_EQ(g.T(3, 56), "");
  EXPECT_EQ(g.T(4, 91), "");
  EXPECT_EQ(g.T(5, 91), "Total Recettes       :");
  EXPECT_EQ(g.T(5, 56), "0,00");  // the value goes in the column right of the wording
  EXPECT_EQ(g.T(6, 91), "Total toutes Recettes:");
  EXPECT_EQ(g.T(6, 56), "200,00");
  EXPECT_EQ(g.T(7, 91), "Total Dépenses    :");
  EXPECT_EQ(g.T(7, 56), "80,50");
  EXPECT_EQ(g.T(8, 91), "Total Dép déduct :");
  EXPECT_EQ(g.T(9, 91), "");  // no VAT rows without VAT
  EXPECT_TRUE(g.Cel(3, 91).gras);

  // February starts from the 1150 left in January, and the 1150 asset bought from the account
  // brings the balance down to 0,00.
  c->MoisCourant = 2;
  g.Construit(*c);
  EXPECT_EQ(g.g.at(1, g.Colonne(92)).texte, "1150,00");
  EXPECT_EQ(g.T(0, 92), "0,00");  // a balance of exactly 0 shows its zero
  EXPECT_EQ(g.T(0, 51), "1150,00");
  EXPECT_EQ(g.T(0, 53), "");  // assets have no private part

  c->MoisCourant = 3;  // empty month: totals row at position 0, balance carried from February
  g.Construit(*c);
  EXPECT_EQ(g.g.at(1, g.Colonne(92)).texte, "0,00");
  EXPECT_EQ(g.T(0, 91), "Totaux");
  EXPECT_EQ(g.T(2, 91), "Total Recettes       :");

  // Without automatic computation: no balance, no totals, no recap.
  c->MoisCourant = 1;
  // With automatic computation off, only the three lines remain. They sit at grid rows 2 to 4, so
  // the last filled row is 4.
  c->CalculAuto = false;
  g.Construit(*c);
  EXPECT_EQ(g.T(0, 92), "");
  EXPECT_EQ(g.T(3, 91), "");
  EXPECT_EQ(g.g.derniereRangeeRemplie(), 4);
}

TEST(Grille, VuesFiltreesEtLigneDeRangee) {
  auto c = test::JournalGrille();
  c->Groupe = true;
  test::Recette(*c, 1, 1, 90, 93);
  test::Depense(*c, 1, 2, 100, 5, 60);
  test::Recette(*c, 1, 3, 60, 94);
  test::Depense(*c, 1, 4, 40, 12, 60);
  c->Lignes[1][2].Medecin = 2;
  CalculeCompta(*c);
  Grille g;
  c->vue.ModeAffichage = Vue::Depenses;
  g.Construit(*c);
  EXPECT_EQ(g.T(0, 91), "Frais");
  EXPECT_EQ(g.T(0, 5), "100,00");
  EXPECT_EQ(g.T(1, 12), "40,00");
  EXPECT_EQ(g.T(2, 91), "");  // no totals row
  EXPECT_EQ(g.T(0, 92), "");  // no balance
  EXPECT_EQ(g.T(0, 121), "");
  // The shares are those of the line shown in the row (line 3), not of line 1 of the month.
  EXPECT_EQ(g.T(1, 111), "-20,00");
  EXPECT_EQ(g.T(1, 112), "-20,00");
  EXPECT_EQ(g.g.plan.ligneDeRangee[0], 1);
  EXPECT_EQ(g.g.plan.ligneDeRangee[1], 3);
  EXPECT_EQ(g.g.plan.ligneDeRangee[2], -1);
  // Two expense rows occupy grid rows 2 and 3, and no totals row follows, so 3 is the last filled
  // row.
  EXPECT_EQ(g.g.derniereRangeeRemplie(), 3);

  c->vue.ModeAffichage = Vue::Recettes;
  g.Construit(*c);
  EXPECT_EQ(g.T(0, 93), "90,00");
  EXPECT_EQ(g.T(1, 94), "60,00");
  // The receipt of 90 is split between two associates, 45 each, and shown positive, while the 40
  // expense above showed -20,00 each.
  EXPECT_EQ(g.T(0, 111), "45,00");  // a receipt shared by all, shown positive
  EXPECT_EQ(g.T(1, 111), "0,00");   // deposited by associate 2
  EXPECT_EQ(g.T(1, 112), "60,00");
  EXPECT_EQ(g.T(1, 109), "Martin");
  EXPECT_EQ(g.g.plan.ligneDeRangee[1], 2);

  c->vue.ModeAffichage = Vue::Tout;
  g.Construit(*c);
  EXPECT_EQ(g.T(3, 121), "-25,00");  // +45 -50 +0 -20
  EXPECT_EQ(g.T(4, 91), "Totaux");
}

// The day is committed through the view itself, so the test checks that the rebuilt plan keeps the
// new line on the row where it was typed.
TEST(Grille, UneLigneSansGenreSeVoitDansLesDeuxVues) {
  // A day typed on an empty row makes a line that is neither a receipt nor an expense yet: it
  // stays in sight whatever the view, and an amount typed next lands on it.
  auto c = test::JournalGrille();
  test::Recette(*c, 1, 1, 90, 93);
  test::Depense(*c, 1, 2, 10, 12, 60);
  for (Vue v : {Vue::Recettes, Vue::Depenses}) {
    // Only the Compta part of c is copied into j, so each view starts from the same two lines
    // while j keeps its own view and grid.
    auto j = test::JournalGrille();
    *static_cast<Compta*>(j.get()) = *c;
    j->vue.ModeAffichage = v;
    const ResultatEdition r = MiseaJourLigne(*j, 1, 90, {"3", {}});
    ASSERT_TRUE(r.change);
    const PlanGrille& plan = j->plan();
    EXPECT_EQ(plan.ligneDeRangee[1], 2) << static_cast<int>(v);
    MiseaJourLigne(*j, 1, 91, {"Honoraires remplacement", {}});
    EXPECT_EQ(j->Lignes[1][2].Libelle.sansEspacesFin(), "Honoraires remplacement");
    EXPECT_EQ(NombreLignes(*j, 1), 3);
  }
}

// Rates are stored in hundredths: 1960 shows as 19,60 and 550 as 5,50. Column 196 shows the amount
// before tax and column 197 the tax, both negative on an expense: -10,00 and -0,55 for 10,55.
TEST(Grille, LignesAvecTVA) {
  auto c = test::JournalGrille();
  c->GereTVA = true;
  test::Recette(*c, 1, 1, 119.6, 93);
  c->Lignes[1][0].MontantHT = M(100);
  c->Lignes[1][0].TauxTVA = 1960;
  test::Depense(*c, 1, 2, 10.55, 5, 60);
  c->Lignes[1][1].MontantHT = M(10);
  c->Lignes[1][1].TauxTVA = 550;
  CalculeCompta(*c);
  Grille g;
  g.Construit(*c);
  EXPECT_EQ(g.T(0, 195), "19,60");
  EXPECT_EQ(g.T(0, 196), "100,00");
  EXPECT_EQ(g.T(0, 197), "19,60");
  EXPECT_EQ(g.T(0, 56), "119,60");
  EXPECT_EQ(g.T(0, 93), "100,00");  // columns carry the amount excluding tax
  EXPECT_EQ(g.T(1, 196), "-10,00");
  EXPECT_EQ(g.T(1, 197), "-0,55");
  EXPECT_EQ(g.T(1, 5), "10,00");
  // Recap: four rows, an empty one, then the month's VAT.
  EXPECT_EQ(g.T(8, 91), "");
  EXPECT_EQ(g.T(9, 91), "Tva collectée:");
  EXPECT_EQ(g.T(9, 56), "19,60");
  EXPECT_EQ(g.T(10, 91), "Tva déductible:");
  EXPECT_EQ(g.T(10, 56), "0,55");
  EXPECT_EQ(g.T(11, 91), "Différence Tva:");
  // The difference is collected minus deductible: 19,60 - 0,55 = 19,05.
  EXPECT_EQ(g.T(11, 56), "19,05");
}

// The month is filled to LignesParMois lines of 1 each, with days cycling 1 to 28. It checks that
// totals and the VAT recap still get rows past the last line.
TEST(Grille, MoisPleinMontreQuandMemeSesTotaux) {
  auto c = test::JournalGrille();
  c->GereTVA = true;
  for (int i = 0; i < LignesParMois; ++i) test::Depense(*c, 2, 1 + i % 28, 1, 5, 60);
  CalculeCompta(*c);
  Grille g;
  c->MoisCourant = 2;
  g.Construit(*c);
  EXPECT_GE(g.g.rangees, 2 + 250 + 10);
  EXPECT_EQ(g.T(249, 91), "Frais");
  // The totals row follows the last line at position 250, and 250 lines of 1 make 250,00.
  EXPECT_EQ(g.T(250, 91), "Totaux");
  EXPECT_EQ(g.T(250, 5), "250,00");
  // Position 259 is nine rows below the totals, the same offset as in LignesAvecTVA, where totals
  // at 2 put the difference at 11.
  EXPECT_EQ(g.T(259, 91), "Différence Tva:");
  c->MoisCourant = 3;
  g.Construit(*c);
  // An empty March falls back to the minimum row count. Its carried balance is 1000 - 250 = 750
  // after February's expenses.
  EXPECT_EQ(g.g.rangees, ContenuGrille::RangeesMinimum);
  EXPECT_EQ(g.g.at(1, g.Colonne(92)).texte, "750,00");  // carried past a full February
}

// The year summary puts one row per month from grid row 5 (January) to 16 (December). The year
// total sits at 18, regularisations at 20, imported costs at 22 and the grand total at 24.
TEST(Grille, RecapitulatifDeLAnnee) {
  auto c = test::JournalGrille();
  test::Depense(*c, 1, 3, 50, 5, 60);
  test::Depense(*c, 3, 3, 25, 5, 60);
  test::Recette(*c, 2, 1, 80, 93);
  c->Regularisations[5].Montant = M(10);
  c->FraisImportes[5].Montant = M(5);
  c->Regularisations[93].Montant = M(-8);
  CalculeCompta(*c);
  c->vue.VueTotaux = true;
  Grille g;
  g.Construit(*c);
  EXPECT_EQ(g.g.at(1, g.Colonne(92)).texte, "");  // no carried balance on the summary
  EXPECT_EQ(g.g.at(5, g.Colonne(90)).texte, "J");
  EXPECT_EQ(g.g.at(5, g.Colonne(91)).texte, "JANVIER");
  EXPECT_EQ(g.g.at(5, g.Colonne(5)).texte, "50,00");
  EXPECT_EQ(g.g.at(6, g.Colonne(93)).texte, "80,00");
  EXPECT_EQ(g.g.at(16, g.Colonne(91)).texte, "DECEMBRE");
  // Amount, balance, cheque number, tick, VAT rate...: no month total to show.
  for (int k : {56, 92, 99, 98, 195, 111, 109}) {
    EXPECT_EQ(g.g.at(5, g.Colonne(k)).texte, "") << k;
    EXPECT_EQ(g.g.at(18, g.Colonne(k)).texte, "") << k;
  }
  EXPECT_EQ(g.g.at(18, g.Colonne(90)).texte, "TT");
  EXPECT_EQ(g.g.at(18, g.Colonne(91)).texte, "Total année");
  EXPECT_EQ(g.g.at(18, g.Colonne(5)).texte, "75,00");
  EXPECT_EQ(g.g.at(20, g.Colonne(91)).texte, "Régularisation");
  EXPECT_EQ(g.g.at(20, g.Colonne(5)).texte, "10,00");
  EXPECT_EQ(g.g.at(20, g.Colonne(93)).texte, "-8,00");
  EXPECT_EQ(g.g.at(22, g.Colonne(5)).texte, "5,00");
  EXPECT_EQ(g.g.at(22, g.Colonne(93)).texte, "");
  EXPECT_EQ(g.g.at(24, g.Colonne(91)).texte, "Total an+régul+importés");
  // Grand total for column 5: 50 + 25 from the months, plus 10 regularised and 5 imported, gives
  // 90.
  EXPECT_EQ(g.g.at(24, g.Colonne(5)).texte, "90,00");
  const Rgb fonds[] = {{255, 255, 192}, {224, 224, 224}, {192, 255, 192}, {255, 192, 255}};
  // The four summary rows each get their own background. Here 0 and 54 are grid column indexes,
  // not column kinds, so the colour spans the row.
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(g.g.at(18 + 2 * j, 0).fond, fonds[j]);
    EXPECT_EQ(g.g.at(18 + 2 * j, 54).fond, fonds[j]);
  }
  EXPECT_FALSE(g.g.at(19, 3).fond);
}

// With no starting balance, the balance after the 20 receipt and the 50 expense is -30, which
// shows red and bold.
TEST(Grille, CouleursCocheEtSurbrillance) {
  auto c = test::JournalGrille();
  c->SoldeInitial = {};
  test::Recette(*c, 1, 1, 20, 93);
  test::Depense(*c, 1, 2, 50, 5, 60);
  test::Depense(*c, 1, 3, 10, 12, 60);
  c->Lignes[1][1].Coche = true;
  CalculeCompta(*c);
  Grille g;
  g.Construit(*c);
  const Rgb bleu{0, 0, 255}, rouge{255, 0, 0};
  EXPECT_EQ(g.Cel(0, 91).couleur, bleu);  // receipt wording
  EXPECT_EQ(g.Cel(0, 56).couleur, bleu);
  EXPECT_FALSE(g.Cel(1, 91).couleur);
  EXPECT_EQ(g.Cel(1, 92).couleur, rouge);  // -30
  EXPECT_TRUE(g.Cel(1, 92).gras);
  EXPECT_EQ(g.Cel(1, 98).image, ImageCoche::Cochee);
  EXPECT_EQ(g.Cel(0, 98).image, ImageCoche::NonCochee);
  // Alternate shading falls on grid row 4 (body position 2) but not on row 3.
  EXPECT_EQ(g.g.at(4, 0).fond, (Rgb{238, 238, 255}));  // one row in two
  EXPECT_FALSE(g.g.at(3, 0).fond);
  EXPECT_EQ(g.g.enTeteFond, bleu);

  // In black mode the tick is drawn as text, "X" or a space, instead of an image, and colour and
  // bold are dropped.
  c->Couleurs = ModeCouleurs::Noir;
  c->vue.UneLigneSurDeux = false;
  g.Construit(*c);
  EXPECT_EQ(g.T(1, 98), "X");
  EXPECT_EQ(g.T(0, 98), " ");
  EXPECT_EQ(g.Cel(1, 98).image, ImageCoche::Aucune);
  EXPECT_FALSE(g.Cel(1, 92).couleur);
  EXPECT_FALSE(g.Cel(1, 92).gras);
  EXPECT_FALSE(g.g.at(4, 0).fond);

  // Highlighting destination 12 makes only the line booked to column 12 (position 2) bold and
  // coloured.
  c->Couleurs = ModeCouleurs::Surbrillance;
  c->vue.DestinationSurbrillance = 12;
  g.Construit(*c);
  EXPECT_TRUE(g.Cel(2, 91).gras);
  EXPECT_EQ(g.Cel(2, 91).couleur, (Rgb{255, 192, 255}));
  EXPECT_FALSE(g.Cel(1, 91).gras);
  EXPECT_EQ(g.Cel(2, 98).image, ImageCoche::NonCochee);
}

TEST(Grille, FormatDesMontants) {
  struct Cas {
    double v;
    char sep;
    const char* texte;
  };
  const Cas cas[] = {{0, ',', "0,00"},        {0.5, ',', "0,50"},     {-0.5, ',', "-0,50"},
                     {2.345, '.', "2.34"},     {2.355, '.', "2.36"},   {1234567.891, ',', "1234567,89"},
                     {-0.004, ',', "0,00"},    {12.5, '.', "12.50"}};
  // Each value goes through M, so it is first stored as a Monnaie and then formatted with two
  // decimals and the given separator. A tiny negative such as -0,004 shows as 0,00 with no sign.
  for (const Cas& x : cas) EXPECT_EQ(FormatMontantGrille(M(x.v), x.sep), x.texte) << x.v;
  // The most negative count of ten-thousandths still formats without overflow, its fraction ,5808
  // showing as .58.
  EXPECT_EQ(FormatMontantGrille(Monnaie::depuisDixMilliemes(INT64_MIN), '.'), "-922337203685477.58");
}

TEST(Grille, EnTetesEtLargeurs) {
  auto c = test::JournalGrille();
  c->NomsMedecins[1] = "Durand";
  Grille g;
  g.Construit(*c);
  // Header rows 0 and 1 of a column are joined with "|" so that both header lines are compared at
  // once.
  auto entete = [&](int k) { return g.g.at(0, g.Colonne(k)).texte + "|" + g.g.at(1, g.Colonne(k)).texte; };
  EXPECT_EQ(entete(5), "Frais|Loyer");
  EXPECT_EQ(entete(56), "Montant| TTC");
  EXPECT_EQ(entete(93), "Recettes par|Cheques");
  EXPECT_EQ(entete(60), "FRAIS payé /|Compte pro");
  EXPECT_EQ(entete(90), "|J");
  EXPECT_EQ(entete(99), "NoChq cb|pre vir tip");
  EXPECT_EQ(entete(111), "GR=Montant de|Durand");
  EXPECT_EQ(entete(121), "GR=Solde de|Durand");
  EXPECT_EQ(entete(195), "Tx TVA|");
  // LargeurEnTwips turns a stored width into twips. The wording column is 2000 in the normal size
  // and 2500 in the large one.
  auto twips = [&](int k, bool grand) { return LargeurEnTwips(g.g.largeurs[g.Colonne(k)], grand); };
  EXPECT_EQ(twips(91, false), 2000);
  EXPECT_EQ(twips(90, false), 280);
  EXPECT_EQ(twips(81, false), 800);
  EXPECT_EQ(twips(91, true), 2500);
  EXPECT_EQ(twips(5, true), 1600);
}

}  // namespace
}  // namespace qjk
