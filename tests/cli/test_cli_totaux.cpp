// qjk-cli totaux: a group journal stored with automatic computation off is computed anyway,
// with its balance on ticked lines kept.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/fixtures.h"
#include "tests/support/processus.h"

namespace qjk {
namespace {

using nlohmann::json;
using test::Cli;

TEST(CliTotaux, JournalDeGroupe) {
  auto r = Cli({"totaux", test::Fixture("calcul/groupe").string()});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  const json j = json::parse(r.sortie);

  // VAT journal: lines count before tax. January: a 60 % expense to "Loyer", one to an
  // unlabelled column paid in cash, a receipt.
  EXPECT_EQ(j["TotauxMois"]["1"], (json{{"5", "30.0000"}, {"40", "30.0000"}, {"53", "20.0000"}, {"60", "50.0000"},
                                        {"61", "30.0000"}, {"83", "60.0000"}, {"93", "100.0000"}}));
  EXPECT_EQ(j["TotauxMois"]["2"], json::object());
  EXPECT_EQ(j["TotauxMois"].size(), 12u);
  // Kind 40 has no label and 83 neither: no year total.
  const json annee{{"5", "120.0000"}, {"53", "20.0000"}, {"60", "140.0000"}, {"61", "30.0000"}, {"93", "100.0000"}};
  EXPECT_EQ(j["TotauxAnnee"], annee);
  EXPECT_EQ(j["TotauxSemestre"], annee);
  // Cheques are left out of the recap row by the receipt options.
  EXPECT_EQ(j["TotalRecettesMois"]["1"], "0.0000");
  EXPECT_EQ(j["TotalToutesRecettesMois"]["1"], "100.0000");
  EXPECT_EQ(j["TotalToutesRecettesMois"]["12"], "0.0000");

  // Balance on ticked lines only: the receipt and the March expense.
  EXPECT_EQ(j["SoldeLigne"]["1"], (json{"1000.0000", "1100.0000", "1100.0000", "1100.0000"}));
  EXPECT_EQ(j["SoldeLigne"]["2"], (json{"1100.0000"}));
  EXPECT_EQ(j["SoldeLigne"]["3"], (json{"1100.0000", "1010.0000"}));
  EXPECT_EQ(j["SoldeLigne"]["12"], (json{"1010.0000"}));

  // Receipt deposited by Bruno, equal parts, manual parts; March by turnover, Chloé's missing.
  EXPECT_EQ(j["PartLigneMedecin"].size(), 3u);
  EXPECT_EQ(j["PartLigneMedecin"]["1"]["1"], (json{"0.0000", "16.6667", "10.0000"}));
  EXPECT_EQ(j["PartLigneMedecin"]["2"]["1"], (json{"100.0000", "16.6667", "15.0000"}));
  EXPECT_EQ(j["PartLigneMedecin"]["3"]["3"], (json{"0.0300"}));
  EXPECT_EQ(j["PartLigneMedecin"]["1"]["3"], (json{"59.9800"}));
  EXPECT_EQ(j["PartProLigneMedecin"]["1"]["1"], (json{"0.0000", "10.0000", "10.0000"}));
  EXPECT_EQ(j["SoldeLigneMedecin"]["1"]["1"], (json{"100.0000", "100.0000", "83.3333", "83.3333"}));
  EXPECT_EQ(j["SoldeLigneMedecin"]["2"]["3"], (json{"283.3333", "253.3433"}));
  EXPECT_EQ(j["SoldeLigneMedecin"]["3"]["12"], (json{"283.3033"}));
  EXPECT_EQ(j["ChiffreAffairesManquant"], -1);

  EXPECT_EQ(j["TVAMois"]["1"], (json{{"collectee", "20.0000"}, {"deductible", "9.8000"}}));
  EXPECT_EQ(j["TVAMois"]["3"], (json{{"collectee", "0.0000"}, {"deductible", "0.0000"}}));
}

TEST(CliTotaux, Erreurs) {
  auto absent = Cli({"totaux", test::Fixture("calcul/absent").string()});
  EXPECT_NE(absent.code, 0);
  EXPECT_NE(absent.erreurs.find("calcul/absent"), std::string::npos) << absent.erreurs;
  EXPECT_TRUE(absent.sortie.empty());
  EXPECT_EQ(Cli({"totaux"}).code, 2);
}

}  // namespace
}  // namespace qjk
