// qjk-cli resultats, statistiques, recap, analyse and das2: the statements as their windows show
// them, on a journal written for the test, with a point as decimal separator.
#include <gtest/gtest.h>

#include <sstream>

#include "core/main/journal.h"
#include "tests/core/compute/journal_essai.h"
#include "tests/support/fixtures.h"
#include "tests/support/processus.h"

namespace qjk {
namespace {

using test::Depense;
using test::Recette;

// Each test gets its own temporary folder, `dossier`, and `Ecrit` writes its journals there.
class CliResultats : public ::testing::Test {
 protected:
  test::DossierTemporaire dossier;

  // January: cheques 1000, a rent of 100 at 60 % to "Loyer" (5). February: 250.50 passed on to
  // "Remplaçant". The group journal has Dupont and Durand.
  std::string Ecrit(const std::string& nom, bool groupe = false) {
    auto c = test::JournalVide();
    c->LibellesColonnes[5] = "Loyer";
    c->LibellesColonnes[30] = "CSG déduct";
    c->LibellesColonnes[52] = "Retrocéder";
    c->LibellesColonnes[94] = "Chèques";
    test::Ajoute(*c, Recette(3, 1, "1000", 94));
    // Only 60 % of this 100 rent counts as deductible. This is why `resultats` shows both a 60 and
    // a 100 line for "Loyer", and why `statistiques` reports "- 60" as deductible expenses.
    test::Ajoute(*c, Depense(10, 1, "100", 5, 60, "60"));
    Ecriture remplacant = Depense(3, 2, "250.5", 52);
    remplacant.Libelle = "Remplaçant";
    test::Ajoute(*c, remplacant);
    // The names are given in order, so `--associe 2` later selects Durand.
    if (groupe) test::FaitGroupe(*c, {"Dupont", "Durand"});
    const auto base = dossier / nom;
    // Saving returns a false value when it succeeds. If it fails, the test is marked as failed but
    // the path is still returned.
    EXPECT_FALSE(EnregistreComptaVers(*c, base));
    // The base path has no extension, and every command is given it in that form.
    return base.string();
  }

  // `getline` splits on '\n' only, so any '\r' would stay at the end of a line. A final newline
  // does not add an empty last element.
  static std::vector<std::string> Lignes(const std::string& sortie) {
    std::vector<std::string> l;
    std::istringstream in(sortie);
    for (std::string x; std::getline(in, x);) l.push_back(x);
    return l;
  }
  // The match is on the whole line, so every space of padding in an expected string counts.
  static bool A(const std::vector<std::string>& l, const std::string& x) {
    return std::find(l.begin(), l.end(), x) != l.end();
  }
  // Runs the command and requires status 0, printing stderr if not. It also requires that the
  // output contains no carriage return, then returns the output lines.
  static std::vector<std::string> Ok(const std::vector<std::string>& args) {
    const auto r = test::Cli(args);
    EXPECT_EQ(r.code, 0) << r.erreurs;
    EXPECT_EQ(r.sortie.find('\r'), std::string::npos);
    return Lignes(r.sortie);
  }
};

TEST_F(CliResultats, ResultatsEtStatistiques) {
  const std::string j = Ecrit("Cabinet");
  auto l = Ok({"resultats", j});
  // The second output line repeats the journal path after one leading space.
  EXPECT_EQ(l.at(1), " " + j);
  EXPECT_TRUE(A(l, " Loyer               :             60 E"));
  EXPECT_TRUE(A(l, " Loyer               :            100 E"));
  // Amounts are printed in whole euros, so the 250.50 passed on shows as 250.
  EXPECT_TRUE(A(l, " A rétrocéder:       :            250 E"));

  l = Ok({"statistiques", j});
  EXPECT_TRUE(A(l, "Total recettes toute provenance          :+ 1000"));
  EXPECT_TRUE(A(l, "Frais déductibles payés sur compte pro   :- 60"));
  // 60 deductible out of 1000 received gives 6 %.
  EXPECT_TRUE(A(l, "Les frais déductibles (compris frais importés et régularisation)représentent 6% des recettes "
                   "totales."));
  EXPECT_TRUE(A(l, "Solde fin décembre compte professionnel  : 649.5"));  // 1000 - 100 - 250.50

  const std::string g = Ecrit("Groupe", true);
  l = Ok({"resultats", g, "--associes"});
  // A group journal's header adds " en TTC." after the path.
  EXPECT_EQ(l.at(1), " " + g + " en TTC.");
  EXPECT_TRUE(A(l, "  FRAIS déductible (TTC) de Dupont"));
  EXPECT_TRUE(A(l, "  FRAIS déductible (TTC) de Durand"));
  // With two associates, the 60 deductible rent appears as 30 under an associate.
  EXPECT_TRUE(A(l, "  Loyer               :             30 E"));
  l = Ok({"statistiques", g});
  EXPECT_TRUE(A(l, "  Situation globale du cabinet"));
  l = Ok({"statistiques", g, "--associe", "2"});
  EXPECT_TRUE(A(l, "   FRAIS de Durand"));
  // 500 is half of the 1000 deposited, for the second associate.
  EXPECT_TRUE(A(l, "  Total déposé                           :+ 500"));
}

TEST_F(CliResultats, RecapAnalyseEtDAS2) {
  const std::string j = Ecrit("Cabinet");
  auto l = Ok({"recap", j});
  EXPECT_EQ(l.at(1), "  RECAPITULATIF HONORAIRES");
  // Row 5 is January. Each field is zero-padded; the 1000 receipt fills the first field and the
  // last.
  EXPECT_EQ(l.at(5), "JANVIER  01000.00\t00000.00\t00000.00\t00000.00\t01000.00");
  l = Ok({"recap", j, "--gains"});
  EXPECT_EQ(l.back(), "  Total gains divers année:\t000000.00");

  l = Ok({"analyse", j, "--vue", "1"});
  // 14 lines: one header, twelve months and the year's total.
  ASSERT_EQ(l.size(), 14u);
  EXPECT_EQ(l[0], "\tRecettes:\tDépenses:\tR - D :");
  // January: 1000 received, 60 deductible rent, 940 left.
  EXPECT_EQ(l[1], "JANVIER\t1000\t60\t940");
  EXPECT_EQ(l[13], "Totaux An:\t1000\t310\t689");  // with the 250.50 of February: 689.50 rounded down
  l = Ok({"analyse", j, "--vue", "2"});
  EXPECT_EQ(l[0], "\tCrédit:\tDébit:\tC - D :");
  EXPECT_EQ(l[2], "FEVRIER\t0\t250\t-251");  // -250.50 rounded down

  l = Ok({"das2", j});
  // The date is printed day/month; the label is followed by 15 spaces and the amount keeps two
  // decimals.
  EXPECT_TRUE(A(l, " 03/02: \tRemplaçant" + std::string(15, ' ') + "    250.50 €"));
}

// Every failing case must leave stdout empty and put its message on stderr.
TEST_F(CliResultats, Erreurs) {
  const std::string j = Ecrit("Cabinet");
  struct Cas {
    std::vector<std::string> args;
    int code;
    const char* message;
  };
  // Status 1 marks a journal that cannot serve the command: not a group journal, or a missing
  // file. Status 2 marks bad arguments: associate 11, a missing `--vue`, or `--vue 5`.
  const Cas cas[] = {
      {{"resultats", j, "--associes"}, 1, "qjk-cli resultats : ce carnolet n'est pas un carnolet de groupe"},
      {{"statistiques", j, "--associe", "1"}, 1, "qjk-cli statistiques : ce carnolet n'est pas un carnolet de groupe"},
      {{"statistiques", j, "--associe", "11"}, 2, "associé invalide : 11"},
      {{"analyse", j}, 2, "--vue"},
      {{"analyse", j, "--vue", "5"}, 2, "vue invalide : 5"},
      {{"das2", j + "-absent"}, 1, "qjk-cli das2"},
  };
  for (const Cas& x : cas) {
    const auto r = test::Cli(x.args);
    EXPECT_EQ(r.code, x.code) << x.message;
    EXPECT_NE(r.erreurs.find(x.message), std::string::npos) << r.erreurs;
    EXPECT_TRUE(r.sortie.empty()) << x.message;
  }
}

}  // namespace
}  // namespace qjk
