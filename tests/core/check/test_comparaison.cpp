// The comparison of two small journals in its four views, figures worked out by hand, and the
// refusals.
#include <gtest/gtest.h>

#include "core/check/comparaison.h"
#include "tests/core/compute/journal_essai.h"

namespace qjk {
namespace {

using test::Ajoute;
using test::Depense;
using test::Mt;
using test::Recette;

using Rangee = std::array<std::string, 3>;

// A: January a cheque receipt of 1000.50, a loan of 500, a rent of 100 at 50 % from the account;
// June a card receipt of 100.30, insurance of 110.70 from the account; December a cheque
// receipt of 40, another receipt of 7, a rent of 200 in cash; imported 25 and regularised -5
// on the rent column.
std::unique_ptr<Compta> JournalA() {
  auto c = test::JournalVide();
  c->NomCompta = "/j/Cabinet2025";
  c->LibellesColonnes[1] = "Achats";
  c->LibellesColonnes[6] = "Loyer";
  c->LibellesColonnes[13] = "Assurances";
  c->LibellesColonnes[93] = "Emprunts";
  c->LibellesColonnes[58] = "Autres rct";
  c->LibellesColonnes[100] = "Vir SCM";
  Ajoute(*c, Recette(3, 1, "1000.50", 94));
  Ajoute(*c, Recette(4, 1, "500", 93));
  Ajoute(*c, Depense(5, 1, "100", 6, 60, "50"));
  Ajoute(*c, Recette(2, 6, "100.30", 59));
  Ajoute(*c, Depense(8, 6, "110.70", 13, 60));
  Ajoute(*c, Recette(1, 12, "40", 94));
  Ajoute(*c, Recette(2, 12, "7", 58));
  Ajoute(*c, Depense(3, 12, "200", 6, 61));
  c->FraisImportes[6].Montant = Mt("25");
  c->Regularisations[6].Montant = Mt("-5");
  return c;
}

// B: February a transfer receipt of 300 and purchases of 60 from the account.
std::unique_ptr<Compta> JournalB() {
  auto c = test::JournalVide();
  c->NomCompta = "/k/Cabinet2026";
  Ajoute(*c, Recette(10, 2, "300", 95));
  Ajoute(*c, Depense(11, 2, "60", 1, 60));
  return c;
}

// Rows of months 1..12 and the total, as "month: a b".
std::vector<Rangee> Mois(std::initializer_list<std::pair<int, Rangee>> nonNuls, Rangee total) {
  std::vector<Rangee> v;
  for (int m = 1; m <= 12; ++m) v.push_back({std::string(NomsMois[m]), "0", "0"});
  for (const auto& [m, r] : nonNuls) v[m - 1] = {std::string(NomsMois[m]), r[1], r[2]};
  v.push_back(total);
  return v;
}

TEST(Comparaison, VuesMensuelles) {
  auto a = JournalA();
  auto b = JournalB();
  struct Cas {
    VueComparaison vue;
    int mois;
    std::vector<Rangee> attendu;
  } cas[] = {
      // The loan (93) and the other receipt (58) are left out by the options.
      {VueComparaison::Recettes, 12,
       Mois({{1, {"", "1000", "0"}}, {2, {"", "0", "300"}}, {6, {"", "100", "0"}}, {12, {"", "40", "0"}}},
            {"Total:", "1140", "300"})},
      // January to June only: the total row changes, nothing else.
      {VueComparaison::Recettes, 6,
       Mois({{1, {"", "1000", "0"}}, {2, {"", "0", "300"}}, {6, {"", "100", "0"}}, {12, {"", "40", "0"}}},
            {"Total:", "1100", "300"})},
      // Professional parts: half of the January rent.
      {VueComparaison::Depenses, 12,
       Mois({{1, {"", "50", "0"}}, {2, {"", "0", "60"}}, {6, {"", "110", "0"}}, {12, {"", "200", "0"}}},
            {"Total:", "360", "60"})},
      // Every receipt; expenses paid from the account at their whole amount; each side rounded
      // down before the difference (June: 100 - 110).
      {VueComparaison::Compte, 12,
       Mois({{1, {"", "1400", "0"}}, {2, {"", "0", "240"}}, {6, {"", "-10", "0"}}, {12, {"", "47", "0"}}},
            {"Total:", "1437", "240"})},
  };
  for (const Cas& x : cas) {
    const Comparaison r = Compare(*a, *b, *a, x.vue, x.mois);
    ASSERT_EQ(r.rangees.size(), 14u);
    EXPECT_EQ(r.rangees[0], (Rangee{"", "Cabinet2025", "Cabinet2026"}));
    EXPECT_EQ(std::vector<Rangee>(r.rangees.begin() + 1, r.rangees.end()), x.attendu)
        << static_cast<int>(x.vue) << " " << x.mois;
    ASSERT_EQ(r.categories.size(), 12u);
    EXPECT_EQ(r.categories[0], "J");
    EXPECT_EQ(r.categories[7], "A");
    EXPECT_EQ(r.series[0][0], std::stoll(x.attendu[0][1]));
    EXPECT_EQ(r.series[1][1], std::stoll(x.attendu[1][2]));
    EXPECT_TRUE(r.parMois);
  }
}

TEST(Comparaison, TextesDesVues) {
  auto a = JournalA();
  auto b = JournalB();
  a->OptionsRecettes = "1000000000";
  Comparaison r = Compare(*a, *b, *a, VueComparaison::Recettes, 12);
  EXPECT_EQ(r.titre, "Recettes professionnelles.");
  EXPECT_EQ(r.precision, "Toutes opérations. Calculs sur TTC. Emprunts inclus. Autres rct non inclus.");
  EXPECT_EQ(r.rangees[1][1], "1500");  // the loan now counts
  a->GereTVA = true;
  r = Compare(*a, *b, *a, VueComparaison::Compte, 12);
  EXPECT_EQ(r.titre, "Solde du compte prof en fin de mois.");
  EXPECT_EQ(r.precision, "Toutes opérations. Calculs sur HT.");
  EXPECT_EQ(Compare(*a, *b, *a, VueComparaison::Depenses, 12).titre, "Dépenses professionnelles.");
}

TEST(Comparaison, ParTypeDeFrais) {
  auto a = JournalA();
  auto b = JournalB();
  const Comparaison r = Compare(*a, *b, *a, VueComparaison::ParFrais, 3);
  EXPECT_EQ(r.titre, "Comparaison pour chaque frais.");
  EXPECT_EQ(r.precision, "Toutes opérations. Frais Prof de l'année. Calculs sur TTC.");
  EXPECT_FALSE(r.parMois);
  ASSERT_EQ(r.rangees.size(), 59u);
  // Whole amounts whatever the percentage, plus imported and regularised totals; every month.
  EXPECT_EQ(r.rangees[6], (Rangee{"Loyer", "320", "0"}));
  EXPECT_EQ(r.rangees[1], (Rangee{"Achats", "0", "60"}));
  EXPECT_EQ(r.rangees[13], (Rangee{"Assurances", "110", "0"}));
  EXPECT_EQ(r.rangees[58], (Rangee{"Vir SCM", "0", "0"}));
  ASSERT_EQ(r.categories.size(), 58u);
  EXPECT_EQ(r.categories[5], "6");
  EXPECT_EQ(r.series[0][5], 320);
}

TEST(Comparaison, RefusEtMoisTape) {
  auto a = JournalA();
  auto b = JournalB();
  const std::string deux = "Pour comparer 2 comptabilités,\r\nIl faut 2 comptabilités ouvertes et seulement deux!!";
  EXPECT_EQ(RefusComparaison(3, a.get(), b.get()), deux);
  EXPECT_EQ(RefusComparaison(1, a.get(), nullptr), deux);
  EXPECT_EQ(RefusComparaison(2, a.get(), b.get()), std::nullopt);
  b->GereTVA = true;
  EXPECT_EQ(RefusComparaison(2, a.get(), b.get()), "Les comptas doivent être toutes les 2 en HT ou en TTC.");
  EXPECT_EQ(MoisDuTotal("6"), 6);
  EXPECT_EQ(MoisDuTotal("5,6"), 6);
  EXPECT_EQ(MoisDuTotal("abc"), 0);
  EXPECT_EQ(MoisDuTotal("99999999999"), 13);
}

}  // namespace
}  // namespace qjk
