// qjk-cli lignes, enregistrer and convertir: output, byte-identical save as, errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/main/journal.h"
#include "tests/support/fixtures.h"
#include "tests/support/processus.h"

namespace qjk {
namespace {

namespace fs = std::filesystem;
using test::Cli;

TEST(CliLignes, JsonDesLignesDUnFichierWindows1252) {
  auto r = Cli({"lignes", test::Fixture("lignes/cabinet").string()});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  auto j = nlohmann::json::parse(r.sortie);
  EXPECT_EQ(j["SoldeInitial"], "1520.3500");
  ASSERT_EQ(j["SoldeInitialMedecin"].size(), 10u);
  EXPECT_EQ(j["SoldeInitialMedecin"][0], "-12.2500");
  ASSERT_EQ(j["Lignes"].size(), 12u);
  const auto& janvier = j["Lignes"]["1"];
  ASSERT_EQ(janvier.size(), 2u);
  EXPECT_EQ(janvier[0]["Libelle"], "Loyer, charges été");  // "£" back to a comma, accents in UTF-8
  EXPECT_EQ(janvier[0]["Jour"], 3);
  EXPECT_EQ(janvier[0]["Montant"], "1150.0000");
  EXPECT_EQ(janvier[0]["MontantHT"], "1150.0000");  // absent before VAT: taken from Montant
  EXPECT_EQ(janvier[0]["PourcentPro"], "33.3300");
  EXPECT_EQ(janvier[0]["ModePaiement"], "CB");
  EXPECT_EQ(janvier[0]["PartsManuelles"].size(), 10u);
  EXPECT_EQ(janvier[1]["Libelle"], "Consultation");
  EXPECT_EQ(j["Lignes"]["2"].size(), 0u);
}

TEST(CliEnregistrer, FichiersIdentiquesAuProgramme) {
  test::DossierTemporaire d;
  auto c = std::make_unique<Compta>();
  InitialiseCompta(*c);
  c->NomCompta = (d / "Source").string();
  c->SoldeInitial = Monnaie::depuisEntier(300);
  c->LibellesColonnes[1] = "Achats, fournitures";
  Ecriture e;
  e.Jour = 14;
  e.Mois = 7;
  e.Libelle = "Pharmacie, été";
  e.Montant = e.MontantHT = Monnaie::depuisEntier(42);
  InsereLigne(*c, e);
  ASSERT_FALSE(EnregistreCompta(*c));
  // What the program writes when it opens the journal and saves it under another name.
  auto attendu = std::make_unique<Compta>();
  ASSERT_FALSE(ChargeCompta(*attendu, d / "Source").erreur);
  attendu->NomCompta = (d / "Attendu").string();
  ASSERT_FALSE(EnregistreCompta(*attendu));

  auto r = Cli({"enregistrer", (d / "Source").string(), "--vers", (d / "Copie").string()});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  int fichiers = 0;
  for (const auto& f : fs::directory_iterator(d.chemin())) {
    if (f.path().stem() != "Attendu") continue;
    ++fichiers;
    fs::path copie = d / ("Copie" + f.path().extension().string());
    EXPECT_TRUE(test::LitTout(copie) == test::LitTout(f.path())) << copie;
  }
  EXPECT_GE(fichiers, 3);
}

TEST(CliErreurs, MessagesEtCodesDeSortie) {
  test::DossierTemporaire d;
  struct Cas { std::vector<std::string> args; int code; const char* message; };
  const Cas cas[] = {
      {{"lignes", (d / "absent").string()}, 1, "introuvable"},
      {{"enregistrer", (d / "absent").string(), "--vers", (d / "x").string()}, 1, "Erreur pas de fichier"},
      {{"enregistrer", (d / "absent").string()}, 2, "usage"},
      {{"lignes"}, 2, "usage"},
      {{"convertir", "dollar", "3"}, 2, "usage"},
      {{"inconnue"}, 2, "commande inconnue"},
      {{}, 2, "usage"},
  };
  for (const Cas& c : cas) {
    auto r = Cli(c.args);
    EXPECT_EQ(r.code, c.code) << c.message;
    EXPECT_NE(r.erreurs.find(c.message), std::string::npos) << r.erreurs;
    EXPECT_TRUE(r.sortie.empty());
  }
}

TEST(CliConvertir, DeuxDecimalesEtUnPoint) {
  EXPECT_EQ(Cli({"convertir", "euro", "10"}).sortie, "65.60\n");
  EXPECT_EQ(Cli({"convertir", "franc", "100"}).sortie, "15.24\n");
  EXPECT_EQ(Cli({"convertir", "euro", "n'importe quoi"}).sortie, "0.00\n");
  EXPECT_EQ(Cli({"convertir", "franc", "-6.55957"}).sortie, "-1.00\n");
}

}  // namespace
}  // namespace qjk
