// qjk-cli creer and exemple: the journal made as "&Nouveau" makes it, and the refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "tests/support/fixtures.h"
#include "tests/support/processus.h"

namespace qjk {
namespace {

using test::Cli;

// Each option set is checked through the journal's structure read back as JSON. With no option the
// journal is professional, with Groupe 0 and no VAT. --groupe and --tva give Groupe -1 and set
// GereTVA and TVACreation to 1. With --personnel, column 2 is not labelled "FP salair".
TEST(CliCreer, TroisReponsesEnOptions) {
  test::DossierTemporaire d;
  struct Cas { std::vector<std::string> options; bool pro; int groupe, tva; };
  const Cas cas[] = {{{}, true, 0, 0}, {{"--groupe", "--tva"}, true, -1, 1}, {{"--personnel"}, false, 0, 0}};
  int n = 0;
  for (const Cas& c : cas) {
    // The names contain a space, which creer accepts.
    const std::string nom = "Carnolet " + std::to_string(++n);
    std::vector<std::string> args = {"creer", d.chemin().string(), nom};
    args.insert(args.end(), c.options.begin(), c.options.end());
    auto r = Cli(args);
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_EQ(r.sortie, (d / nom).string() + "\n");
    auto s = Cli({"structure", (d / nom).string()});
    ASSERT_EQ(s.code, 0) << s.erreurs;
    auto j = nlohmann::json::parse(s.sortie);
    EXPECT_EQ(j["Groupe"], c.groupe) << nom;
    EXPECT_EQ(j["GereTVA"], c.tva) << nom;
    EXPECT_EQ(j["TVACreation"], c.tva) << nom;
    // value("2", "") yields an empty string when the label is missing, which counts as a personal
    // journal.
    EXPECT_EQ(j["LibellesColonnes"].value("2", "") == "FP salair", c.pro) << nom;
  }
}

// An existing name, the name "structure", and names holding "../" or "/" are each refused with
// code 1 and a message.
TEST(CliCreer, Refus) {
  test::DossierTemporaire d;
  ASSERT_EQ(Cli({"creer", d.chemin().string(), "Cabinet"}).code, 0);
  struct Cas { std::string nom; const char* message; };
  const Cas cas[] = {{"Cabinet", "existe déjà"}, {"structure", "'structure'"}, {"../Cabinet2", "Nom non valide"},
                     {"a/b", "Nom non valide"}};
  for (const Cas& c : cas) {
    auto r = Cli({"creer", d.chemin().string(), c.nom});
    EXPECT_EQ(r.code, 1) << c.nom;
    EXPECT_NE(r.erreurs.find(c.message), std::string::npos) << r.erreurs;
  }
  // The "../Cabinet2" case must leave no file in the parent folder.
  EXPECT_FALSE(std::filesystem::exists(d.chemin().parent_path() / "Cabinet2.qjs"));
}

// exemple writes a journal named Exemple plus the year, with more than ten January lines. A second
// run for the same year is refused with code 1.
TEST(CliExemple, CarnoletDeLAnneeDemandee) {
  test::DossierTemporaire d;
  auto r = Cli({"exemple", d.chemin().string(), "--annee", "2031"});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  EXPECT_EQ(r.sortie, (d / "Exemple2031").string() + "\n");
  auto l = Cli({"lignes", (d / "Exemple2031").string()});
  ASSERT_EQ(l.code, 0);
  EXPECT_GT(nlohmann::json::parse(l.sortie)["Lignes"]["1"].size(), 10u);
  EXPECT_EQ(Cli({"exemple", d.chemin().string(), "--annee", "2031"}).code, 1);
}

}  // namespace
}  // namespace qjk
