// qjk-cli calculer-bien, biens, amortissements and the asset file of enregistrer: the JSON and
// text contracts, the refusals reported in the JSON, and the exit statuses.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "core/main/carnolets.h"
#include "tests/support/fixtures.h"
#include "tests/support/processus.h"

namespace qjk {
namespace {

using nlohmann::json;
using test::Cli;

TEST(CliCalculerBien, UnClicSurCalculer) {
  // 10000 over 5 years from 20 April, half-month rule: 10000 x 0.2 x 8.5/12 = 1416.67 the first
  // year, 2000 the next four, 583.33 the sixth.
  auto r = Cli({"calculer-bien", "--champ", "0=20/04/2007", "--champ", "1=Echographe", "--champ", "2=10000", "--champ",
                "7=3", "--champ", "7=5"});
  // A successful click exits 0; the JSON carries the twelve boxes, the table rows and a message
  // that stays null.
  ASSERT_EQ(r.code, 0) << r.erreurs;
  const json j = json::parse(r.sortie);
  // Box 7 is given twice on the command line and the later 5 is the one kept. Box 4 echoes the
  // base with a leading blank, and box 8 holds the yearly rate, 100 / 5 = 20.
  EXPECT_EQ(j["champs"], (json{"20/04/2007", "Echographe", "10000", "", " 10000", "", "", "5", "20", "", "", ""}));
  ASSERT_EQ(j["lignes"].size(), 6u);
  // Each row holds its number, the year with a leading blank, depreciation before, this year's and
  // what is left: 10000 - 1416.67 = 8583.33.
  EXPECT_EQ(j["lignes"][0], (json{"1", " 2007", "0.00", "1416.67", "8583.33"}));
  // Sixth year: before = 1416.67 + 4 x 2000 = 9416.67, plus 583.33 reaches the full 10000, so
  // nothing is left.
  EXPECT_EQ(j["lignes"][5], (json{"6", " 2012", "9416.67", "583.33", "0.00"}));
  EXPECT_TRUE(j["message"].is_null());

  // Over 12 months, bought in October: boxes 7 and 8 become 1 and 100; 3/12 then 9/12 of 1200.
  auto e = Cli({"calculer-bien", "--mode", "E", "--champ", "0=05/10/2007", "--champ", "1=Logiciel", "--champ",
                "2=1200", "--champ", "8=a=b"});
  ASSERT_EQ(e.code, 0) << e.erreurs;
  const json je = json::parse(e.sortie);
  // Box 8 was typed as "a=b" yet comes back 100, so mode E's values replace what was typed in
  // boxes 7 and 8.
  EXPECT_EQ(je["champs"][7], "1");
  EXPECT_EQ(je["champs"][8], "100");
  // Bought in October: 3/12 of 1200 = 300 in 2007, the other 900 in 2008, with 900 and then 0
  // left.
  EXPECT_EQ(je["lignes"], (json{{"1", " 2007", "0.00", "300.00", "900.00"}, {"2", " 2008", "300.00", "900.00", "0.00"}}));
}

TEST(CliCalculerBien, RefusDansLeJson) {
  // What the refused click wrote (the base) stays; the text typed after "=" is kept verbatim.
  auto r = Cli({"calculer-bien", "--mode", "D", "--champ", "0=15/03/2007", "--champ", "1=Table = examen", "--champ",
                "2=10000", "--champ", "7=7"});
  // A refused click still exits 0; the refusal is reported only through the JSON's message field.
  ASSERT_EQ(r.code, 0) << r.erreurs;
  const json j = json::parse(r.sortie);
  EXPECT_EQ(j["message"], "Durée : non prévue pas le logiciel");
  // A refusal yields an empty array of rows, not a missing key.
  EXPECT_EQ(j["lignes"], json::array());
  EXPECT_EQ(j["champs"][1], "Table = examen");
  EXPECT_EQ(j["champs"][4], " 10000");

  // Box 9 is a sale date that cannot be read, with --prorata and --special set.
  auto vente = Cli({"calculer-bien", "--champ", "0=01/01/2007", "--champ", "1=x", "--champ", "2=100", "--champ",
                    "7=3", "--champ", "9=en juin", "--champ", "10=50", "--prorata", "--special"});
  ASSERT_EQ(vente.code, 0);
  EXPECT_EQ(json::parse(vente.sortie)["message"], "Date de vente non valide");
  EXPECT_EQ(json::parse(vente.sortie)["champs"][9], "en juin");
}

TEST(CliCalculerBien, MauvaisArguments) {
  for (std::vector<std::string> a : {std::vector<std::string>{"calculer-bien", "--champ", "12=x"},
                                     {"calculer-bien", "--champ", "x"},
                                     {"calculer-bien", "--champ", "-1=x"},
                                     {"calculer-bien", "--mode", "X"}}) {
    auto r = Cli(a);
    // Bad arguments give status 2 and nothing on standard output, unlike refusals, which give
    // status 0 with a JSON answer. The cases are box 12 (past the twelve boxes), no "=", a
    // negative box and an unknown mode.
    EXPECT_EQ(r.code, 2) << a.back();
    EXPECT_TRUE(r.sortie.empty());
    EXPECT_NE(r.erreurs.find("qjk-cli calculer-bien"), std::string::npos) << r.erreurs;
  }
}

class CliBiens : public ::testing::Test {
 protected:
  test::DossierTemporaire d;
  void SetUp() override {
    auto c = std::make_unique<Compta>();
    // CreeCompta gives an empty result on success, hence ASSERT_FALSE.
    ASSERT_FALSE(CreeCompta(*c, d / "Cabinet2008", OptionsCreation{}));
    // The two-asset fixture overwrites the asset file that creation wrote beside the journal.
    test::EcritTout(d / "Cabinet2008.qjt", test::LitTout(test::Fixture("depreciation/deux-biens.qjt")));
  }
};

TEST_F(CliBiens, RegistreEnJson) {
  auto r = Cli({"biens", (d / "Cabinet2008").string()});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  const json j = json::parse(r.sortie);
  // Money comes out as text with four decimals, not as JSON numbers.
  EXPECT_EQ(j["DotationSCM"], "800.0000");
  EXPECT_EQ(j["OptionsCompta"], "1011111111");
  ASSERT_EQ(j["Biens"].size(), 2u);
  const json& voiture = j["Biens"][0];
  EXPECT_EQ(voiture["Nature"], "Voiture, break");
  EXPECT_EQ(voiture["Mode"], "D");
  EXPECT_EQ(voiture["PrixTTC"], "23920.0000");
  EXPECT_EQ(voiture["PourcentageDotation"], 50);
  // The table always has 50 rows, used or not.
  ASSERT_EQ(voiture["Tableau"].size(), 50u);
  // Row 2, 2008: 5833.33 before plus 4958.33 this year is 10791.66, and 20000 - 10791.66 leaves
  // 9208.34.
  EXPECT_EQ(voiture["Tableau"][1], (json{{"No", 2},
                                         {"Annee", 2008},
                                         {"AmortAnterieur", "5833.3300"},
                                         {"Dotation", "4958.3300"},
                                         {"ValeurResiduelle", "9208.3400"},
                                         {"ValeurTravail", "0.0000"},
                                         {"TexteReserve", ""}}));
  const json& echo = j["Biens"][1];
  EXPECT_EQ(echo["Nature"], "Échographe portable");
  EXPECT_EQ(echo["Reserve1"], 3);
  EXPECT_EQ(echo["ProrataJour"], -1);
  EXPECT_EQ(echo["SortiPatrimoine"], -1);
  EXPECT_EQ(echo["DateVente"], "10/07/2009");
  // Every documented field, in file order.
  std::vector<std::string> cles;
  for (auto it = echo.begin(); it != echo.end(); ++it) cles.push_back(it.key());
  EXPECT_EQ(cles.size(), 22u);
}

TEST_F(CliBiens, AmortissementsDeLAnnee) {
  // The year comes from the journal's name. The car counts half of its 4958.33: 2479; the
  // echograph left the patrimony and is not listed.
  auto r = Cli({"amortissements", (d / "Cabinet2008").string()});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  // Pads with blanks up to each column before placing its text. The columns must rise and start at
  // or past the text already placed, since colonne - s.size() is unsigned.
  auto l = [](std::vector<std::pair<std::size_t, std::string>> morceaux) {
    std::string s;
    for (auto& [colonne, texte] : morceaux) {
      s.append(colonne - s.size(), ' ');
      s += texte;
    }
    return s;
  };
  // Only the car appears: 23920 with VAT, 3920 VAT, 20000 without VAT, 5833 before, and 2479 this
  // year. The totals add the SCM's 800: 2479 + 800 = 3279.
  const std::string attendu =
      "\n"
      "             AMORTISSEMENTS DE L'ANNEE :2008\n"
      "\n" +
      l({{1, "No"}, {5, "Nature"}, {28, "Date achat"}, {43, "Prix tt"}, {58, "Tva"}, {70, "Valeur hors"},
         {86, "Taux"}, {100, "Amortis."}, {115, "Amortis."}}) +
      "\n" + "     des immobil." + std::string(11, ' ') + "mise en serv   Tva comprise   déductible  Tva déduct" +
      std::string(6, ' ') + "d'amortis.    antérieurs     de l'année\n" +
      l({{1, "  0"}, {5, "Voiture, break"}, {28, "15/03/2007"}, {43, "23920"}, {58, "3920"}, {70, "20000"},
         {86, "D"}, {100, "5833"}, {115, "2479"}}) +
      "\n\n\n" + l({{28, "Amort SCM:"}, {115, "800"}}) + "\n" +
      l({{28, "TT tableau:"}, {70, "20000"}, {115, "2479"}}) + "\n" + l({{28, "TT tab+SCM:"}, {115, "3279"}}) + "\n";
  EXPECT_EQ(r.sortie, attendu);

  auto annee = Cli({"amortissements", (d / "Cabinet2008").string(), "--annee", "2009"});
  ASSERT_EQ(annee.code, 0);
  EXPECT_NE(annee.sortie.find("AMORTISSEMENTS DE L'ANNEE :2009\n"), std::string::npos);
  // "TT tab+SCM:" is 11 characters at column 28, so 76 blanks bring the total to column 115.
  EXPECT_NE(annee.sortie.find("TT tab+SCM:" + std::string(115 - 28 - 11, ' ') + "2411\n"), std::string::npos)
      << annee.sortie;  // 3222.92 / 2 = 1611, plus 800
}

TEST_F(CliBiens, ErreursEtEnregistrement) {
  auto c = std::make_unique<Compta>();
  ASSERT_FALSE(CreeCompta(*c, d / "Cabinet", OptionsCreation{}));
  // A journal name without a year cannot give the year, so the command exits 1 with only that
  // message.
  auto sansAnnee = Cli({"amortissements", (d / "Cabinet").string()});
  EXPECT_EQ(sansAnnee.code, 1);
  EXPECT_TRUE(sansAnnee.sortie.empty());
  EXPECT_EQ(sansAnnee.erreurs,
            "qjk-cli amortissements : le nom du carnolet ne porte pas d'année : la donner par --annee\n");
  // An explicit year of 0 counts as a bad argument (status 2), not as a refusal.
  EXPECT_EQ(Cli({"amortissements", (d / "Cabinet").string(), "--annee", "0"}).code, 2);
  auto absent = Cli({"biens", (d / "Absent").string()});
  EXPECT_EQ(absent.code, 1);
  EXPECT_TRUE(absent.sortie.empty());

  // Save as writes the asset file too, byte for byte.
  ASSERT_EQ(Cli({"enregistrer", (d / "Cabinet2008").string(), "--vers", (d / "Copie").string()}).code, 0);
  // The copy's .qjt must match the fixture byte for byte.
  EXPECT_EQ(test::LitTout(d / "Copie.qjt"), test::LitTout(test::Fixture("depreciation/deux-biens.qjt")));
}

}  // namespace
}  // namespace qjk
