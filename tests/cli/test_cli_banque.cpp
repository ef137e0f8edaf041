// qjk-cli banque: a statement's header and lines in JSON, the amount as the bank window shows
// it; the date-order answer of ambiguous QIF files; unreadable files refused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/fixtures.h"
#include "tests/support/processus.h"

namespace qjk {
namespace {

using nlohmann::json;
using test::Cli;

// Every fixture here lives under the bank folder.
std::string Fixture(const char* nom) { return test::Fixture(std::string("bank/") + nom).string(); }

TEST(CliBanque, OfxEnJson) {
  const auto r = Cli({"banque", Fixture("sgml-crlf-cp1252.ofx")});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  EXPECT_TRUE(r.erreurs.empty()) << r.erreurs;
  const json j = json::parse(r.sortie);
  // Header fields are all strings, with the balance keeping two decimals.
  EXPECT_EQ(j["entete"], (json{{"Date", "30/11/2007"},
                               {"Banque", "30004"},
                               {"Agence", "01234"},
                               {"Compte", "00012345678"},
                               {"Solde", "3204.50"}}));
  ASSERT_EQ(j["lignes"].size(), 3u);
  // Debit of 45.50: the window shows a minus and the S-form of 45.5.
  EXPECT_EQ(j["lignes"][0], (json{{"jour", 5},
                                  {"mois", 11},
                                  {"annee", 2007},
                                  {"libelle", " Pharmacie Hôtel-Dieu"},
                                  {"montant", "- 45.5"},
                                  {"credit", false}}));
  // A credit keeps the text of the file; the key order is the documented one.
  EXPECT_EQ(j["lignes"][1]["montant"], "1250.00");
  EXPECT_EQ(j["lignes"][1]["credit"], true);
  // Parsing loses key order, so the raw output is searched: keys in the order libelle, montant,
  // credit, six blanks of indent, and the cp1252 accents and euro sign come out as in this
  // literal.
  EXPECT_NE(r.sortie.find("\"libelle\": \" REMISE CHEQUES Honoraires réglés €\",\n      \"montant\": \"1250.00\",\n"
                          "      \"credit\": true\n"),
            std::string::npos)
      << r.sortie;
}

TEST(CliBanque, OrdreDesDatesQifAmbigues) {
  struct Cas {
    std::vector<std::string> options;
    int jour, mois;
  };
  // 03/04/08: the 3rd of April read day first (the default), the 4th of March month first.
  const Cas cas[] = {{{}, 3, 4}, {{"--date-francaise"}, 3, 4}, {{"--date-americaine"}, 4, 3}};
  for (const Cas& x : cas) {
    std::vector<std::string> args = {"banque", Fixture("dates-ambigues-sans-fin.qif")};
    args.insert(args.end(), x.options.begin(), x.options.end());
    const auto r = Cli(args);
    ASSERT_EQ(r.code, 0) << r.erreurs;
    const json j = json::parse(r.sortie);
    ASSERT_EQ(j["lignes"].size(), 2u);
    EXPECT_EQ(j["lignes"][0]["jour"], x.jour);
    EXPECT_EQ(j["lignes"][0]["mois"], x.mois);
    // The year stays as written in the file, two digits, 8.
    EXPECT_EQ(j["lignes"][0]["annee"], 8);
    // A QIF file gives no statement date.
    EXPECT_EQ(j["entete"]["Date"], "");
  }
  // The two date options exclude each other: status 2.
  EXPECT_EQ(Cli({"banque", Fixture("dates-ambigues-sans-fin.qif"), "--date-francaise", "--date-americaine"}).code, 2);
}

TEST(CliBanque, FichiersRefuses) {
  test::DossierTemporaire dossier;
  // The fifth line, D32/01/07, holds a day that cannot exist.
  test::EcritTout(dossier / "releve.qif", "!Type:Bank\r\nD05/11/07\r\nT-1\r\n^\r\nD32/01/07\r\n^\r\n");
  test::EcritTout(dossier / "releve.tsv", "D05/11/07\nT-1\n^\n");
  struct Cas {
    std::string fichier;
    std::string message;
  };
  const Cas cas[] = {
      {(dossier / "releve.qif").string(), "qjk-cli banque : Erreur dans le format du fichier!!\n"},
      {(dossier / "absent.ofx").string(), "qjk-cli banque : Erreur dans le format du fichier!!\n"},
      {(dossier / "releve.tsv").string(), "fichier non lu"},
  };
  for (const Cas& x : cas) {
    const auto r = Cli({"banque", x.fichier});
    EXPECT_EQ(r.code, 1) << x.fichier;
    EXPECT_TRUE(r.sortie.empty()) << r.sortie;
    EXPECT_NE(r.erreurs.find(x.message), std::string::npos) << r.erreurs;
  }
  // Where the reading failed is said on the next line.
  const auto r = Cli({"banque", (dossier / "releve.qif").string()});
  EXPECT_NE(r.erreurs.find("ligne 5 : date illisible : D32/01/07"), std::string::npos) << r.erreurs;
  // No file at all is a bad argument, status 2.
  EXPECT_EQ(Cli({"banque"}).code, 2);
}

TEST(CliBanque, LigneCsvIllisibleSignaleeEtLignesPrecedentesGardees) {
  test::DossierTemporaire dossier;
  test::EcritTout(dossier / "releve.csv",
                  "Num Compte : 00012345678;Code de l'agence : 01234;x;Date : 30/11/2007\r\n"
                  "Date;Op;Libelle;Debit;Credit\r\n"
                  "02/11/2007;1;A;-1,00;\r\n"
                  "total;;;;\r\n");
  const auto r = Cli({"banque", (dossier / "releve.csv").string()});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  const json j = json::parse(r.sortie);
  // Of the account "00012345678", only the last seven characters come back.
  EXPECT_EQ(j["entete"]["Compte"], "2345678");
  ASSERT_EQ(j["lignes"].size(), 1u);
  // "-1,00" shows as "- 1", the window's debit form.
  EXPECT_EQ(j["lignes"][0]["montant"], "- 1");
  // The unreadable "total" line is reported on standard error, yet the exit stays 0 and the line
  // before it is kept.
  EXPECT_NE(r.erreurs.find("ligne 4"), std::string::npos) << r.erreurs;
}

}  // namespace
}  // namespace qjk
