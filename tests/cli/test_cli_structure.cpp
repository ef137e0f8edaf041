// qjk-cli structure and donnees: the JSON of a journal's structure and data files; and the one
// way every command reads a journal (a missing structure file, a damaged lines file).
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "core/workspace/compta.h"
#include "core/main/journal.h"
#include "core/workspace/modeles.h"
#include "tests/support/fixtures.h"
#include "tests/support/processus.h"

namespace qjk {
namespace {

class CliStructure : public ::testing::Test {
 protected:
  void SetUp() override {
    auto c = std::make_unique<Compta>();
    InitialiseCompta(*c);
    ChargeModele(*c, Modele::Professionnel);
    c->NomCompta = (d_ / "Compta 2026").string();
    c->NomsMedecins[1] = "Dr Martin";
    c->ChiffreAffaires[0][1] = Monnaie::depuisDixMilliemes(11500000);
    c->Version2035 = 2004;
    c->Declaration2035[8].Intitule = "Achats";
    c->Declaration2035[8].MontantLigne = Monnaie::depuisDixMilliemes(12345000);
    c->Regularisations[95].Montant = Monnaie::depuisEntier(-150);
    c->NotesMois[1] = "Appeler, vite\r\nle comptable";
    ASSERT_FALSE(EnregistreCompta(*c));
  }
  test::DossierTemporaire d_;
};

TEST_F(CliStructure, Structure) {
  auto r = test::Cli({"structure", (d_ / "Compta 2026").string()});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  auto j = nlohmann::json::parse(r.sortie);
  EXPECT_EQ(j["LibellesColonnes"]["2"], "FP salair");
  EXPECT_FALSE(j["LibellesColonnes"].contains("0"));
  EXPECT_EQ(j["Presentations"].size(), 5u);
  EXPECT_EQ(j["Presentations"][4].size(), 100u);
  EXPECT_EQ(j["Correspondance2035"][12], 21);
  EXPECT_EQ(j["NomsMedecins"][0], "Dr Martin");
  EXPECT_EQ(j["ChiffreAffaires"][0][0], "1150.0000");
  EXPECT_EQ(j["RepartitionColonne"].size(), 101u);
  EXPECT_EQ(j["CalculAuto"], -1);
  EXPECT_EQ(j["OptionsRecettes"], "0000000000");
  EXPECT_EQ(j["StructureModifiee"], 0);
  EXPECT_EQ(j["ListeDestinations"][4], "Cpt: 1    Achats");
  EXPECT_EQ(j["ListeRecettes"][6], "Carte bancair");
  EXPECT_EQ(j["ListeOrigines"][1], "Cpt pro");
}

TEST_F(CliStructure, Donnees) {
  auto r = test::Cli({"donnees", (d_ / "Compta 2026").string()});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  auto j = nlohmann::json::parse(r.sortie);
  EXPECT_EQ(j["Version2035"], 2004);
  EXPECT_EQ(j["Declaration2035"]["8"]["MontantLigne"], "1234.5000");
  EXPECT_EQ(j["Regularisations"]["95"]["Montant"], "-150.0000");
  EXPECT_TRUE(j["FraisImportes"].empty());
  EXPECT_EQ(j["NotesMois"][1], "Appeler, vite\r\nle comptable");
  EXPECT_EQ(j["NotesMois"].size(), 14u);

  // A note keeps the control characters of its file: escaped, never raw in the JSON.
  std::string octets = test::LitTout(d_ / "Compta 2026.qjd");
  const std::string note = "Appeler\xA3 vite#|le comptable";
  ASSERT_NE(octets.find(note), std::string::npos);
  octets.replace(octets.find(note), note.size(), "\x0b\x01\"\\/\xE9#|fin");
  test::EcritTout(d_ / "Compta 2026.qjd", octets);
  r = test::Cli({"donnees", (d_ / "Compta 2026").string()});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  EXPECT_NE(r.sortie.find(R"("\u000b\u0001\"\\/é\r\nfin")"), std::string::npos) << r.sortie;
  EXPECT_EQ(nlohmann::json::parse(r.sortie)["NotesMois"][1], "\x0b\x01\"\\/é\r\nfin");
}

// Every command on a journal reads it the same way: a missing structure file stops it (status 1,
// nothing printed), a damaged lines file is reported and the command goes on.
TEST_F(CliStructure, MemeLectureDansChaqueCommande) {
  const std::string j = (d_ / "Compta 2026").string();
  const std::vector<std::vector<std::string>> commandes = {
      {"structure", j}, {"donnees", j}, {"totaux", j}, {"grille", j, "--totaux"},
      {"enregistrer", j, "--vers", (d_ / "Copie").string()}};

  const std::string lignes = test::LitTout(d_ / "Compta 2026.qjk");
  test::EcritTout(d_ / "Compta 2026.qjk", lignes.substr(0, lignes.size() / 2));
  for (const auto& args : commandes) {
    auto r = test::Cli(args);
    EXPECT_EQ(r.code, 0) << args[0] << r.erreurs;
    EXPECT_EQ(r.erreurs, "qjk-cli " + args[0] +
                             " : Le fichier Compta 2026.qjk est incomplet : sa dernière écriture n'a pas été lue.\n");
    EXPECT_EQ(r.sortie.empty(), args[0] == "enregistrer") << args[0];
  }
  EXPECT_TRUE(std::filesystem::exists(d_ / "Copie.qjs"));

  std::filesystem::remove(d_ / "Compta 2026.qjs");
  for (const auto& args : commandes) {
    auto r = test::Cli(args);
    EXPECT_EQ(r.code, 1) << args[0];
    EXPECT_EQ(r.erreurs, "qjk-cli " + args[0] + " : Erreur pas de fichier " + j + ".qjs  Vérifier que 'Compta 2026.qjs'" +
                             " est bien dans le répertoire '" + d_.chemin().string() + "'\n");
    EXPECT_TRUE(r.sortie.empty()) << args[0];
  }
  // The lines alone can still be read.
  EXPECT_EQ(test::Cli({"lignes", j}).code, 0);
}

}  // namespace
}  // namespace qjk
