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

// The fixture is stored in Windows-1252. Amounts come out as strings with four decimals, and
// Lignes has one key per month, "1" to "12", with February empty.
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

// The whole text, as scripts reading it have always received it: two spaces of indent, fields
// in file order, stored flags as numbers.
TEST(CliLignes, TexteExact) {
  // Builds a single-entry journal in memory, writes it with EcritLignes and compares the whole
  // standard output against the expected text.
  test::DossierTemporaire d;
  auto c = std::make_unique<Compta>();
  InitialiseCompta(*c);
  c->SoldeInitial = Monnaie::depuisEntier(100);
  Ecriture e;
  e.Jour = 5;
  e.Mois = 2;
  e.Libelle = "Café, thé";
  // The unit is ten-thousandths: 125000 / 10000 = 12.5, printed as "12.5000".
  e.Montant = e.MontantHT = Monnaie::depuisDixMilliemes(125000);
  e.NoJustificatif = 7;
  e.PourcentPro = Monnaie::depuisEntier(100);
  e.Origine = 60;
  e.Destination = 3;
  e.Coche = true;
  e.ModePaiement = "CB";
  InsereLigne(*c, e);
  // EcritLignes returns an error value; an empty one means the file was written.
  ASSERT_FALSE(EcritLignes(*c, d / "Seul"));

  // Ten "0.0000" entries joined by ",\n", each led by a '%' that retrait replaces with n spaces.
  // That is 4 for SoldeInitialMedecin at the top level and 10 for PartsManuelles inside an entry.
  std::string zeros;
  for (int a = 0; a < 10; ++a) zeros += std::string(a ? ",\n" : "") + "%\"0.0000\"";
  auto retrait = [&zeros](int n) {
    std::string z = zeros;
    for (std::size_t i; (i = z.find('%')) != std::string::npos;) z.replace(i, 1, std::string(n, ' '));
    return z;
  };
  std::string attendu = "{\n  \"SoldeInitial\": \"100.0000\",\n  \"SoldeInitialMedecin\": [\n" + retrait(4) +
                        "\n  ],\n  \"Lignes\": {\n    \"1\": [],\n    \"2\": [\n      {\n"
                        "        \"Jour\": 5,\n"
                        "        \"Mois\": 2,\n"
                        "        \"Libelle\": \"Café, thé\",\n"
                        "        \"Montant\": \"12.5000\",\n"
                        "        \"MontantHT\": \"12.5000\",\n"
                        "        \"NoJustificatif\": 7,\n"
                        "        \"PourcentPro\": \"100.0000\",\n"
                        "        \"Origine\": 60,\n"
                        "        \"Destination\": 3,\n"
                        "        \"Reserve1\": 0,\n"
                        "        \"TypeRecette\": 0,\n"
                        "        \"Coche\": 1,\n"
                        "        \"Reserve2\": 0,\n"
                        "        \"ModePaiement\": \"CB\",\n"
                        "        \"Medecin\": 0,\n"
                        "        \"ModeRepartition\": 0,\n"
                        "        \"PartsManuelles\": [\n" +
                        retrait(10) +
                        "\n        ],\n"
                        "        \"Reserve3\": \"\",\n"
                        "        \"TauxTVA\": 0,\n"
                        "        \"Reserve4\": 0\n"
                        "      }\n    ],\n";
  // Months 3 to 12 are empty arrays, and only the last has no trailing comma; month 1 is written
  // empty above.
  for (int m = 3; m <= 12; ++m) attendu += "    \"" + std::to_string(m) + "\": []" + (m < 12 ? ",\n" : "\n");
  attendu += "  }\n}\n";

  auto r = Cli({"lignes", (d / "Seul").string()});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  EXPECT_EQ(r.sortie, attendu);
  EXPECT_EQ(r.erreurs, "");
}

// The reference files come from loading Source and saving it as Attendu. enregistrer must then
// produce Copie files, each byte-identical to the Attendu file with the same extension.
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
  // Files are paired by stem and extension; at least three Attendu files must be found.
  for (const auto& f : fs::directory_iterator(d.chemin())) {
    if (f.path().stem() != "Attendu") continue;
    ++fichiers;
    fs::path copie = d / ("Copie" + f.path().extension().string());
    EXPECT_TRUE(test::LitTout(copie) == test::LitTout(f.path())) << copie;
  }
  EXPECT_GE(fichiers, 3);
}

// A missing journal is a failure (code 1). Parser refusals are code 2, with a French reason and
// the command's usage. Standard output is empty in every case.
TEST(CliErreurs, MessagesEtCodesDeSortie) {
  test::DossierTemporaire d;
  struct Cas { std::vector<std::string> args; int code; const char* message; };
  // What the parser refuses comes with a French reason, then the usage of the command.
  const Cas cas[] = {
      {{"lignes", (d / "absent").string()}, 1, "introuvable"},
      {{"enregistrer", (d / "absent").string(), "--vers", (d / "x").string()}, 1, "Erreur pas de fichier"},
      {{"enregistrer", (d / "absent").string()},
       2,
       "qjk-cli enregistrer : il manque --vers\nusage : qjk-cli enregistrer JOURNAL --vers AUTRE\n"},
      {{"lignes"}, 2, "usage"},
      {{"convertir", "dollar", "3"}, 2, "sens invalide : dollar (euro ou franc)\nusage : qjk-cli convertir euro|franc TEXTE"},
      {{"inconnue"}, 2, "commande inconnue"},
      {{}, 2, "usage"},
      {{"lignes", (d / "a").string(), "b"},
       2,
       "qjk-cli lignes : argument inattendu : b\nusage : qjk-cli lignes JOURNAL\n"},
      {{"totaux", "--xyz", (d / "a").string()}, 2, "argument inattendu : --xyz"},
      {{"enregistrer", (d / "a").string(), "--vers"}, 2, "valeur manquante après --vers"},
      {{"exemple", d.chemin().string(), "--annee", "18"}, 2, "année invalide : 18 (1900 à 9999)"},
      {{"exemple", d.chemin().string(), "--annee", "2031x"}, 2, "année invalide : 2031x"},
      {{"creer", d.chemin().string(), " "}, 2, "nom vide"},
  };
  for (const Cas& c : cas) {
    auto r = Cli(c.args);
    EXPECT_EQ(r.code, c.code) << c.message;
    EXPECT_NE(r.erreurs.find(c.message), std::string::npos) << r.erreurs;
    EXPECT_TRUE(r.sortie.empty());
  }
}

TEST(CliAide, CommandesEtArgumentsEnFrancais) {
  auto r = Cli({"--help"});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  // Each command's usage line in the help starts on a new line after two spaces, and its
  // description follows on an indented line.
  for (const char* commande : {"convertir euro|franc TEXTE", "creer DOSSIER NOM [--personnel] [--groupe] [--tva]",
                               "donnees JOURNAL", "enregistrer JOURNAL --vers AUTRE", "exemple DOSSIER [--annee N]",
                               "grille JOURNAL [--mois M] [--vue RD|R|D] [--totaux]", "lignes JOURNAL",
                               "modeles DOSSIER", "structure JOURNAL", "totaux JOURNAL"})
    EXPECT_NE(r.sortie.find(std::string("\n  ") + commande + "\n      "), std::string::npos) << commande;
  EXPECT_NE(r.sortie.find("Affiche la grille d'un mois"), std::string::npos);

  r = Cli({"grille", "-h"});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  // rfind at position 0 checks that the output starts with the usage line.
  EXPECT_EQ(r.sortie.rfind("usage : qjk-cli grille JOURNAL [--mois M] [--vue RD|R|D] [--totaux]\n", 0), 0u) << r.sortie;
  EXPECT_NE(r.sortie.find("  --mois M      le mois affiché, 1 à 12\n"), std::string::npos) << r.sortie;
}

TEST(CliConvertir, DeuxDecimalesEtUnPoint) {
  // 10 × 6.55957 = 65.5957 gives 65.60, and 100 / 6.55957 ≈ 15.2449 gives 15.24. Text that is not
  // a number gives 0.00, and the sign is kept.
  EXPECT_EQ(Cli({"convertir", "euro", "10"}).sortie, "65.60\n");
  EXPECT_EQ(Cli({"convertir", "franc", "100"}).sortie, "15.24\n");
  EXPECT_EQ(Cli({"convertir", "euro", "n'importe quoi"}).sortie, "0.00\n");
  EXPECT_EQ(Cli({"convertir", "franc", "-6.55957"}).sortie, "-1.00\n");
}

}  // namespace
}  // namespace qjk
