// The fee recap and the miscellaneous gains listing, worked out by hand.
#include <gtest/gtest.h>

#include "core/declaration/recapitulatif.h"
#include "core/workspace/structure.h"
#include "tests/core/compute/journal_essai.h"
#include "tests/core/declaration/lignes_etat.h"

namespace qjk {
namespace {

using test::Mt;
using test::Recette;

// Four January receipts in distinct receipt columns, plus a regularisation of 10 on column 94 that
// shows in the Régul row.
std::unique_ptr<test::Journal> JournalRecettes() {
  auto c = test::JournalCalcule();
  c->NomCompta = "/carnolets/Cabinet";
  const std::pair<int, const char*> libelles[] = {{93, "Emprunts"}, {94, "Chèques"},    {95, "Espèces"},
                                                  {96, "Virements"}, {58, "Autres rct"}, {59, "Carte bancair"}};
  for (auto [k, l] : libelles) c->LibellesColonnes[k] = l;
  ConstruitListes(*c);
  test::Ajoute(*c, Recette(3, 1, "1234.5", 94));
  test::Ajoute(*c, Recette(4, 1, "20", 59));
  test::Ajoute(*c, Recette(5, 1, "3000", 93));
  test::Ajoute(*c, Recette(6, 1, "77", 58));
  c->Regularisations[94].Montant = Mt("10");
  return c;
}

TEST(Recapitulatif, HonorairesAvecLesEmprunts) {
  auto c = JournalRecettes();
  c->OptionsRecettes = "1000000000";  // loans count, other receipts do not
  test::CalculeComptaForce(*c);
  const Recapitulatif r = RecapHonoraires(*c, c->Resultats, ',');
  EXPECT_EQ(r.titre, "Récapitulatif Honoraires TTC de /carnolets/Cabinet");
  const auto l = test::LignesEtat(r.texte);
  EXPECT_EQ(l[1], "  RECAPITULATIF HONORAIRES");
  EXPECT_EQ(l[3], "         Chèques        Carte bancair  Espèces        Virements      .  Emprunts          Totaux.");
  // Five value columns; the month's total counts the loan, not the other receipt.
  EXPECT_EQ(l[5], "JANVIER  01234,50\t00020,00\t00000,00\t00000,00\t03000,00\t04254,50");
  EXPECT_EQ(l[7], "MARS     00000,00\t00000,00\t00000,00\t00000,00\t00000,00\t00000,00");
  // 4254,50 = 1234,50 + 20 + 3000.
  EXPECT_EQ(l[18], "Total an:001234,50\t000020,00\t000000,00\t000000,00\t03000,00\t004254,50");
  EXPECT_EQ(l[20], "Régul:   000010,00\t000000,00\t000000,00\t000000,00\t00000,00\t000010,00");
  // Totals plus regularisations: 1244,50 = 1234,50 + 10.
  EXPECT_EQ(l[22], "Tt+Reg:  001244,50\t000020,00\t000000,00\t000000,00\t03000,00\t004264,50");
  EXPECT_EQ(l.size(), 23u);

  // The options now count other receipts but not loans. With VAT managed the title says HT and the
  // fifth column becomes other receipts: 1234.5 + 20 + 77 = 1331.5.
  c->OptionsRecettes = "0100000000";
  c->GereTVA = true;
  test::CalculeComptaForce(*c);
  const Recapitulatif ht = ConstruitRecap(*c, c->Resultats, ModeRecapDe("Honoraires"), '.');
  EXPECT_EQ(ht.titre, "Récapitulatif Honoraires HT de /carnolets/Cabinet");
  const auto h = test::LignesEtat(ht.texte);
  EXPECT_EQ(h[3], "         Chèques        Carte bancair  Espèces        Virements       Autres rct        Totaux.");
  EXPECT_EQ(h[5], "JANVIER  01234.50\t00020.00\t00000.00\t00000.00\t00077.00\t01331.50");
}

TEST(Recapitulatif, GainsDivers) {
  auto c = JournalRecettes();
  auto& g = c->GainsDivers;
  g[0] = {1, "Indemnité assurance dégât des eaux", "C", Mt("100.5"), 3};
  g[1] = {2, " Don ", "V", Mt("50"), 3};
  // Neither the unknown mode X nor month 13 reaches the totals, which hold only 100.5 + 50 -
  // 12.25.
  g[2] = {3, "Remboursement", "X", Mt("999"), 3};  // an unknown mode
  g[3] = {4, "Cession", "E", Mt("20"), 13};        // no such month
  g[4] = {5, "Prime", "E", Mt("-12.25"), 12};
  // g[5] is left blank, so the listing stops there and this gain is never read.
  g[6] = {6, "Après la fin", "C", Mt("1"), 3};     // after the first blank record
  const Recapitulatif r = ConstruitRecap(*c, c->Resultats, ModeRecapDe("Gains divers"), ',');
  EXPECT_EQ(r.titre, "Gains divers de Cabinet");  // the gains window names the journal by its short name
  const auto l = test::LignesEtat(r.texte);
  EXPECT_EQ(l[1], "          GAINS DIVERS");
  EXPECT_EQ(l[3], std::string(34, ' ') + "Chèques.       Espèces.      Virements. .");
  const std::size_t mars = test::Position(l, " MARS        \t\t\t!\t\t!\t\t!");
  ASSERT_LT(mars + 3, l.size());
  // The label is cut to 25 characters, and a shorter one is padded with dots.
  EXPECT_EQ(l[mars + 1], "     Indemnité assurance dégât\t!00100,50\t!\t\t!");
  EXPECT_EQ(l[mars + 2], "     Don......................\t!\t\t!00050,00\t!");
  EXPECT_EQ(l[mars + 3], "           \t\t\t!\t\t!\t\t!");
  EXPECT_TRUE(test::ALaLigne(l, "     Prime....................\t!\t\t!\t\t!-00012,25"));
  // One total for each payment mode, with a negative total keeping its sign.
  EXPECT_EQ(l[l.size() - 3], "   T1:Total   :\t\t\t!000100,50\t!000050,00\t!-000012,25");
  EXPECT_EQ(l.back(), "  Total gains divers année:\t000138,25");
  // Twelve months of a heading and a closing rule, three gains, the heading and the totals.
  EXPECT_EQ(l.size(), 5u + 12 * 2 + 3 + 3);
}

}  // namespace
}  // namespace qjk
