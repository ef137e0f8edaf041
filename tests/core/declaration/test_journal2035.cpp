// The 2035 fills on a journal: year totals computed whatever CalculAuto says without touching
// the journal's results, and the modified flags that decide whether closing asks to save.
#include <gtest/gtest.h>

#include "core/declaration/journal2035.h"
#include "core/workspace/fichier_biens.h"
#include "tests/core/declaration/journal_2035.h"
#include "tests/support/fixtures.h"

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
  c->Modifs = {};  // the lines as read from the files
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

// The three buttons in turn: the depreciation is that of the year the file name holds. The
// register: a car whose 2008 allowance is 4958.33 at 50 % (2479), the practice company's 800,
// fixed assets 20000 (the ultrasound, sold in 2009, is out of the patrimony).
TEST(Journal2035, ToutRemplirAvecLAnneeDuNom) {
  struct Cas {
    const char* nom;
    int annee;  // the current year
    const char* dotation;
    const char* immobilisations;
  };
  const Cas cas[] = {
      {"/compta/Cabinet2008", 2026, "3279", "20000"},
      {"/compta/2008/Cabinet", 2026, "0", "0"},  // a folder's year does not count
      {"/compta/Cabinet2028", 2026, "0", "0"},   // later than next year
      {"/compta/Cabinet2008", 2007, "3279", "20000"},  // next year is proposed
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.nom);
    auto c = test::Journal2035();
    LitContenuBiens(c->Registre, test::LitTout(test::Fixture("depreciation/deux-biens.qjt")));
    c->NomCompta = x.nom;
    Ouvre2035(*c);
    const auto r = RemplitTout2035(*c, std::chrono::year{x.annee});
    EXPECT_EQ(c->Declaration2035[42].MontantLigne, Mt(x.dotation));
    EXPECT_EQ(c->Declaration2035[50].MontantLigne, Mt(x.immobilisations));
    EXPECT_EQ(c->Declaration2035[1].MontantLigne, Mt("40702"));
    ASSERT_EQ(r.messages.size(), 2u);  // the receipts, then no gains
    EXPECT_EQ(r.messages[1].texte, " Pas de gains divers dans cette compta.");
  }
}

}  // namespace
}  // namespace qjk
