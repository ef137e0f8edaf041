// The central computation: running balances (ticked lines or all), month, recap, half-year and
// year totals, associates' balances, the automatic-computation modes, the month's VAT and the
// year total of one destination.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/compute/calcul_compta.h"
#include "tests/core/compute/journal_essai.h"

namespace qjk {
namespace {

using test::Ajoute;
using test::Depense;
using test::Mt;
using test::Recette;

// Slot 0 is the month's opening balance, slot j the balance after its j-th line, so n + 1 texts
// come back.
std::vector<std::string> Soldes(const test::Journal& c, int m, int n) {
  std::vector<std::string> r;
  for (int j = 0; j <= n; ++j) r.push_back(FormatCourt(c.Resultats.SoldeLigne[m][j]));
  return r;
}

// January: receipt 200, expense 50 from the professional account, expense 30 in cash.
std::unique_ptr<test::Journal> JanvierType() {
  // In day order: receipt 200, 50 from the account (origin 60), 30 in cash (origin 61), which
  // leaves the account balance as it is.
  auto c = test::JournalCalcule();
  c->SoldeInitial = Mt("1000");
  Ajoute(*c, Recette(2, 1, "200"));
  Ajoute(*c, Depense(5, 1, "50", 5, 60));
  Ajoute(*c, Depense(9, 1, "30", 6, 61));
  return c;
}

TEST(CalculeCompta, SoldesSurToutesLignesOuSurCochees) {
  struct Cas {
    bool calculCoche;
    std::vector<int> cochees;  // positions ticked
    std::vector<std::string> janvier;
    std::string fevrier;
  } cas[] = {
      {false, {}, {"1000", "1200", "1150", "1150"}, "1150"},
      {true, {0}, {"1000", "1200", "1200", "1200"}, "1200"},
      {true, {1, 2}, {"1000", "1000", "950", "950"}, "950"},
      {false, {1}, {"1000", "1200", "1150", "1150"}, "1150"},
  };
  // With CalculCoche off every line counts and ticks are ignored (last case); with it on only
  // ticked lines count: the receipt alone gives 1200, both expenses 1000 - 50 = 950.
  for (const auto& k : cas) {
    auto c = JanvierType();
    c->CalculCoche = k.calculCoche;
    // Positions follow day order: 0 the receipt, 1 the account expense, 2 the cash one.
    for (int p : k.cochees) c->Lignes[1][p].Coche = true;
    CalculeCompta(*c);
    EXPECT_EQ(Soldes(*c, 1, 3), k.janvier);
    // February and, with no later lines, December open on January's close.
    EXPECT_EQ(FormatCourt(c->Resultats.SoldeLigne[2][0]), k.fevrier);
    EXPECT_EQ(FormatCourt(c->Resultats.SoldeLigne[12][0]), k.fevrier);
  }
}

TEST(CalculeCompta, LesMoisVidesReportentLeSolde) {
  auto c = test::JournalCalcule();
  c->SoldeInitial = Mt("1000");
  Ajoute(*c, Recette(10, 3, "25"));
  Ajoute(*c, Depense(1, 12, "5", 5, 60));
  CalculeCompta(*c);
  // March opens at 1000, its receipt makes 1025, April to December open at 1025, and December's 5
  // leaves 1020.
  const auto& s = c->Resultats.SoldeLigne;
  EXPECT_EQ(s[1][0], Mt("1000"));
  EXPECT_EQ(s[2][0], Mt("1000"));
  EXPECT_EQ(s[3][0], Mt("1000"));
  EXPECT_EQ(s[3][1], Mt("1025"));
  EXPECT_EQ(s[4][0], Mt("1025"));
  EXPECT_EQ(s[12][0], Mt("1025"));
  EXPECT_EQ(s[12][1], Mt("1020"));
}

TEST(CalculeCompta, LignesRetireesNeLaissentRien) {
  auto c = JanvierType();
  CalculeCompta(*c);
  // With the receipt removed: 1000, 950, 950, the old fourth slot cleared to 0, the receipt's
  // column emptied and the account's 50 kept.
  SupprimeLigne(*c, 1, 0);
  CalculeCompta(*c);
  EXPECT_EQ(Soldes(*c, 1, 3), (std::vector<std::string>{"1000", "950", "950", "0"}));
  EXPECT_EQ(c->Resultats.TotauxMois[1][93], Monnaie{});
  EXPECT_EQ(c->Resultats.TotauxMois[1][60], Mt("50"));
}

TEST(CalculeCompta, RecapitulatifDesRecettes) {
  struct Cas {
    const char* options;
    const char* recettes;
  } cas[] = {
      {"0000000000", "460"}, {"1000000000", "470"}, {"0100000000", "620"}, {"1100000000", "630"}, {"", "460"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.options);
    auto c = test::JournalCalcule();
    c->OptionsRecettes = k.options;
    // Amounts double per type so a total tells which types it holds: 460 = 20 + 40 + 80 + 320
    // leaves out 93 and 58; the first option character adds 93 (470), the second 58 (620); an
    // empty text acts as all zeros.
    const std::pair<int, const char*> recettes[] = {{93, "10"}, {94, "20"}, {95, "40"},
                                                    {96, "80"}, {58, "160"}, {59, "320"}};
    for (auto [type, montant] : recettes) Ajoute(*c, Recette(4, 4, montant, type));
    // Expenses stay out of both receipt totals.
    Ajoute(*c, Depense(5, 4, "1000", 5));
    CalculeCompta(*c);
    EXPECT_EQ(FormatCourt(c->Resultats.TotalRecettesMois[4]), k.recettes);
    EXPECT_EQ(FormatCourt(c->Resultats.TotalToutesRecettesMois[4]), "630");
    EXPECT_EQ(c->Resultats.TotalToutesRecettesMois[3], Monnaie{});
  }
}

TEST(CalculeCompta, TotauxDuSemestreEtDeLAnnee) {
  auto c = test::JournalCalcule();
  c->LibellesColonnes[5] = "Loyer";
  c->LibellesColonnes[40] = "";      // unused column: no year total
  c->LibellesColonnes[41] = "    ";  // blank label: unused too
  c->LibellesColonnes[60] = "Banque";
  c->LibellesColonnes[93] = "Chèques";
  c->LibellesColonnes[92] = "Solde";
  Ajoute(*c, Depense(3, 1, "100", 5));
  Ajoute(*c, Depense(3, 6, "50", 5));
  Ajoute(*c, Depense(3, 7, "25", 5));
  Ajoute(*c, Depense(3, 7, "70", 40));
  Ajoute(*c, Depense(3, 2, "8", 41));
  Ajoute(*c, Recette(3, 12, "500"));
  CalculeCompta(*c);
  const auto& r = c->Resultats;
  // 100 in January, 50 in June, 25 in July: 175 for the year, 150 for the half-year, which ends
  // with June.
  EXPECT_EQ(r.TotauxAnnee[5], Mt("175"));
  EXPECT_EQ(r.TotauxSemestre[5], Mt("150"));
  // Every expense comes from 60 by default, unlabelled destinations included: 100 + 50 + 25 + 70 +
  // 8 = 253.
  EXPECT_EQ(r.TotauxAnnee[60], Mt("253"));
  EXPECT_EQ(r.TotauxAnnee[93], Mt("500"));
  EXPECT_EQ(r.TotauxSemestre[93], Monnaie{});
  EXPECT_EQ(r.TotauxAnnee[40], Monnaie{});
  EXPECT_EQ(r.TotauxMois[7][40], Mt("70"));
  EXPECT_EQ(r.TotauxAnnee[41], Monnaie{});
  EXPECT_EQ(r.TotauxAnnee[83], Monnaie{});  // no label
}

TEST(CalculeCompta, SoldesDesAssocies) {
  auto c = test::JournalCalcule();
  test::FaitGroupe(*c, {"Anne", "Bruno"});
  // Equal turnovers share each account expense half and half: the 50 costs each 25, March's 10
  // each 5; the cash 30 costs nothing.
  for (auto& mois : c->ChiffreAffaires) mois[1] = mois[2] = Mt("1000");
  c->SoldeInitial = Mt("1000");
  c->SoldeInitialMedecin[1] = Mt("100");
  c->SoldeInitialMedecin[2] = Mt("200");
  c->CalculCoche = true;  // ticks rule the account's balance only
  Ecriture recette = Recette(2, 1, "90");
  // Associate 2 alone gets the 90: 200 becomes 290, associate 1 stays at 100.
  recette.Medecin = 2;
  Ajoute(*c, recette);
  Ajoute(*c, Depense(5, 1, "50", 5, 60));
  Ajoute(*c, Depense(9, 1, "30", 6, 61));
  Ajoute(*c, Depense(1, 3, "10", 6, 60));
  CalculeCompta(*c);
  const auto& s = c->Resultats.SoldeLigneMedecin;
  auto soldes = [&](int m, int a, int n) {
    std::vector<std::string> v;
    for (int j = 0; j <= n; ++j) v.push_back(FormatCourt(s[m][j][a]));
    return v;
  };
  EXPECT_EQ(soldes(1, 1, 3), (std::vector<std::string>{"100", "100", "75", "75"}));
  EXPECT_EQ(soldes(1, 2, 3), (std::vector<std::string>{"200", "290", "265", "265"}));
  EXPECT_EQ(soldes(3, 1, 1), (std::vector<std::string>{"75", "70"}));
  EXPECT_EQ(soldes(3, 2, 1), (std::vector<std::string>{"265", "260"}));
  EXPECT_EQ(FormatCourt(c->Resultats.SoldeLigne[1][3]), "1000");  // nothing ticked
}

TEST(CalculeCompta, SansCalculAutomatiqueLesResultatsRestent) {
  auto c = JanvierType();
  CalculeCompta(*c);
  // A marker the next call resets to 0 even with automatic computation off.
  c->Resultats.ChiffreAffairesManquant = -1;
  c->CalculAuto = false;
  Ajoute(*c, Recette(20, 1, "1000"));
  CalculeCompta(*c);
  // Otherwise nothing is recomputed: the new 1000 is neither in the month total nor given a
  // balance slot.
  EXPECT_EQ(c->Resultats.TotauxMois[1][93], Mt("200"));
  EXPECT_EQ(c->Resultats.SoldeLigne[1][4], Monnaie{});
  EXPECT_EQ(c->Resultats.ChiffreAffairesManquant, 0);

  // Switching it on recomputes at once: 1000 + 200 - 50 + 1000 = 2150 after the fourth line, day
  // 20's receipt.
  ChoisitCalculAuto(*c, c->Resultats, true);
  EXPECT_TRUE(c->CalculAuto);
  EXPECT_EQ(c->Resultats.SoldeLigne[1][4], Mt("2150"));

  ChoisitCalculAuto(*c, c->Resultats, false);
  Ajoute(*c, Recette(21, 1, "1"));
  CalculeCompta(*c);
  EXPECT_FALSE(c->CalculAuto);
  EXPECT_EQ(c->Resultats.SoldeLigne[2][0], Mt("2150"));

  // One forced computation, leaving the mode off: February opens at 2151.
  CalculeComptaForce(*c);
  EXPECT_FALSE(c->CalculAuto);
  EXPECT_EQ(c->Resultats.SoldeLigne[2][0], Mt("2151"));
}

TEST(CalculeCompta, ModesDuSolde) {
  auto c = JanvierType();
  c->Lignes[1][0].Coche = true;
  ChoisitCalculCoche(*c, c->Resultats, true);
  EXPECT_TRUE(c->CalculCoche);
  EXPECT_EQ(c->Resultats.SoldeLigne[2][0], Mt("1200"));
  ChoisitCalculCoche(*c, c->Resultats, false);
  EXPECT_FALSE(c->CalculCoche);
  EXPECT_EQ(c->Resultats.SoldeLigne[2][0], Mt("1150"));
}

TEST(TVAMois, CumuleCollecteeEtDeductible) {
  auto c = test::JournalCalcule();
  c->GereTVA = true;
  // Collected 120 - 100 = 20; deductible 59.80 - 50 = 9.80 less the credit's 1.96, so 7.84; June's
  // receipt is outside month 5, and the empty wording does not keep this receipt out.
  Ecriture recette = Recette(2, 5, "120");
  recette.MontantHT = Mt("100");
  recette.Libelle = "";
  Ecriture depense = Depense(3, 5, "59.8", 5);
  depense.MontantHT = Mt("50");
  Ecriture avoir = Depense(4, 5, "-11.96", 5);
  avoir.MontantHT = Mt("-10");
  Ajoute(*c, recette);
  Ajoute(*c, depense);
  Ajoute(*c, avoir);
  Ajoute(*c, Recette(1, 6, "300"));
  // Start values show TVAMois adds to them: 1 + 20 = 21, 2 + 7.84 = 9.84.
  Monnaie collectee = Mt("1");
  Monnaie deductible = Mt("2");
  TVAMois(*c, 5, collectee, deductible);
  EXPECT_EQ(collectee, Mt("21"));
  EXPECT_EQ(deductible, Mt("9.84"));
  // Months 0 and 13 add nothing.
  TVAMois(*c, 0, collectee, deductible);
  TVAMois(*c, 13, collectee, deductible);
  EXPECT_EQ(collectee, Mt("21"));
}

TEST(TotalDestination, LignesEtAjustements) {
  auto c = test::JournalCalcule();
  c->GereTVA = true;
  // Destination totals take whole amounts before tax, whatever the percentage: 100 here plus the
  // cash 50 gives 150.
  Ecriture loyer = Depense(1, 1, "120", 5, 60, "60");
  loyer.MontantHT = Mt("100");
  Ajoute(*c, loyer);
  Ajoute(*c, Depense(1, 12, "50", 5, 61));
  Ajoute(*c, Depense(1, 12, "7", 6));
  Ajoute(*c, Depense(1, 3, "400", 51));
  c->FraisImportes[5].Montant = Mt("30");
  c->Regularisations[5].Montant = Mt("-150");
  c->FraisImportes[51].Montant = Mt("1000");
  struct Cas {
    int k;
    bool ajustements;
    const char* total;
  } cas[] = {{5, false, "150"}, {5, true, "30"}, {6, true, "7"}, {51, true, "400"}, {7, true, "0"}, {-1, true, "0"}};
  for (const auto& k : cas) EXPECT_EQ(FormatCourt(TotalDestination(*c, k.k, k.ajustements)), k.total) << k.k;
}

}  // namespace
}  // namespace qjk
