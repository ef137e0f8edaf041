// The asset file as part of a whole journal: opening reads it (and warns about a damaged one),
// saving writes it between the lines and the data file, and a failure there stops the save
// with the later files and flags untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/main/carnolets.h"
#include "core/workspace/fichiers.h"
#include "tests/support/fixtures.h"

namespace qjk {
namespace {

namespace fs = std::filesystem;

TEST(JournalBiens, OuvertEnregistreEtRelu) {
  test::DossierTemporaire d;
  auto c = std::make_unique<Compta>();
  ASSERT_FALSE(CreeCompta(*c, d / "Cabinet2008", OptionsCreation{}));
  const std::string fixture = test::LitTout(test::Fixture("depreciation/deux-biens.qjt"));
  test::EcritTout(d / "Cabinet2008.qjt", fixture);

  auto o = std::make_unique<Compta>();
  RapportOuverture r = OuvreCompta(*o, d / "Cabinet2008");
  ASSERT_FALSE(r.erreur);
  EXPECT_TRUE(r.avertissements.empty());
  ASSERT_EQ(NombreBiens(o->Registre), 2);
  EXPECT_EQ(o->Registre.Biens[1].Nature, "Échographe portable");
  EXPECT_FALSE(o->Modifs.BiensModifies);

  // Saved as read, even when the flag says nothing changed; the previous file becomes the backup.
  o->Registre.Biens[0].Nature = "Voiture";
  o->Modifs.BiensModifies = true;
  ASSERT_FALSE(EnregistreCompta(*o));
  EXPECT_FALSE(o->Modifs.BiensModifies);
  EXPECT_EQ(test::LitTout(d / "Cabinet2008.zjt"), fixture);
  auto relu = std::make_unique<Compta>();
  ASSERT_FALSE(OuvreCompta(*relu, d / "Cabinet2008").erreur);
  EXPECT_EQ(relu->Registre, o->Registre);

  // Save as takes the register along.
  ASSERT_FALSE(EnregistreComptaVers(*o, d / "Copie"));
  EXPECT_EQ(test::LitTout(d / "Copie.qjt"), test::LitTout(d / "Cabinet2008.qjt"));

  // Opening a journal in a slot that held another leaves none of its assets.
  ASSERT_FALSE(CreeCompta(*c, d / "Vide", OptionsCreation{}));
  ASSERT_FALSE(OuvreCompta(*relu, d / "Vide").erreur);
  EXPECT_EQ(NombreBiens(relu->Registre), 0);
  EXPECT_EQ(relu->Registre.OptionsCompta, "1111111111");
}

TEST(JournalBiens, FichierAbimeSignaleALOuverture) {
  test::DossierTemporaire d;
  auto c = std::make_unique<Compta>();
  ASSERT_FALSE(CreeCompta(*c, d / "Abime", OptionsCreation{}));
  const std::string fixture = test::LitTout(test::Fixture("depreciation/deux-biens.qjt"));
  // Cut a little after the second asset's nature.
  test::EcritTout(d / "Abime.qjt", fixture.substr(0, fixture.find("\xC9" "chographe") + 40));
  RapportOuverture r = OuvreCompta(*c, d / "Abime");
  ASSERT_FALSE(r.erreur);
  EXPECT_EQ(r.avertissements,
            std::vector<std::string>{"Le fichier Abime.qjt est incomplet : son dernier bien n'a pas été lu en entier."});
  EXPECT_EQ(NombreBiens(c->Registre), 2);
}

TEST(JournalBiens, UnEchecSurLesBiensArreteLEnregistrementDansLOrdre) {
  test::DossierTemporaire d;
  auto c = std::make_unique<Compta>();
  ASSERT_FALSE(CreeCompta(*c, d / "Bloque", OptionsCreation{}));
  const std::string donnees = test::LitTout(d / "Bloque.qjd");
  // Folders where the asset file and its backup go: the new file cannot take their place.
  fs::remove(d / "Bloque.qjt");
  fs::create_directories(d / "Bloque.qjt" / "x");
  fs::create_directories(d / "Bloque.zjt" / "x");
  c->Modifs = Modifications::Toutes();
  c->Version2035 = 2004;
  const std::optional<std::string> e = EnregistreCompta(*c);
  ASSERT_TRUE(e);
  EXPECT_NE(e->find("Bloque.qjt"), std::string::npos) << *e;
  EXPECT_FALSE(c->Modifs.StructureModifiee);
  EXPECT_FALSE(c->Modifs.LignesModifiees);
  EXPECT_TRUE(c->Modifs.BiensModifies);
  EXPECT_TRUE(c->Modifs.DonneesModifiees);
  EXPECT_TRUE(c->Modifs.AidesModifiees);
  EXPECT_EQ(test::LitTout(d / "Bloque.qjd"), donnees);  // the data file comes after: not written
}

}  // namespace
}  // namespace qjk
