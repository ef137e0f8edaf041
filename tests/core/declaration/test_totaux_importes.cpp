// The imported totals and regularisations window: which entry each row edits in each mode, what
// its grid shows, and the whole-euro rule of its edit box.
#include <gtest/gtest.h>

#include "core/compute/calcul_compta.h"
#include "core/declaration/totaux_importes.h"
#include "tests/support/journal.h"

namespace qjk {
namespace {

// Builds an amount in whole euros, so every expected value below has no cents.
Monnaie E(std::int64_t euros) { return Monnaie::depuisEntier(euros); }

// In FraisImportes mode, rows 1 to 49 edit entries 1 to 49, and rows 0 and 50 edit nothing. In
// Regularisations mode, rows from 50 on jump to other entries (50 to 93, 52 to 95, 53 to 96, 54 to
// 58, 55 to 59), and row 56 edits nothing.
TEST(TotauxImportes, RangeesDesDeuxModes) {
  using M = ModeTotauxImportes;
  struct Cas {
    M mode;
    int rangee;
    std::optional<int> type;
  } cas[] = {{M::FraisImportes, 1, 1},          {M::FraisImportes, 49, 49},      {M::FraisImportes, 50, std::nullopt},
             {M::FraisImportes, 0, std::nullopt}, {M::Regularisations, 3, 3},      {M::Regularisations, 50, 93},
             {M::Regularisations, 52, 95},      {M::Regularisations, 53, 96},    {M::Regularisations, 54, 58},
             {M::Regularisations, 55, 59},      {M::Regularisations, 56, std::nullopt}};
  // Streaming the row number names the failing case.
  for (const Cas& c : cas) EXPECT_EQ(TypeDeRangee(c.mode, c.rangee), c.type) << c.rangee;
}

TEST(TotauxImportes, GrillesDesDeuxModes) {
  auto c = test::JournalVide();
  c->LibellesColonnes[3] = "Loyer";
  c->LibellesColonnes[95] = "Virements";
  // 12345000 ten-thousandths is 1234.5, shown as "1234,5" with the comma given as separator. The
  // label from the other journal fills the third column.
  c->FraisImportes[3] = {3, "Loyer, SCM", Monnaie::depuisDixMilliemes(12345000)};
  c->Regularisations[95].Montant = E(-40);

  GrilleTotauxImportes f = ConstruitGrilleTotauxImportes(*c, ModeTotauxImportes::FraisImportes, "Cabinet2026", ',');
  EXPECT_EQ(f.titre, "Modifier les frais importés de Cabinet2026");
  EXPECT_EQ(f.label1,
            "Pour modifier une valeur, se mettre sur la cellule verte correspondante, taper au clavier puis valider.");
  EXPECT_EQ(f.label2, "");
  EXPECT_EQ(f.entetes, (std::vector<std::string>{"Libellé du frais", "Valeur importée",
                                                 "Libellé dans la compta d'où vient le frais."}));
  EXPECT_EQ(f.largeurs, (std::vector<int>{2200, 1400, 3700}));
  EXPECT_EQ(f.fondValeur, (CouleurFond{192, 255, 192}));
  // One row per expense entry 1 to 49, so rangees[2] is entry 3.
  ASSERT_EQ(f.rangees.size(), 49u);
  EXPECT_EQ(f.rangees[2], (RangeeTotauxImportes{3, "Loyer", "1234,5", "Loyer, SCM"}));
  EXPECT_EQ(f.rangees[0].valeur, "0");

  GrilleTotauxImportes r = ConstruitGrilleTotauxImportes(*c, ModeTotauxImportes::Regularisations, "Cabinet2026", '.');
  EXPECT_EQ(r.titre, "Saisie des régularisations de Cabinet2026");
  EXPECT_EQ(r.label2, "Régularisations des recettes: voir en fin de liste.(en bas)");
  EXPECT_EQ(r.entetes, (std::vector<std::string>{"Libellé du frais", "Valeur de régularisation"}));
  EXPECT_EQ(r.largeurs, (std::vector<int>{2200, 2400, 1700}));
  EXPECT_EQ(r.fondValeur, (CouleurFond{192, 192, 192}));
  EXPECT_TRUE(r.entetesGris);
  // 49 expense rows plus six receipt rows at the end. rangees[51] is row 52, which TypeDeRangee
  // maps to entry 95.
  ASSERT_EQ(r.rangees.size(), 55u);
  // No third column in this mode, and -40 is shown with no decimals.
  EXPECT_EQ(r.rangees[51], (RangeeTotauxImportes{95, "Virements", "-40", ""}));
  EXPECT_EQ(r.rangees[2].valeur, "0");  // regularisations are their own table
}

TEST(TotauxImportes, SaisieEnEurosEntiers) {
  auto c = test::JournalVide();
  using M = ModeTotauxImportes;
  // A decimal separator is refused, whatever the mode, and changes nothing.
  for (const char* t : {"12,5", "12.5", ",", "1.000"}) {
    // Row 3 in Regularisations mode edits entry 3.
    SaisieTotalImporte s = ValideTotalImporte(*c, M::Regularisations, 3, t);
    EXPECT_EQ(s.message, "Ne rentrer que des valeurs entieres.") << t;
    EXPECT_FALSE(s.change);
  }
  // None of the four refusals marked the journal as modified.
  EXPECT_FALSE(c->Modifs.DonneesModifiees);
  // A number too long is refused with its own message, not the decimal one.
  EXPECT_EQ(ValideTotalImporte(*c, M::Regularisations, 3, "99999999999999999999").message,
            "Valeur trop grande : elle n'a pas été prise.");

  EXPECT_TRUE(ValideTotalImporte(*c, M::Regularisations, 3, "-150").change);
  EXPECT_EQ(c->Regularisations[3].Montant, E(-150));
  EXPECT_TRUE(c->Modifs.DonneesModifiees);
  // Row 52 edits entry 95, and spaces around the number are dropped.
  EXPECT_TRUE(ValideTotalImporte(*c, M::Regularisations, 52, " 80 ").change);
  EXPECT_EQ(c->Regularisations[95].Montant, E(80));
  // Row 54 edits entry 58.
  EXPECT_TRUE(ValideTotalImporte(*c, M::Regularisations, 54, "7").change);
  EXPECT_EQ(c->Regularisations[58].Montant, E(7));
  // Text after the number is ignored. The FraisImportes entry changes without touching the
  // regularisation of the same column (checked next).
  EXPECT_TRUE(ValideTotalImporte(*c, M::FraisImportes, 3, "300 euros").change);
  EXPECT_EQ(c->FraisImportes[3].Montant, E(300));
  EXPECT_EQ(c->Regularisations[3].Montant, E(-150));
  EXPECT_TRUE(ValideTotalImporte(*c, M::FraisImportes, 4, "abc").change);  // no number: 0
  EXPECT_EQ(c->FraisImportes[4].Montant, E(0));
  // Row 50 has no entry in FraisImportes mode, so nothing is stored.
  EXPECT_FALSE(ValideTotalImporte(*c, M::FraisImportes, 50, "5").change);  // no such row

  // The column total used by the statements: lines, plus imported total, plus regularisation.
  Ecriture e;
  e.Jour = 2;
  e.Mois = 1;
  e.Montant = e.MontantHT = E(1000);
  e.Destination = 3;
  e.Origine = 60;
  // At 100 % professional, the whole 1000 of the line counts in the column total.
  e.PourcentPro = E(100);
  InsereLigne(*c, e);
  EXPECT_EQ(TotalDestination(*c, 3, true), E(1000 + 300 - 150));

  // Typing replaces the value; a double-click opens it for correction.
  EXPECT_EQ(TexteOuvertureTotal("100", "5"), "5");
  // With nothing typed, the current text comes back to be corrected.
  EXPECT_EQ(TexteOuvertureTotal("100", ""), "100");
}

}  // namespace
}  // namespace qjk
