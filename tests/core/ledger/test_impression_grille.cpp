// Grid printing on a small month (tests/fixtures/tools/grille_mois.tsv, one grid row a line,
// cells separated by tabs): the character column of every cell worked out by hand from the
// headings, the cuts, the pages, and the refusals.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/ledger/impression_grille.h"
#include "core/workspace/imprimante_texte.h"
#include "tests/support/fixtures.h"

namespace qjk {
namespace {

using Lignes = std::vector<std::string>;

ContenuGrille GrilleFixture() {
  ContenuGrille g;
  g.cellules.assign(static_cast<std::size_t>(g.rangees) * ContenuGrille::Colonnes, Cellule{});
  std::istringstream f(test::LitTout(test::Fixture("tools/grille_mois.tsv")));
  std::string ligne;
  for (int r = 0; std::getline(f, ligne); ++r) {
    std::istringstream cellules(ligne);
    std::string t;
    for (int c = 0; std::getline(cellules, t, '\t'); ++c) g.at(r, c).texte = t;
  }
  return g;
}

// A printed line from its pieces, each at its 1-based character column.
std::string A(std::vector<std::pair<int, std::string>> morceaux) {
  std::string l;
  std::size_t caracteres = 0;
  for (auto& [colonne, t] : morceaux) {
    l.append(static_cast<std::size_t>(colonne - 1) - caracteres, ' ');
    l += t;
    caracteres = static_cast<std::size_t>(colonne - 1);
    for (unsigned char c : t) caracteres += (c & 0xC0) != 0x80;
  }
  return l;
}

ReglagesImpressionGrille Pages(int colonnes, int lignes) {
  return {MiseEnPageGrille::Pages, colonnes, lignes};
}

// Starts on the first page: J 1 (14 - 9 = 5 wide), Libellé 6 (14 + 17 = 31), No Chèque 37
// (21), Justif 58 (7), R 65 (5), Coché 70 (9), " TTC" 79 (14), Chèques 93, Espèces 107, an
// empty heading 121 (21), Loyer 142, and the next start 156: rules of 156 + 12 dashes.
TEST(ImpressionGrille, PagesParDefaut) {
  ContenuGrille g = GrilleFixture();
  g.at(5, 5).image = ImageCoche::Cochee;
  g.at(5, 6).texte = "  -60.00\r";
  g.at(5, 7).texte = " \r";
  ImprimanteTexte p;
  EXPECT_EQ(ImprimeGrille(p, g, "Cabinet2024", "JANVIER", Pages(11, 30)), "");

  ASSERT_EQ(p.documents().size(), 1u);  // one job, its pages separated by page breaks
  const std::vector<PageImprimee>& pages = p.documents()[0].pages;
  // Headings run to column 20: columns 0-10, then 11-21 (21 with its empty heading); 22 is
  // empty, so no third page.
  ASSERT_EQ(pages.size(), 2u);
  const Lignes l = pages[0].textes();
  ASSERT_EQ(l.size(), 4u + 31u);  // title, rule, headings, rule, rows 2 to 32
  EXPECT_EQ(l[0], std::string(19, ' ') + "QJK=Cabinet2024  mois de JANVIER");
  EXPECT_EQ(l[1], std::string(168, '-'));
  EXPECT_EQ(l[2], A({{1, "J|"}, {6, "Libellé|"}, {37, "No Chèque|"}, {58, "Justif|"}, {65, "R|"}, {70, "Coché|"},
                     {79, "TTC|"}, {93, "Chèques|"}, {107, "Espèces|"}, {121, "|"}, {142, "Loyer|"}}));
  EXPECT_EQ(l[3], l[1]);
  // A wording of 32 characters in the 31-wide column keeps 29; empty cells print a space.
  EXPECT_EQ(l[4], A({{1, "3|"}, {6, "Consultations du lundi au sam|"}, {37, " |"}, {58, " |"}, {65, " |"},
                     {70, "X|"}, {79, "520.50|"}, {93, "520.50|"}, {107, " |"}, {121, " |"}, {142, " |"}}));
  // A 20-character cell in a 14-wide column keeps 12; 30 characters fit in 31.
  EXPECT_EQ(l[6], A({{1, "12|"}, {6, "Fournitures de bureau diverses|"}, {37, " |"}, {58, " |"}, {65, " |"},
                     {70, " |"}, {79, "-12.50|"}, {93, "ABCDEFGHIJKL|"}, {107, " |"}, {121, " |"}, {142, " |"}}));
  // A tick picture prints as X; a carriage return at the end of a cell goes.
  EXPECT_EQ(l[7], A({{1, " |"}, {6, " |"}, {37, " |"}, {58, " |"}, {65, " |"}, {70, "X|"}, {79, "-60.00|"},
                     {93, " |"}, {107, " |"}, {121, " |"}, {142, " |"}}));
  for (const PageImprimee& page : pages) {
    EXPECT_EQ(page.orientation, OrientationPage::Paysage);
    EXPECT_EQ(page.lignes[2].police, "Courier New");
    EXPECT_DOUBLE_EQ(page.lignes[2].taille, 8.16);
    EXPECT_TRUE(page.lignes[2].gras);
  }

  // The second page starts at 0, printed at column 1; eleven columns of 14 then the empty
  // heading's 21: the next start is 161.
  const Lignes l2 = pages[1].textes();
  ASSERT_EQ(l2.size(), 35u);
  EXPECT_EQ(l2[0], l[0]);
  EXPECT_EQ(l2[1], std::string(173, '-'));
  std::vector<std::pair<int, std::string>> entetes{{1, "Honoraires|"}};
  for (int k = 1; k <= 9; ++k) entetes.push_back({14 * k, "Frais|"});
  entetes.push_back({140, "|"});
  EXPECT_EQ(l2[2], A(entetes));
  std::vector<std::pair<int, std::string>> rangee3{{1, " |"}};
  for (int k = 1; k <= 8; ++k) rangee3.push_back({14 * k, " |"});
  rangee3.push_back({126, "Dernière col|"});
  rangee3.push_back({140, " |"});
  EXPECT_EQ(l2[5], A(rangee3));
  EXPECT_TRUE(l2[6].starts_with("Honoraires r|"));
}

TEST(ImpressionGrille, TitreDuRecapitulatifEtLignesDemandees) {
  const ContenuGrille g = GrilleFixture();
  ImprimanteTexte p;
  ImprimeGrille(p, g, "Cabinet2024", "Totaux", Pages(11, 1));
  const Lignes l = p.documents().at(0).pages.at(0).textes();
  EXPECT_EQ(l[0], std::string(19, ' ') + "QJK=Cabinet2024 Totaux ");
  EXPECT_EQ(l.size(), 4u + 2u);  // rows 2 and 3

  // Rows stop at the grid's last row, whatever is asked.
  ImprimanteTexte tout;
  ImprimeGrille(tout, g, "Cabinet2024", "MARS", Pages(11, 100000));
  EXPECT_EQ(tout.documents().at(0).pages.at(0).lignes.size(), 4u + static_cast<std::size_t>(g.rangees - 2));
}

// Eight columns from 1: J 1 (5 wide), Libellé 6 (14 + 27 = 41), No Chèque 47 (21), Justif 68
// (14 - 5 = 9), R 77 (14: no narrowing here), Coché 91 (9), TTC 100, Chèques 114, next 128.
TEST(ImpressionGrille, HuitColonnes) {
  ContenuGrille g = GrilleFixture();
  g.at(4, 1).texte = std::string(41, 'L');
  ImprimanteTexte p;
  EXPECT_EQ(ImprimeGrille(p, g, "Cabinet2024", "JANVIER", {MiseEnPageGrille::HuitColonnes, 0, 0}), "");
  ASSERT_EQ(p.documents().size(), 1u);
  ASSERT_EQ(p.documents()[0].pages.size(), 1u);
  const Lignes l = p.documents()[0].pages[0].textes();
  ASSERT_EQ(l.size(), 4u + 24u);  // rows 2 to 25
  EXPECT_EQ(l[0], std::string(19, ' ') + "QJK=");
  EXPECT_EQ(l[1], std::string(140, '-'));
  EXPECT_EQ(l[2], A({{1, "J|"}, {6, "Libellé|"}, {47, "No Chèque|"}, {68, "Justif|"}, {77, "R|"}, {91, "Coché|"},
                     {100, "TTC|"}, {114, "Chèques|"}}));
  // Empty cells stay empty; 33 characters fit in 41, 41 keep 39.
  EXPECT_EQ(l[5], A({{1, "5|"}, {6, "Loyer du cabinet, mois de janvier|"}, {47, "1234567|"}, {68, "PRE|"},
                     {77, "R|"}, {91, "|"}, {100, "-800.00|"}, {114, "|"}}));
  EXPECT_EQ(l[6], A({{1, "12|"}, {6, std::string(39, 'L') + "|"}, {47, "|"}, {68, "|"}, {77, "|"}, {91, "|"},
                     {100, "-12.50|"}, {114, "ABCDEFGHIJKL|"}}));
  EXPECT_EQ(l[27], A({{1, "|"}, {6, "|"}, {47, "|"}, {68, "|"}, {77, "|"}, {91, "|"}, {100, "|"}, {114, "|"}}));
}

// Every heading filled: the page width is the number of columns asked, and the last page
// stops at the grid's last column (54) without going past it.
TEST(ImpressionGrille, DernierePageJusquALaColonne54) {
  ContenuGrille g = GrilleFixture();
  for (int c = 0; c < ContenuGrille::Colonnes; ++c) g.at(1, c).texte = "C" + std::to_string(c);
  struct Cas {
    int colonnes;
    std::vector<int> premieres;  // first column of each page
  };
  const Cas cas[] = {
      {10, {0, 10, 20, 30, 40, 50}},
      {20, {0, 20, 40}},
      {3, {0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45, 48, 51, 54}},
      {55, {0}},
      {200, {0}},  // above 55: all the columns on one page
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.colonnes);
    ImprimanteTexte p;
    ASSERT_EQ(ImprimeGrille(p, g, "X", "MAI", Pages(c.colonnes, 0)), "");
    const std::vector<PageImprimee>& pages = p.documents().at(0).pages;
    ASSERT_EQ(pages.size(), c.premieres.size());
    for (std::size_t k = 0; k < pages.size(); ++k) {
      const int premiere = c.premieres[k];
      const int derniere = k + 1 < pages.size() ? c.premieres[k + 1] - 1 : 54;
      const std::string entetes = pages[k].lignes.at(2).texte;
      EXPECT_NE(entetes.find("C" + std::to_string(premiere) + "|"), std::string::npos) << entetes;
      EXPECT_TRUE(entetes.ends_with("C" + std::to_string(derniere) + "|")) << entetes;
    }
  }
}

TEST(ImpressionGrille, RefusEtImprimanteQuiNeDemarrePas) {
  const ContenuGrille g = GrilleFixture();
  for (int colonnes : {0, -5}) {
    ImprimanteTexte p;
    EXPECT_EQ(ImprimeGrille(p, g, "X", "MAI", Pages(colonnes, 30)), MessageColonnesGrille);
    EXPECT_TRUE(p.documents().empty());
  }
  ImprimanteTexte p;
  p.Refuse("Aucune imprimante n'est disponible.");
  EXPECT_EQ(ImprimeGrille(p, g, "X", "MAI", Pages(11, 30)), "Aucune imprimante n'est disponible.");

  // A first heading left empty prints nothing, and a grid without rows does not break.
  ContenuGrille vide = g;
  vide.at(1, 0).texte = "   ";
  ImprimanteTexte q;
  EXPECT_EQ(ImprimeGrille(q, vide, "X", "MAI", Pages(11, 30)), "");
  EXPECT_TRUE(q.documents().empty());
  EXPECT_EQ(ImprimeGrille(q, ContenuGrille{}, "X", "MAI", {MiseEnPageGrille::HuitColonnes, 0, 0}), "");
  EXPECT_TRUE(q.documents().empty());
}

}  // namespace
}  // namespace qjk
