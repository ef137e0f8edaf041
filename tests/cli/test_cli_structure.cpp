// qjk-cli structure and donnees: the JSON of a journal's structure and data files, and the
// message of a journal without structure file.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/workspace/compta.h"
#include "core/main/journal.h"
#include "core/workspace/modeles.h"
#include "tests/support/fixtures.h"

namespace qjk {
namespace {

struct Resultat {
  int statut;
  std::string sortie;
};

Resultat Lance(const std::string& arguments) {
  const std::string commande = std::string(QJK_CLI) + " " + arguments + " 2>&1";
  Resultat r{-1, {}};
  FILE* f = ::popen(commande.c_str(), "r");
  if (!f) return r;
  char tampon[4096];
  for (std::size_t n; (n = std::fread(tampon, 1, sizeof tampon, f)) > 0;) r.sortie.append(tampon, n);
  r.statut = WEXITSTATUS(::pclose(f));
  return r;
}

std::string Guillemets(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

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
  Resultat r = Lance("structure " + Guillemets(d_ / "Compta 2026"));
  ASSERT_EQ(r.statut, 0) << r.sortie;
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
  Resultat r = Lance("donnees " + Guillemets(d_ / "Compta 2026"));
  ASSERT_EQ(r.statut, 0) << r.sortie;
  auto j = nlohmann::json::parse(r.sortie);
  EXPECT_EQ(j["Version2035"], 2004);
  EXPECT_EQ(j["Declaration2035"]["8"]["MontantLigne"], "1234.5000");
  EXPECT_EQ(j["Regularisations"]["95"]["Montant"], "-150.0000");
  EXPECT_TRUE(j["FraisImportes"].empty());
  EXPECT_EQ(j["NotesMois"][1], "Appeler, vite\r\nle comptable");
  EXPECT_EQ(j["NotesMois"].size(), 14u);
}

TEST_F(CliStructure, SansFichierStructure) {
  std::filesystem::remove(d_ / "Compta 2026.qjs");
  for (const char* commande : {"structure ", "donnees "}) {
    Resultat r = Lance(commande + Guillemets(d_ / "Compta 2026"));
    EXPECT_NE(r.statut, 0);
    EXPECT_NE(r.sortie.find("Erreur pas de fichier " + (d_ / "Compta 2026").string() + ".qjs  Vérifier"),
              std::string::npos)
        << r.sortie;
  }
}

}  // namespace
}  // namespace qjk
