// Asset file: byte-exact round trip of a file in the forms older versions wrote, what the reader
// keeps from damaged files (cut short, no nature, values out of range, more than 100 assets), and
// saving with its backup.
#include <gtest/gtest.h>

#include <memory>

#include "core/workspace/fichier_biens.h"
#include "core/workspace/fichiers.h"
#include "tests/support/fixtures.h"

namespace qjk {
namespace {

Monnaie M(std::int64_t dixMilliemes) { return Monnaie::depuisDixMilliemes(dixMilliemes); }

std::unique_ptr<RegistreBiens> Registre() { return std::make_unique<RegistreBiens>(); }

// An asset in the file's forms, written by hand: nature, then zeros everywhere, first row set.
std::string BienTexte(std::string_view nature, int duree = 5) {
  std::string s = " 0\r\n01/01/2007\r\n" + std::string(nature) + "\r\n";
  for (int k = 0; k < 4; ++k) s += " 1000\r\n";
  s += " 100\r\n " + std::to_string(duree) + "\r\nL\r\n 20\r\n\r\n 0\r\n 0\r\n";
  s += " 0 \r\n 0 \r\n\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
  s += " 1\r\n 2007\r\n 0\r\n 200\r\n 800\r\n 0 \r\n\r\n";
  for (int k = 1; k < 50; ++k) s += " 0\r\n 0\r\n 0\r\n 0\r\n 0\r\n 0 \r\n\r\n";
  return s;
}
const std::string EnTete = " 0 \r\n1111111111\r\n\r\n\r\n\r\n";

TEST(FichierBiens, RelectureOctetPourOctet) {
  const std::string octets = test::LitTout(test::Fixture("depreciation/deux-biens.qjt"));
  auto r = Registre();
  RapportBiens rapport = LitContenuBiens(*r, octets);
  EXPECT_TRUE(AvertissementsBiens(rapport, "deux-biens.qjt").empty());
  EXPECT_EQ(ContenuBiens(*r), octets);

  // What the fixture holds, field by field.
  EXPECT_EQ(r->DotationSCM, M(8000000));
  EXPECT_EQ(r->OptionsCompta, "1011111111");
  ASSERT_EQ(NombreBiens(*r), 2);
  const Bien& voiture = r->Biens[0];
  EXPECT_EQ(voiture.Nature, "Voiture, break");  // "£" on disk
  EXPECT_EQ(voiture.Mode, "D");
  EXPECT_EQ(voiture.PrixTTC, M(239200000));
  EXPECT_EQ(voiture.PourcentageDotation, 50);
  EXPECT_EQ(voiture.Tableau[4].No, 5);
  EXPECT_EQ(voiture.Tableau[4].Annee, 2011);
  EXPECT_EQ(voiture.Tableau[2].AmortAnterieur, M(107916600));
  EXPECT_EQ(voiture.Tableau[5].No, 0);
  const Bien& echo = r->Biens[1];
  EXPECT_EQ(echo.Nature, "Échographe portable");
  EXPECT_EQ(echo.Reserve1, 3);
  EXPECT_EQ(echo.Taux, M(333300));
  EXPECT_EQ(echo.DateVente, "10/07/2009");
  EXPECT_EQ(echo.MontantVente, M(15005000));
  EXPECT_EQ(echo.PlusMoinsValue, M(-2500000));
  EXPECT_EQ(echo.ProrataJour, -1);
  EXPECT_EQ(echo.SortiPatrimoine, -1);
  EXPECT_EQ(echo.Tableau[2].Dotation, M(4999500));
}

TEST(FichierBiens, EcrituresDeTextesEtDeNombres) {
  auto r = Registre();
  Bien& b = r->Biens[0];
  b.Nature = "Loyer, charges";
  b.DateAchat = "";  // an asset without a date is still written
  b.Mode = "L";
  b.TvaRecuperable = M(-123456);
  b.AcquisPeriodeSpeciale = -1;
  r->DotationSCM = M(-10000);
  const std::string s = ContenuBiens(*r);
  EXPECT_EQ(s.substr(0, EnTete.size()), "-1 \r\n1111111111\r\n\r\n\r\n\r\n");
  const std::string debut = " 0\r\n\r\nLoyer\xA3 charges\r\n 0\r\n-12.3456\r\n 0\r\n 0\r\n 0\r\n 0\r\nL\r\n";
  EXPECT_EQ(s.substr(EnTete.size(), debut.size()), debut);
  auto relu = Registre();
  LitContenuBiens(*relu, s);
  EXPECT_EQ(*relu, *r);
}

TEST(FichierBiens, FichierCoupeGardeCeQuiEstLu) {
  const std::string complet = EnTete + BienTexte("Fauteuil") + BienTexte("Bureau");
  // Cut inside the second asset, after its price: it keeps its nature and price.
  const std::string coupe = complet.substr(0, complet.find("Bureau") + 6 + 2 + 7 + 7);
  auto r = Registre();
  RapportBiens rapport = LitContenuBiens(*r, coupe);
  EXPECT_TRUE(rapport.tronque);
  ASSERT_EQ(NombreBiens(*r), 2);
  EXPECT_EQ(r->Biens[1].Nature, "Bureau");
  EXPECT_EQ(r->Biens[1].PrixTTC, M(10000000));
  EXPECT_EQ(r->Biens[1].BaseAmortissable, M(0));
  EXPECT_EQ(AvertissementsBiens(rapport, "x.qjt"),
            std::vector<std::string>{"Le fichier x.qjt est incomplet : son dernier bien n'a pas été lu en entier."});

  // Cut before its nature: no asset, and the options still get their default.
  auto r2 = Registre();
  EXPECT_TRUE(LitContenuBiens(*r2, EnTete.substr(0, 5) + "\r\n").tronque);
  EXPECT_EQ(NombreBiens(*r2), 0);
  EXPECT_EQ(r2->OptionsCompta, "1111111111");
  auto r3 = Registre();
  EXPECT_TRUE(LitContenuBiens(*r3, EnTete + " 0\r\n01/01/2007\r\n").tronque);
  EXPECT_EQ(NombreBiens(*r3), 0);
}

TEST(FichierBiens, BienSansNatureEcarteLesSuivantsGardes) {
  auto r = Registre();
  RapportBiens rapport = LitContenuBiens(*r, EnTete + BienTexte("Fauteuil") + BienTexte("   ") + BienTexte("Bureau"));
  EXPECT_EQ(rapport.biensSansNature, 1);
  ASSERT_EQ(NombreBiens(*r), 2);
  EXPECT_EQ(r->Biens[1].Nature, "Bureau");
}

TEST(FichierBiens, ValeursHorsLimitesLuesCommeZero) {
  std::string s = EnTete + BienTexte("Fauteuil", 70000);
  // An amount beyond the money range, and a text where a number belongs.
  s.replace(s.find(" 1000"), 5, " 99999999999999999999");
  s.replace(s.find("\r\n 20\r\n") + 2, 3, "vingt");
  auto r = Registre();
  RapportBiens rapport = LitContenuBiens(*r, s);
  EXPECT_EQ(rapport.valeursCorrigees, 3);
  EXPECT_EQ(r->Biens[0].Duree, 0);
  EXPECT_EQ(r->Biens[0].PrixTTC, M(0));
  EXPECT_EQ(r->Biens[0].Taux, M(0));
  EXPECT_EQ(r->Biens[0].TvaRecuperable, M(10000000));
}

TEST(FichierBiens, AuDelaDeCentBiensGardesTelsQuels) {
  std::string s = EnTete;
  for (int i = 0; i < 102; ++i) s += BienTexte("Bien " + std::to_string(i));
  s += " 0\r\nincomplet";  // and a cut one, without its line end
  auto r = Registre();
  RapportBiens rapport = LitContenuBiens(*r, s);
  EXPECT_EQ(NombreBiens(*r), 100);
  EXPECT_EQ(r->Biens[99].Nature, "Bien 99");
  EXPECT_EQ(rapport.biensEnSurplus, 3);
  EXPECT_TRUE(rapport.tronque);
  EXPECT_EQ(ContenuBiens(*r), s);
  EXPECT_EQ(AvertissementsBiens(rapport, "x.qjt")[1],
            "Le fichier x.qjt contient 3 bien(s) au-delà des 100 que gère la liste : ils ne sont pas affichés mais "
            "restent dans le fichier.");
}

TEST(FichierBiens, OptionsVidesOuFichierAbsent) {
  auto r = Registre();
  LitContenuBiens(*r, " 0 \r\n  \r\n\r\n\r\n\r\n");
  EXPECT_EQ(r->OptionsCompta, "1111111111");

  test::DossierTemporaire d;
  r->Biens[0].Nature = "Gardé";
  r->OptionsCompta = "";
  RapportBiens rapport = LireBiens(*r, d / "Absent");
  EXPECT_TRUE(rapport.absent);
  EXPECT_EQ(r->Biens[0].Nature, "Gardé");
  EXPECT_EQ(r->OptionsCompta, "1111111111");
}

TEST(FichierBiens, EnregistrementEtSauvegarde) {
  test::DossierTemporaire d;
  auto r = Registre();
  r->Biens[0].Nature = "Premier";
  ASSERT_FALSE(EcrireBiens(*r, d / "Compta2007"));
  EXPECT_FALSE(std::filesystem::exists(d / "Compta2007.zjt"));  // nothing to back up yet
  const std::string premier = test::LitTout(d / "Compta2007.qjt");
  r->Biens[1].Nature = "Second";
  ASSERT_FALSE(EcrireBiens(*r, d / "Compta2007"));
  EXPECT_EQ(test::LitTout(d / "Compta2007.zjt"), premier);
  auto relu = Registre();
  EXPECT_TRUE(LireBiens(*relu, d / "Compta2007").lu());
  EXPECT_EQ(*relu, *r);
}

}  // namespace
}  // namespace qjk
