// qjk-cli imprimer-grille: the printout of a month's grid as page texts and as a PDF file
// written through the program's Qt printer, its refusals and bad arguments; and qjk-cli itself
// free of Qt, which only the PDF module loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/processus.h"

namespace qjk {
namespace {

using test::Cli;
using Lignes = std::vector<std::string>;

const std::string Cabinet = test::Fixture("grille/cabinet").string();

// Pages of the text output: lines, pages separated by a form feed.
std::vector<Lignes> Pages(const std::string& t) {
  std::vector<Lignes> pages(1);
  std::istringstream in(t);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l[0] == '\f') {
      pages.emplace_back();
      l.erase(0, 1);
    }
    pages.back().push_back(l);
  }
  return pages;
}

// A printed line from its pieces, each at its 1-based character column.
std::string A(const std::vector<std::pair<int, std::string>>& morceaux) {
  std::string l;
  std::size_t caracteres = 0;
  for (const auto& [colonne, t] : morceaux) {
    l.append(static_cast<std::size_t>(colonne - 1) - caracteres, ' ');
    l += t;
    caracteres = static_cast<std::size_t>(colonne - 1);
    for (unsigned char c : t) caracteres += (c & 0xC0) != 0x80;
  }
  return l;
}

struct Pdf {
  int pages = 0;
  bool paysage = false;
};

Pdf LitPdf(const std::filesystem::path& chemin) {
  const std::string octets = test::LitTout(chemin);
  Pdf p;
  const std::regex page(R"(/Type\s*/Page\b(?!s))");
  p.pages = static_cast<int>(std::distance(std::sregex_iterator(octets.begin(), octets.end(), page), {}));
  std::smatch m;
  if (std::regex_search(octets, m, std::regex(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])")))
    p.paysage = std::stod(m[1]) > std::stod(m[2]);
  return p;
}

// January's headings: J (14 - 9 = 5 wide), Libellé (14 + 17 = 31), Justif (14 - 7 = 7), then
// 14 each; the rule runs to the start after the last column plus 12.
TEST(CliImprimerGrille, PagesEnTexte) {
  auto r = Cli({"imprimer-grille", Cabinet, "--mois", "1"});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  const std::vector<Lignes> pages = Pages(r.sortie);
  // Headings run to column 50: pages from columns 0, 11, 22, 33 and 44.
  ASSERT_EQ(pages.size(), 5u);
  const Lignes& l = pages[0];
  ASSERT_EQ(l.size(), 4u + 31u);  // title, rule, headings, rule, rows 2 to 32
  EXPECT_EQ(l[0], std::string(19, ' ') + "QJK=" + Cabinet + "  mois de JANVIER");
  EXPECT_EQ(l[1], std::string(168, '-'));
  EXPECT_EQ(l[2], A({{1, "J|"}, {6, "Libellé|"}, {37, "Justif|"}, {44, "pre vir tip|"}, {58, "C|"}, {72, "TTC|"},
                     {86, "Chèques|"}, {100, "Espèces|"}, {114, "Virements|"}, {128, "Carte bancair|"},
                     {142, "Emprunts|"}}));
  EXPECT_EQ(l[3], l[1]);
  EXPECT_TRUE(l[4].starts_with(A({{1, "3|"}, {6, "Consultations|"}, {37, " |"}, {44, " |"}, {58, "X|"},
                                  {72, "520.50|"}})))
      << l[4];

  // The eight-column page: Libellé 41 wide, Justif 9, rows 2 to 25.
  r = Cli({"imprimer-grille", Cabinet, "--mois", "1", "--7col"});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  const std::vector<Lignes> sept = Pages(r.sortie);
  ASSERT_EQ(sept.size(), 1u);
  ASSERT_EQ(sept[0].size(), 4u + 24u);
  EXPECT_EQ(sept[0][0], std::string(19, ' ') + "QJK=");
  EXPECT_EQ(sept[0][2], A({{1, "J|"}, {6, "Libellé|"}, {47, "Justif|"}, {56, "pre vir tip|"}, {70, "C|"},
                           {84, "TTC|"}, {98, "Chèques|"}, {112, "Espèces|"}}));

  // 20 columns and 5 lines a page: pages from columns 0, 20 and 40, rows 2 to 7.
  r = Cli({"imprimer-grille", Cabinet, "--mois", "3", "--colonnes", "20", "--lignes", "5"});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  const std::vector<Lignes> vingt = Pages(r.sortie);
  ASSERT_EQ(vingt.size(), 3u);
  for (const Lignes& p : vingt) EXPECT_EQ(p.size(), 4u + 6u);
  EXPECT_TRUE(vingt[0][0].ends_with("  mois de MARS"));
}

TEST(CliImprimerGrille, FichierPdfParLImprimanteDuProgramme) {
  test::DossierTemporaire dossier;
  auto r = Cli({"imprimer-grille", Cabinet, "--mois", "1", "--pdf", (dossier / "janvier.pdf").string()});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  EXPECT_EQ(r.sortie, "");
  EXPECT_EQ(r.erreurs, "");
  // One file holding the five pages of the text output, in landscape.
  const Pdf pdf = LitPdf(dossier / "janvier.pdf");
  EXPECT_EQ(pdf.pages, 5);
  EXPECT_TRUE(pdf.paysage);

  r = Cli({"imprimer-grille", Cabinet, "--mois", "1", "--7col", "--pdf", (dossier / "sept.pdf").string()});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  EXPECT_EQ(LitPdf(dossier / "sept.pdf").pages, 1);

  // A file that cannot be written is reported, not taken for a success.
  const std::filesystem::path absent = dossier / "absent" / "x.pdf";
  r = Cli({"imprimer-grille", Cabinet, "--mois", "1", "--pdf", absent.string()});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.sortie, "");
  EXPECT_EQ(r.erreurs, "qjk-cli imprimer-grille : Impossible d'écrire le fichier PDF « " + absent.string() + " ».\n");
}

TEST(CliImprimerGrille, RefusEtMauvaisArguments) {
  test::DossierTemporaire dossier;
  const std::string pdf = (dossier / "refus.pdf").string();
  struct Cas {
    std::vector<std::string> args;
    int code;
    std::string erreur;  // first line of standard error
  };
  const Cas cas[] = {
      {{Cabinet, "--mois", "1", "--colonnes", "0", "--pdf", pdf}, 1,
       "qjk-cli imprimer-grille : Attention, saisir au moins 1 colonne par page"},
      {{Cabinet, "--mois", "1", "--colonnes", "-3"}, 1,
       "qjk-cli imprimer-grille : Attention, saisir au moins 1 colonne par page"},
      {{(dossier / "absent").string(), "--mois", "1"}, 1, ""},
      {{Cabinet}, 2, "qjk-cli imprimer-grille : il manque --mois"},
      {{Cabinet, "--mois", "13"}, 2, "qjk-cli imprimer-grille : mois invalide : 13 (1 à 12)"},
      {{Cabinet, "--mois", "1", "--7col", "--lignes", "10"}, 2,
       "qjk-cli imprimer-grille : --colonnes et --lignes ne vont pas avec --7col"},
      {{Cabinet, "--mois", "1", "--colonnes", "onze"}, 2, ""},
      {{Cabinet, "--mois", "1", "--pdf", ""}, 2, "qjk-cli imprimer-grille : --pdf sans nom de fichier"},
  };
  for (const Cas& c : cas) {
    std::vector<std::string> args{"imprimer-grille"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = Cli(args);
    SCOPED_TRACE(r.erreurs);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.sortie, "");
    EXPECT_FALSE(r.erreurs.empty());
    if (!c.erreur.empty()) {
      EXPECT_EQ(r.erreurs.substr(0, r.erreurs.find('\n')), c.erreur);
    }
  }
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

// Every command starts without loading Qt: qjk-cli names no Qt library to load.
TEST(CliImprimerGrille, QjkCliSansQt) {
  EXPECT_EQ(test::LitTout(QJK_CLI).find("libQt6"), std::string::npos);
}

}  // namespace
}  // namespace qjk
