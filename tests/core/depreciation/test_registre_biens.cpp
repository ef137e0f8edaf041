// The register as the asset window and the import change it: removing an asset (and what the
// frame then edits), the practice company's allowance, and importing another journal's register
// without losing ours on a refusal.
#include <gtest/gtest.h>

#include "core/depreciation/registre_biens.h"
#include "tests/support/fixtures.h"
#include "tests/support/journal.h"

namespace qjk {
namespace {

Monnaie M(std::int64_t dixMilliemes) { return Monnaie::depuisDixMilliemes(dixMilliemes); }

TEST(RegistreBiens, EffacerLePremierDeTrois) {
  auto j = test::JournalVide();
  for (const char* n : {"A", "B", "C"}) j->Registre.Biens[NombreBiens(j->Registre)].Nature = n;
  EXPECT_EQ(QuestionEffacerBien("A"), "Effacer A ?");
  EffaceBien(*j, 0);
  EXPECT_EQ(ListeDivers(j->Registre), (std::vector<std::string>{"B", "C"}));
  EXPECT_FALSE(j->Registre.Biens[2].existe());
  EXPECT_EQ(PlaceLibre(j->Registre), 2);
  EXPECT_TRUE(j->Modifs.BiensModifies);

  // The frame editing place 2 now edits place 1; the removed asset itself is no longer edited.
  EXPECT_EQ(PlaceApresEffacement(2, 0), 1);
  EXPECT_EQ(PlaceApresEffacement(0, 0), std::nullopt);
  EXPECT_EQ(PlaceApresEffacement(0, 1), 0);
  EXPECT_EQ(PlaceApresEffacement(-1, 0), -1);
}

TEST(RegistreBiens, DotationSCM) {
  auto j = test::JournalVide();
  ChangeDotationSCM(*j, "800,6");
  EXPECT_EQ(j->Registre.DotationSCM, M(8010000));
  EXPECT_TRUE(j->Modifs.BiensModifies);
  EXPECT_EQ(LitDotationSCM("800.5"), M(8000000));
  EXPECT_EQ(LitDotationSCM("801.5"), M(8020000));
  EXPECT_EQ(LitDotationSCM("rien"), M(0));
  EXPECT_EQ(TexteDotationSCM(M(8000000)), " 800");
  EXPECT_EQ(TexteDotationSCM(M(-200000)), "-20");
}

TEST(RegistreBiens, ImportDUneAutreCompta) {
  test::DossierTemporaire d;
  test::EcritTout(d / "Autre.qjt", test::LitTout(test::Fixture("depreciation/deux-biens.qjt")));
  test::EcritTout(d / "Structure.qjt", test::LitTout(test::Fixture("depreciation/deux-biens.qjt")));
  auto j = test::JournalVide();
  j->Registre.Biens[0].Nature = "Le mien";
  j->Registre.DotationSCM = M(5000000);

  // Refusals change nothing.
  for (const char* nom : {"Structure.qjk", "STRUCTURE1.QJK", "Inconnue.qjk"}) {
    ResultatImportBiens res = ImporteBiens(*j, d / nom);
    EXPECT_FALSE(res.importe);
    EXPECT_TRUE(res.refus);
    EXPECT_EQ(j->Registre.Biens[0].Nature, "Le mien");
    EXPECT_EQ(j->Registre.DotationSCM, M(5000000));
    EXPECT_FALSE(j->Modifs.BiensModifies);
  }
  EXPECT_EQ(*ImporteBiens(*j, d / "Structure.qjk").refus, "Ne pas utiliser 'structure'");
  EXPECT_EQ(*ImporteBiens(*j, d / "Inconnue.qjk").refus,
            "Pas d'amortissements à importer : le fichier Inconnue.qjt est introuvable.");

  ResultatImportBiens res = ImporteBiens(*j, d / "Autre.qjk");
  EXPECT_TRUE(res.importe);
  EXPECT_TRUE(res.avertissements.empty());
  EXPECT_TRUE(j->Modifs.BiensModifies);
  ASSERT_EQ(NombreBiens(j->Registre), 2);
  EXPECT_EQ(j->Registre.Biens[0].Nature, "Voiture, break");
  EXPECT_EQ(j->Registre.DotationSCM, M(0));
  EXPECT_EQ(j->Registre.OptionsCompta, "1011111111");
}

}  // namespace
}  // namespace qjk
