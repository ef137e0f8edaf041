// The 2035 fills on a journal: year totals computed whatever CalculAuto says without touching
// the journal's results, and the modified flags that decide whether closing asks to save.
#include <gtest/gtest.h>

#include "core/declaration/journal2035.h"
#include "tests/core/declaration/journal_2035.h"

namespace qjk {
namespace {

using test::Mt;

TEST(Journal2035, TotauxCalculesMemeSansCalculAutomatique) {
  auto c = test::Journal2035();
  c->CalculAuto = false;
  EffaceResultats(c->Resultats);  // stale: as a journal left uncomputed shows them
  Ouvre2035(*c);
  RemplitRecettesEtFrais(*c, {});
  // Line 01 as in the fill tests; L10 = column 3, 1000 - 150; L13 = 40 + 60 imported.
  EXPECT_EQ(c->Declaration2035[1].MontantLigne, Mt("40702"));
  EXPECT_EQ(c->Declaration2035[10].MontantLigne, Mt("850"));
  EXPECT_EQ(c->Declaration2035[13].MontantLigne, Mt("100"));
  EXPECT_FALSE(c->CalculAuto);
  EXPECT_TRUE(c->Resultats.TotauxAnnee[3].estNul());
}

TEST(Journal2035, DrapeauxDeModification) {
  auto c = test::Journal2035();
  EXPECT_TRUE(Ouvre2035(*c));  // version 0 becomes 2004 on an empty table...
  EXPECT_EQ(c->Version2035, 2004);
  EXPECT_TRUE(c->Modifs.aucune());  // ...which the next opening would do again: nothing to save

  ReponsesRecettesEtFrais nonVerifiee;
  nonVerifiee.correspondanceVerifiee = false;
  RemplitRecettesEtFrais(*c, nonVerifiee);
  EXPECT_TRUE(c->Modifs.aucune());

  RemplitRecettesEtFrais(*c, {});  // the default correspondence is set: the structure file keeps it
  EXPECT_EQ(c->Modifs, (Modifications{.StructureModifiee = true, .DonneesModifiees = true}));

  c->Modifs = {};
  RemplitRecettesEtFrais(*c, {});
  EXPECT_EQ(c->Modifs, (Modifications{.DonneesModifiees = true}));

  c->Modifs = {};
  RemplitAmortissements(*c, std::nullopt);
  EXPECT_TRUE(c->Modifs.aucune());
  RemplitGainsDivers(*c);  // no gains: line 06 becomes 0 all the same
  EXPECT_EQ(c->Modifs, (Modifications{.DonneesModifiees = true}));

  c->Modifs = {};
  Efface2035(*c);
  EXPECT_EQ(c->Modifs, (Modifications{.StructureModifiee = true, .DonneesModifiees = true}));
  EXPECT_TRUE(c->Declaration2035[1].MontantLigne.estNul());
  EXPECT_EQ(c->Correspondance2035[22], 0);
}

TEST(Journal2035, GainsDuJournal) {
  auto c = test::Journal2035();
  const auto gains = test::Gains();
  std::copy(gains.begin(), gains.end(), c->GainsDivers.begin());
  c->GainsDivers[200] = {1, "hors de la liste", "C", Mt("5"), 1};
  EXPECT_EQ(Gains2035(*c).size(), 200u);
  Ouvre2035(*c);
  const auto r = RemplitGainsDivers(*c);
  EXPECT_TRUE(r.messages.empty());
  EXPECT_EQ(c->Declaration2035[6].MontantLigne, Mt("150"));  // 100.5 + 50, to the even unit
  EXPECT_EQ(c->Declaration2035[7].MontantLigne, Mt("150"));
}

}  // namespace
}  // namespace qjk
