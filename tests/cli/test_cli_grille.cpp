// qjk-cli grille: the month grid and the year summary as text, with a point as decimal separator.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/fixtures.h"
#include "tests/support/processus.h"

namespace qjk {
namespace {

using Rangees = std::vector<std::vector<std::string>>;

// Splits the output into rows at newlines and into cells at tabs, keeping empty cells. "a\t\tb"
// gives three cells, and a line without a tab gives one.
Rangees Decoupe(const std::string& sortie) {
  Rangees r;
  std::istringstream in(sortie);
  std::string ligne;
  while (std::getline(in, ligne)) {
    std::vector<std::string> cellules;
    std::size_t debut = 0;
    for (std::size_t tab; (tab = ligne.find('\t', debut)) != std::string::npos; debut = tab + 1)
      cellules.push_back(ligne.substr(debut, tab - debut));
    cellules.push_back(ligne.substr(debut));
    r.push_back(cellules);
  }
  return r;
}

// The column whose second header row is titre.
std::size_t Col(const Rangees& r, const std::string& titre) {
  // at(1) throws when there are fewer than two rows. With no matching title the failure is
  // recorded and column 0 returned, so the test goes on.
  for (std::size_t c = 0; c < r.at(1).size(); ++c)
    if (r[1][c] == titre) return c;
  ADD_FAILURE() << "colonne " << titre;
  return 0;
}

// Runs grille on the grille/cabinet fixture with the given options. A nonzero exit code is
// recorded, but the rows are still returned.
Rangees Grille(const std::vector<std::string>& options) {
  std::vector<std::string> args{"grille", test::Fixture("grille/cabinet").string()};
  args.insert(args.end(), options.begin(), options.end());
  auto r = test::Cli(args);
  EXPECT_EQ(r.code, 0) << r.erreurs;
  return Decoupe(r.sortie);
}

TEST(CliGrille, MoisComplet) {
  const Rangees r = Grille({"--mois", "1"});
  ASSERT_EQ(r.size(), 2u + 4 + 1 + 5);  // headers, 4 lines, totals, blank, 4 recap rows
  // Every row, recap rows included, has the same 55 cells.
  for (const auto& rangee : r) EXPECT_EQ(rangee.size(), 55u);
  // The balance column's second header is the month's opening balance, 1500.00 in January.
  const auto j = Col(r, "J"), lib = Col(r, "Libellé"), ttc = Col(r, " TTC"), loyer = Col(r, "Loyer"),
             pct = Col(r, "% pro"), coche = Col(r, "C"), solde = Col(r, "1500.00");
  EXPECT_EQ(r[0][ttc], "Montant");
  EXPECT_EQ(r[0][loyer], "Frais");
  EXPECT_EQ(r[2][j], "3");
  EXPECT_EQ(r[2][ttc], "520.50");
  EXPECT_EQ(r[2][coche], "X");
  EXPECT_EQ(r[3][loyer], "800.00");
  // 1500.00 + 520.50 − 800.00 = 1220.50 after the Loyer row.
  EXPECT_EQ(r[3][solde], "1220.50");
  EXPECT_EQ(r[4][pct], "70%");
  EXPECT_EQ(r[4][coche], "");
  EXPECT_EQ(r[5][solde], "1160.50");  // paid in cash
  EXPECT_EQ(r[6][lib], "Totaux");
  EXPECT_EQ(r[6][loyer], "800.00");
  EXPECT_EQ(r[8][lib], "Total Recettes       :");
  EXPECT_EQ(r[8][lib + 1], "520.50");
  EXPECT_EQ(r[11][lib], "Total Dép déduct :");
  EXPECT_EQ(r[11][lib + 1], "854.50");
}

TEST(CliGrille, VueDepensesEtPourcentageNegatif) {
  // Only expense lines are shown in the D view, and the balance cell stays empty.
  Rangees r = Grille({"--mois", "1", "--vue", "D"});
  ASSERT_EQ(r.size(), 2u + 3);  // no totals in a filtered view
  const auto lib = Col(r, "Libellé");
  EXPECT_EQ(r[2][lib], "Loyer cabinet");
  EXPECT_EQ(r[2][Col(r, "1500.00")], "");
  // March: a negative percentage is the professional part; the balance carried over February.
  r = Grille({"--mois", "3"});
  // Assurances and Déductible take 30 and Cpt praticien 120; the balance drops by their sum,
  // 1460.50 − 150 = 1310.50.
  EXPECT_EQ(r[2][Col(r, "% pro")], "-30.00");
  EXPECT_EQ(r[2][Col(r, "Assurances")], "30.00");
  EXPECT_EQ(r[2][Col(r, "Déductible")], "30.00");
  EXPECT_EQ(r[2][Col(r, "Cpt praticien")], "120.00");
  EXPECT_EQ(r[2][Col(r, "1460.50")], "1310.50");
}

TEST(CliGrille, RecapitulatifDeLAnnee) {
  const Rangees r = Grille({"--totaux"});
  // Rows 5 to 16 are January to December, row 18 is the year total, and row 24 adds adjustments
  // and imports.
  ASSERT_EQ(r.size(), 25u);
  const auto lib = Col(r, "Libellé"), loyer = Col(r, "Loyer"), cheques = Col(r, "Chèques");
  EXPECT_EQ(r[5][lib], "JANVIER");
  EXPECT_EQ(r[5][loyer], "800.00");
  EXPECT_EQ(r[6][cheques], "300.00");
  EXPECT_EQ(r[18][lib], "Total année");
  EXPECT_EQ(r[18][cheques], "820.50");
  EXPECT_EQ(r[24][lib], "Total an+régul+importés");
  EXPECT_EQ(r[24][loyer], "800.00");
}

TEST(CliGrille, MoisEnDecimal) {
  // A leading zero is not octal: "08" is August, "03" March.
  EXPECT_EQ(Grille({"--mois", "03"}), Grille({"--mois", "3"}));
  EXPECT_EQ(Grille({"--mois", "08"}), Grille({"--mois", "8"}));
}

// Argument errors exit with 2 and a usage message. An unreadable journal exits with 1 and a
// message prefixed by the command. --mois together with --totaux is refused, and so is neither.
// Standard output stays empty in every case.
TEST(CliGrille, ErreursDArguments) {
  const std::string j = test::Fixture("grille/cabinet").string();
  struct Cas {
    std::vector<std::string> args;
    int code;
    const char* message;
  };
  const Cas cas[] = {
      {{"grille", j, "--mois", "13"}, 2, "mois invalide : 13"},
      {{"grille", j, "--mois", "1x"}, 2, "mois invalide"},
      {{"grille", j, "--mois", "1", "--vue", "X"}, 2, "vue invalide : X"},
      {{"grille", j, "--mois", "1", "--totaux"}, 2, "usage"},
      {{"grille", j}, 2, "usage"},
      {{"grille", j + "-absent", "--mois", "1"}, 1, "qjk-cli grille"},
  };
  for (const Cas& x : cas) {
    auto r = test::Cli(x.args);
    EXPECT_EQ(r.code, x.code) << x.message;
    EXPECT_NE(r.erreurs.find(x.message), std::string::npos) << r.erreurs;
    EXPECT_TRUE(r.sortie.empty());
  }
}

}  // namespace
}  // namespace qjk
