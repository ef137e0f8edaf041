// qjk-cli 2035: the table as the 2035 window opens it, filled as its three buttons do, and the
// printed annex; nothing is ever saved.
//
// Fixtures (tests/fixtures/declaration): Cabinet2008, an empty 2035 (opened in the 2004 layout)
// over a year of lines from the shipped template, gains, a regularisation and an imported
// total, and the register of depreciation/deux-biens.qjt; Ancienne, a table filled in the old
// layout; Autre, a table of an unknown version 7.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "tests/support/fixtures.h"
#include "tests/support/processus.h"

namespace qjk {
namespace {

namespace fs = std::filesystem;

std::string Blancs(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

class Cli2035 : public ::testing::Test {
 protected:
  // The fixture journal copied into a folder of its own, so that any write would show.
  std::string Copie(const std::string& nom) {
    for (const auto& f : fs::directory_iterator(test::Fixture("declaration")))
      if (f.path().stem() == nom) fs::copy_file(f.path(), d_ / f.path().filename().string());
    return (d_ / nom).string();
  }
  std::map<std::string, std::string> Contenu() const {
    std::map<std::string, std::string> m;
    for (const auto& f : fs::directory_iterator(d_.chemin())) m[f.path().filename().string()] = test::LitTout(f.path());
    return m;
  }
  nlohmann::json Json(const std::vector<std::string>& args) {
    const auto avant = Contenu();
    auto r = test::Cli(args);
    EXPECT_EQ(r.code, 0) << r.erreurs;
    EXPECT_EQ(Contenu(), avant) << "rien n'est enregistré";
    return nlohmann::json::parse(r.sortie);
  }
  test::DossierTemporaire d_;
};

// indice, Numero, Titre, MontantDetail, Intitule, MontantLigne, CodeCase
using Ligne = std::tuple<int, const char*, const char*, const char*, const char*, const char*, const char*>;

void Verifie(const nlohmann::json& j, const Ligne& l) {
  const auto& [i, numero, titre, detail, intitule, montant, code] = l;
  SCOPED_TRACE(i);
  const auto& x = j["Lignes"][i - 1];
  EXPECT_EQ(x["indice"], i);
  EXPECT_EQ(x["Numero"], numero);
  EXPECT_EQ(x["Titre"], titre);
  EXPECT_EQ(x["MontantDetail"], detail);
  EXPECT_EQ(x["Intitule"], intitule);
  EXPECT_EQ(x["MontantLigne"], montant);
  EXPECT_EQ(x["CodeCase"], code);
}

TEST_F(Cli2035, TableVideOuverteEnMiseEnPage2004) {
  const auto j = Json({"2035", Copie("Cabinet2008")});
  EXPECT_EQ(j["Version2035"], 2004);
  ASSERT_EQ(j["Lignes"].size(), 50u);
  for (int i = 1; i <= 50; ++i) EXPECT_EQ(j["Lignes"][i - 1]["indice"], i);
  Verifie(j, {1, "01", "RECETTES:", "0.0000", "Recettes encaissées", "0.0000", "AA"});
  Verifie(j, {7, "07", "", "0.0000", "  TOTAL(lignes 4 à 6)", "0.0000", "AG"});
  Verifie(j, {14, "14", "", "0.0000", "CSG déductible", "0.0000", "BV"});
  Verifie(j, {26, "", "Charges sociales facultatives", "0.0000", "Total charges sociales.", "0.0000", "BK"});
  Verifie(j, {43, "", "", "0.0000", "", "0.0000", ""});
  Verifie(j, {50, "", "", "0.0000", "Montant des immobilisations hors Tva déd.", "0.0000", "DA"});
}

TEST_F(Cli2035, RemplirCommeLesTroisBoutons) {
  const auto j = Json({"2035", Copie("Cabinet2008"), "--remplir"});
  EXPECT_EQ(j["Version2035"], 2004);
  // Fees: cheques 1000.40 + transfers 250 + card 120.60 + a regularisation of cash 10 = 1381;
  // the loan, other receipts and the SCM transfer are no fees. Passed on (52): 1000, the whole
  // amount of a line at 50 %.
  // Columns: 3 (500, regularisation -150) -> 10; 5 (40 + 60 imported) -> 13; 27 "CSG déduct"
  // -> 14; 6 -> 15; 22 (300.50, to the even unit 300) and 26 (200) -> 12; car 14 (400 at 50 %)
  // and travel 15 (60) -> details 23 and 24; 57 (700 at 50 %, whole) -> detail 26; 25 -> none.
  // Gains: 100.5 + 50 (the list ends at "0") = 150.5 -> 150.
  // Depreciation of 2008 (from the name): the car, 4958.33 at 50 % = 2479, plus the SCM's 800;
  // fixed assets 20000 (the sold ultrasound counts for nothing).
  // L4 = 381, L7 = 531; L34 = 350 + 500 + 100 + 95 + 800 + 260 + 700 = 2805;
  // L40 = 2805 - 531 = 2274; L47 = 2274 + 3279 = 5553 = L49.
  const std::map<int, const char*> lignes = {
      {1, "1381.0000"},  {3, "1000.0000"},  {4, "381.0000"},  {6, "150.0000"},   {7, "531.0000"},
      {8, "0.0000"},     {10, "350.0000"},  {12, "500.0000"}, {13, "100.0000"},  {14, "95.0000"},
      {15, "800.0000"},  {24, "260.0000"},  {26, "700.0000"}, {34, "2805.0000"}, {35, "0.0000"},
      {40, "2274.0000"}, {42, "3279.0000"}, {47, "5553.0000"}, {48, "0.0000"},   {49, "5553.0000"},
      {50, "20000.0000"}};
  const std::map<int, const char*> details = {{23, "200.0000"}, {24, "60.0000"}, {26, "700.0000"}};
  for (int i = 1; i <= 50; ++i) {
    const auto& x = j["Lignes"][i - 1];
    EXPECT_EQ(x["MontantLigne"], lignes.contains(i) ? lignes.at(i) : "0.0000") << i;
    EXPECT_EQ(x["MontantDetail"], details.contains(i) ? details.at(i) : "0.0000") << i;
  }
}

TEST_F(Cli2035, AncienneMiseEnPageEtAutreVersion) {
  auto j = Json({"2035", Copie("Ancienne")});
  EXPECT_EQ(j["Version2035"], 0);
  Verifie(j, {1, "01", "RECETTES:", "0.0000", "Recettes encaissées", "1000.0000", "AA"});  // stored title replaced
  Verifie(j, {14, "14", "", "0.0000", "Loyers et charges locative", "0.0000", "BF"});
  Verifie(j, {16, "16", "Entretien et réparations", "50.0000", "", "0.0000", ""});
  Verifie(j, {23, "", "Frais vehicule: Moto", "0.0000", "Total transport et dépl.", "0.0000", "BJ"});
  Verifie(j, {43, "41", "", "0.0000", "Provision pour dépréciation immob non amort.", "-150.0000", "CJ"});

  j = Json({"2035", Copie("Autre")});
  EXPECT_EQ(j["Version2035"], 7);
  Verifie(j, {1, "", "titre lu", "0.0000", "intitulé lu", "12.5000", ""});
  Verifie(j, {50, "", "", "3.0000", "", "0.0000", ""});
}

TEST_F(Cli2035, Annexe) {
  const std::string ancienne = Copie("Ancienne");
  auto avant = Contenu();
  auto r = test::Cli({"2035", ancienne, "--annexe"});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  EXPECT_EQ(Contenu(), avant);
  std::vector<std::string> l;
  for (std::size_t debut = 0, fin; (fin = r.sortie.find('\n', debut)) != std::string::npos; debut = fin + 1)
    l.push_back(r.sortie.substr(debut, fin - debut));
  ASSERT_EQ(l.size(), 64u);
  EXPECT_EQ(l[0], "");
  EXPECT_EQ(l[1], Blancs(24) + "ANNEXE A LA 2035");
  EXPECT_EQ(l[2], "");
  EXPECT_EQ(l[3], "");  // row 0
  // Number, two blanks; heading at 6 on 35 characters; detail at 48; label at 58 on 35; box at
  // 100; amount at 105, in the currency text form.
  EXPECT_EQ(l[3 + 1], "01" + Blancs(4) + "RECETTES:" + Blancs(26 + 7 + 10) + "Recettes encaissées" + Blancs(16 + 7) +
                          "AA" + Blancs(3) + "1000");
  EXPECT_EQ(l[3 + 17], "16" + Blancs(4) + "Entretien et réparations" + Blancs(11 + 7) + "50");
  EXPECT_EQ(l[3 + 46], "41" + Blancs(56) + "Provision pour dépréciation immob n" + Blancs(7) + "CJ" + Blancs(3) + "-150");

  // Another version: every row blank.
  const std::string autre = Copie("Autre");
  avant = Contenu();
  r = test::Cli({"2035", autre, "--annexe"});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  EXPECT_EQ(Contenu(), avant);
  EXPECT_EQ(r.sortie, "\n" + Blancs(24) + "ANNEXE A LA 2035\n\n" + std::string(61, '\n'));
}

TEST_F(Cli2035, JournalIntrouvable) {
  auto r = test::Cli({"2035", (d_ / "Absent").string()});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.sortie, "");
  EXPECT_NE(r.erreurs.find("qjk-cli 2035 : "), std::string::npos);
  EXPECT_TRUE(fs::is_empty(d_.chemin()));
}

}  // namespace
}  // namespace qjk
