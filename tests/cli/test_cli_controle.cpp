// qjk-cli controle, erreur, compare and chercher: the texts of the checking windows on small
// journals written for the test, and the refusals of bad arguments.
#include <gtest/gtest.h>

#include "core/main/carnolets.h"
#include "core/main/journal.h"
#include "core/workspace/nombres.h"
#include "tests/support/fixtures.h"
#include "tests/support/processus.h"

namespace qjk {
namespace {

using test::Cli;

// Builds one entry for a test journal. Montant and MontantHT both come from the same text, so the
// HT and TTC amounts are equal. PourcentPro is 100 when typeRecette is zero and 0 otherwise:
// Ligne(9, 3, "Dupont", "200", 0, 0, 94) gives a receipt of type 94 with PourcentPro 0.
Ecriture Ligne(int jour, int mois, const char* libelle, const char* montant, int destination, int origine,
               int typeRecette = 0) {
  Ecriture e;
  e.Jour = static_cast<std::int16_t>(jour);
  e.Mois = static_cast<std::int16_t>(mois);
  e.Libelle = libelle;
  e.Montant = e.MontantHT = LitMontant(montant);
  e.Destination = static_cast<std::int16_t>(destination);
  e.Origine = static_cast<std::int16_t>(origine);
  e.TypeRecette = static_cast<std::int16_t>(typeRecette);
  e.PourcentPro = LitMontant(typeRecette ? "0" : "100");
  return e;
}

// Each test gets its own temporary folder, and every journal written by Ecrit goes under it.
class CliControle : public ::testing::Test {
 protected:
  test::DossierTemporaire dossier;

  // Creates a new journal named nom in the test folder with an opening balance of 1000 and inserts
  // the lines in the order given. It returns the path string that the command line takes; tva
  // selects an HT journal through OptionsCreation.
  std::string Ecrit(const char* nom, std::initializer_list<Ecriture> lignes, bool tva = false) {
    auto c = std::make_unique<Compta>();
    OptionsCreation o;
    o.tva = tva;
    PrepareNouvelleCompta(*c, dossier / nom, o);
    c->SoldeInitial = LitMontant("1000");
    for (const Ecriture& e : lignes) InsereLigne(*c, e);
    // EnregistreCompta reports a failed save as a value; nullopt means the journal was written,
    // and any other value fails the test but still returns the path.
    EXPECT_EQ(EnregistreCompta(*c), std::nullopt);
    return (dossier / nom).string();
  }
};

TEST_F(CliControle, RapportDeValidite) {
  // The first entry is an expense with origin 0 and the second has an empty label, so each should
  // produce one line in the report.
  const std::string j = Ecrit("Cabinet", {Ligne(3, 2, "Sans origine", "80", 6, 0), Ligne(4, 2, "", "20", 6, 60)});
  const auto r = Cli({"controle", j});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  // The report pads the label: "Sans origine" is 12 characters, followed by 28 spaces, 40 in all.
  const std::string blancs28(28, ' ');
  EXPECT_EQ(r.sortie, "\n " + j + "\n\n"
                      "Dépense sans origine le  3/ 2 Sans origine" + blancs28 + "\n"
                      "Ecriture sans libellé le  4/ 2\n\n");
  const std::string bon = Ecrit("Bon", {Ligne(3, 2, "Loyer", "80", 6, 60)});
  // A journal with nothing to report gets the header and the BRAVO line only.
  EXPECT_EQ(Cli({"controle", bon}).sortie, "\n " + bon + "\n\n BRAVO!! Pas d'erreur évidente.\n");
}

TEST_F(CliControle, ChercherLErreur) {
  // The month-3 journal holds a Loyer expense of 120 from origin 61 and a Dupont receipt of 200.
  const std::string j = Ecrit("Cabinet", {Ligne(4, 3, "Loyer", "120", 6, 61), Ligne(9, 3, "Dupont", "200", 0, 0, 94)});
  // The bank balance is written with a comma as decimal separator. 1080 is 120 below the 1200 that
  // the journal reports, which is the Loyer amount, so the output names that entry twice as a
  // possible cause.
  auto r = Cli({"erreur", j, "--mois", "3", "--solde-banque", "1080,00"});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  EXPECT_EQ(r.sortie,
            "Solde fin de mois dans QJK tenant compte des 'cochés' : 1200\n"
            "Erreur possible:\n\nLe 4 'Loyer' 120€ non coché?\nLe 4 'Loyer' 120€ non payé sur le compte pro?\n");
  // April has no entry, so no candidates are searched and the reported balance is 0.
  r = Cli({"erreur", j, "--mois", "4", "--solde-banque", "5"});
  EXPECT_EQ(r.sortie, "Solde fin de mois dans QJK tenant compte des 'cochés' : 0\n"
                      "Pas d'écriture pour ce mois, donc pas d'erreur.\n");
  // Month 13, a missing --solde-banque and an empty --solde-banque are each argument errors: exit
  // code 2 and nothing on standard output.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"erreur", j, "--mois", "13", "--solde-banque", "5"},
           {"erreur", j, "--mois", "3"},
           {"erreur", j, "--mois", "3", "--solde-banque", ""}}) {
    r = Cli(args);
    EXPECT_EQ(r.code, 2) << args[2];
    EXPECT_TRUE(r.sortie.empty());
  }
}

TEST_F(CliControle, ComparerDeuxCarnolets) {
  // A holds a January receipt of 1000.50 and a June expense of 300; B holds a February receipt of
  // 300.
  const std::string a = Ecrit("A2025", {Ligne(3, 1, "Dupont", "1000.50", 0, 0, 94), Ligne(5, 6, "Loyer", "300", 6, 60)});
  const std::string b = Ecrit("B2026", {Ligne(10, 2, "Martin", "300", 0, 0, 95)});
  auto r = Cli({"compare", a, b, "--vue", "3", "--mois", "5"});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  // The table is tab-separated with one column per journal, headed by its name, and one row per
  // month. Amounts have no decimals: 1000.50 shows as 1000.
  EXPECT_EQ(r.sortie,
            "Solde du compte prof en fin de mois.\n"
            "Toutes opérations. Calculs sur TTC.\n"
            "\tA2025\tB2026\n"
            "JANVIER\t1000\t0\nFEVRIER\t0\t300\nMARS\t0\t0\nAVRIL\t0\t0\nMAI\t0\t0\nJUIN\t-300\t0\n"
            "JUILLET\t0\t0\nAOUT\t0\t0\nSEPTEMBRE\t0\t0\nOCTOBRE\t0\t0\nNOVEMBRE\t0\t0\nDECEMBRE\t0\t0\n"
            "Total:\t1000\t300\n");
  // View 4 gives one row per column label; Loyer appears with 300 for A and 0 for B.
  r = Cli({"compare", a, b, "--vue", "4"});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  EXPECT_NE(r.sortie.find("\nLoyer\t300\t0\n"), std::string::npos) << r.sortie;
  // An empty journal created with VAT cannot be compared with a TTC journal. This is a failure
  // (code 1), not an argument error, and its message goes to standard error only.
  const std::string ht = Ecrit("HT", {}, true);
  r = Cli({"compare", a, ht});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.erreurs.find("Les comptas doivent être toutes les 2 en HT ou en TTC."), std::string::npos);
  EXPECT_TRUE(r.sortie.empty());
  // View 5 and a single journal are argument errors (code 2). A journal that does not exist is a
  // failure (code 1).
  EXPECT_EQ(Cli({"compare", a, b, "--vue", "5"}).code, 2);
  EXPECT_EQ(Cli({"compare", a}).code, 2);
  EXPECT_EQ(Cli({"compare", a, (dossier / "Absent").string()}).code, 1);
}

TEST_F(CliControle, Chercher) {
  // Two January and February Loyer entries on day 5, a receipt of 12.5, and a Madelin expense with
  // destination 57 and origin 61.
  const std::string j = Ecrit("Cabinet", {Ligne(5, 1, "LOYER CABINET", "800", 6, 60), Ligne(7, 1, "Dupont", "12.5", 0, 0, 94),
                                          Ligne(5, 2, "Loyer", "800", 6, 60), Ligne(9, 2, "Madelin", "300", 57, 61)});
  // "loyer" matches both "LOYER CABINET" and "Loyer", so the word search ignores case. Day 5 keeps
  // both Loyer lines, and the total 1600.00 is 800 + 800.
  auto r = Cli({"chercher", j, "--mots", "loyer", "--jour", "5"});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  EXPECT_EQ(r.sortie, "Recherche dans " + j + "\n  \n"
                      "05/01: \tLOYER CABINET            \t    800.00 €\n"
                      "05/02: \tLoyer                    \t    800.00 €\n"
                      "  \nTotal TTC: 1600.00 €\n");
  // Destination and origin filters combine; only Madelin matches both.
  r = Cli({"chercher", j, "--destination", "57", "--origine", "61"});
  EXPECT_NE(r.sortie.find("09/02: \tMadelin"), std::string::npos) << r.sortie;
  // The amount is accepted with a comma and matches the 12.5 receipt.
  r = Cli({"chercher", j, "--montant", "12,5", "--recette", "94"});
  EXPECT_NE(r.sortie.find("Total TTC: 12.50 €"), std::string::npos) << r.sortie;
  // These destination, receipt-type and origin values are refused as arguments (code 2) rather
  // than giving an empty search.
  EXPECT_EQ(Cli({"chercher", j, "--destination", "54"}).code, 2);
  EXPECT_EQ(Cli({"chercher", j, "--recette", "60"}).code, 2);
  EXPECT_EQ(Cli({"chercher", j, "--origine", "12"}).code, 2);
}

}  // namespace
}  // namespace qjk
