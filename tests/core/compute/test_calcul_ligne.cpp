// Valuing one line: professional and private parts, VAT relations, spread over column kinds and
// the professional account's movement.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "core/compute/calcul_ligne.h"
#include "tests/core/compute/journal_essai.h"

namespace qjk {
namespace {

using test::Depense;
using test::Mt;
using test::Recette;

// Keeps only the non-zero column totals, keyed by column kind and written in short form. A case's
// expected map therefore lists just the columns its line reached, and an empty map means it
// reached none.
std::map<int, std::string> NonNuls(const std::array<Monnaie, NombreTypesColonnes>& t) {
  std::map<int, std::string> r;
  for (int k = 0; k < NombreTypesColonnes; ++k)
    if (!t[k].estNul()) r[k] = FormatCourt(t[k]);
  return r;
}

// Each case values one expense, checks its professional and private parts, and checks that
// ValoriseLigne returns the same two parts. Worked: 33.33 at 33.33 % gives 33.33 × 0.3333 =
// 11.108889, kept as 11.1089, and the private part is 33.33 − 11.1089 = 22.2211.
TEST(CalculLigne, PartsProfessionnelleEtPrivee) {
  struct Cas {
    const char* montant;
    const char* montantHT;
    std::int16_t gereTVA;
    const char* pourcent;
    const char* pro;
    const char* privee;
  } cas[] = {
      {"100", "100", 0, "100", "100", "0"},
      {"100", "100", 0, "60", "60", "40"},
      {"100", "100", 0, "0", "0", "100"},
      {"100", "100", 0, "33.33", "33.33", "66.67"},
      {"100", "100", 0, "-30", "30", "70"},       // a negative percentage is the part itself
      {"33.33", "33.33", 0, "33.33", "11.1089", "22.2211"},
      {"119.6", "100", 1, "50", "50", "50"},      // VAT journal: the base is the amount before tax
      {"119.6", "100", 0, "50", "59.8", "59.8"},
      {"-100", "-100", 0, "60", "-60", "-40"},    // a refund
  };
  for (const auto& k : cas) {
    // A fresh journal per case, since each case sets its own GereTVA.
    auto c = test::JournalVide();
    // The VAT flag picks the base of the split. With the flag set the base is MontantHT (100, so
    // 50 % gives 50); without it the base is Montant (119.6, so 50 % gives 59.8).
    c->GereTVA = k.gereTVA;
    Ecriture e = Depense(1, 1, k.montant, 5, 60, k.pourcent);
    // Set apart from Montant so that the two bases can differ in the VAT cases.
    e.MontantHT = Mt(k.montantHT);
    SCOPED_TRACE(std::string(k.montant) + " a " + k.pourcent + " %");
    EXPECT_EQ(FormatCourt(PartPro(*c, e)), k.pro);
    EXPECT_EQ(FormatCourt(PartPrivee(*c, e)), k.privee);
    const ValeurLigne v = ValoriseLigne(*c, e);
    EXPECT_EQ(v.pro, PartPro(*c, e));
    EXPECT_EQ(v.privee, PartPrivee(*c, e));
  }
}

// TauxTVA is in hundredths of a percent, so 1960 is 19.6 %. Worked: 0.01 × 1.196 = 0.01196,
// written 0.012. Back again, 0.012 / 1.196 ≈ 0.01003, written 0.01, so each case must round-trip
// to its pre-tax amount.
TEST(CalculLigne, RelationsTVA) {
  struct Cas {
    const char* ht;
    std::int16_t taux;
    const char* ttc;
  } cas[] = {
      {"100", 1960, "119.6"}, {"10", 550, "10.55"}, {"0.01", 1960, "0.012"},
      {"100", 0, "100"},      {"-50", 2000, "-60"}, {"1234.5678", 2000, "1481.4814"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(std::string(k.ht) + " a " + std::to_string(k.taux));
    Ecriture e;
    e.TauxTVA = k.taux;
    e.MontantHT = Mt(k.ht);
    TTCdeHT(e);
    EXPECT_EQ(FormatCourt(e.Montant), k.ttc);
    // The stale 999 proves that HTdeTTC recomputes MontantHT from Montant rather than keeping the
    // previous value.
    e.MontantHT = Mt("999");
    HTdeTTC(e);
    EXPECT_EQ(FormatCourt(e.MontantHT), k.ht);
  }
}

// At −10000 (−100 %) the divisor 1 + rate is zero, and HTdeTTC is expected to leave MontantHT at
// its previous 40.
TEST(CalculLigne, TauxDeMoinsCentPourCentNeDivisePasParZero) {
  Ecriture e;
  e.TauxTVA = -10000;
  e.Montant = Mt("50");
  e.MontantHT = Mt("40");
  HTdeTTC(e);
  EXPECT_EQ(e.MontantHT, Mt("40"));
}

// Each case spreads one valued line over an empty totals array. Worked: 100 at 60 % to column 5,
// paid from 61, gives 60 in 5, 60 in 83, the private 40 in 53 and the full 100 in 61. A 0 % line
// puts nothing in its destination, only 53 and its origin. Column 51 takes the full amount with no
// 83 or 53. An out-of-range destination or origin simply drops that column.
TEST(CalculLigne, Ventilation) {
  struct Cas {
    const char* nom;
    Ecriture ligne;
    std::map<int, std::string> attendu;
  } cas[] = {
      {"dépense à 60 %", Depense(1, 1, "100", 5, 61, "60"), {{5, "60"}, {83, "60"}, {53, "40"}, {61, "100"}}},
      {"dépense privée", Depense(1, 1, "80", 12, 60, "0"), {{53, "80"}, {60, "80"}}},
      {"immobilisation", Depense(1, 1, "100", 51, 60, "60"), {{51, "100"}, {60, "100"}}},
      {"rétrocession", Depense(1, 1, "100", 52, 62), {{52, "100"}, {62, "100"}}},
      {"virement de fonds", Depense(1, 1, "100", 100, 60), {{100, "100"}, {60, "100"}}},
      {"recette 93", Recette(1, 1, "90", 93), {{93, "90"}}},
      {"recette 59", Recette(1, 1, "90", 59), {{59, "90"}}},
      {"recette en virement de fonds", Recette(1, 1, "90", 100), {{100, "90"}}},
      {"genre de recette inconnu", Recette(1, 1, "90", 97), {}},
      // Neither receipt kind nor destination: an expense of no column, everywhere.
      {"ligne sans genre", Depense(1, 1, "100", 0, 60), {{0, "100"}, {83, "100"}, {60, "100"}}},
      {"destination hors limites", Depense(1, 1, "100", 500, 60), {{83, "100"}, {60, "100"}}},
      {"origine hors limites", Depense(1, 1, "100", 5, -3), {{5, "100"}, {83, "100"}}},
  };
  // One journal serves every case because no case changes it.
  auto c = test::JournalVide();
  for (const auto& k : cas) {
    SCOPED_TRACE(k.nom);
    // Zeroed per case so that totals never carry from one line to the next.
    std::array<Monnaie, NombreTypesColonnes> totaux{};
    AjouteVentilation(k.ligne, ValoriseLigne(*c, k.ligne), totaux);
    EXPECT_EQ(NonNuls(totaux), k.attendu);
  }
}

// With GereTVA set, a receipt moves the account by its base, the pre-tax 100, not 120. An expense
// paid from 60 moves it by −50, while one paid from 61 leaves it unmoved.
TEST(CalculLigne, MouvementDuCompteProfessionnel) {
  auto c = test::JournalVide();
  c->GereTVA = 1;
  Ecriture recette = Recette(1, 1, "120", 93);
  recette.MontantHT = Mt("100");
  EXPECT_EQ(MouvementCompte(recette, MontantBase(*c, recette)), Mt("100"));
  EXPECT_EQ(MouvementCompte(Depense(1, 1, "50", 5, 60), Mt("50")), Mt("-50"));
  EXPECT_EQ(MouvementCompte(Depense(1, 1, "50", 5, 61), Mt("50")), Monnaie{});  // paid in cash
}

// Doubles become amounts in ten-thousandths, with halves going to the even neighbour. Worked:
// 0.00125 gives 0.0012, while −0.00135 goes to −0.0014 because 14 is even. Values past the range
// clamp to the extreme amounts, and NaN becomes zero.
TEST(CalculLigne, ArrondiDesCalculsEnVirguleFlottante) {
  // The largest and smallest amounts, built from the int64 limits counted in ten-thousandths.
  const auto max = Monnaie::depuisDixMilliemes(std::numeric_limits<std::int64_t>::max());
  const auto min = Monnaie::depuisDixMilliemes(std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(MonnaieDeCalcul(100.0 / 3), Mt("33.3333"));
  EXPECT_EQ(MonnaieDeCalcul(0.00125), Mt("0.0012"));  // a half goes to the even neighbour
  EXPECT_EQ(MonnaieDeCalcul(-0.00135), Mt("-0.0014"));
  EXPECT_EQ(MonnaieDeCalcul(1e300), max);
  EXPECT_EQ(MonnaieDeCalcul(-std::numeric_limits<double>::infinity()), min);
  EXPECT_EQ(MonnaieDeCalcul(std::nan("")), Monnaie{});
}

}  // namespace
}  // namespace qjk
