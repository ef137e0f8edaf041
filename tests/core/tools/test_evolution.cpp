// The growth calculator: yearly compounding in money arithmetic, the fifty-year table, the
// stop at an amount that no longer fits, and the printout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tools/evolution.h"
#include "core/workspace/imprimante_texte.h"

namespace qjk {
namespace {

const Separateurs Point;

std::vector<std::string> Lignes(const std::string& t) {
  std::vector<std::string> l;
  for (std::size_t debut = 0; debut < t.size();) {
    const std::size_t fin = t.find("\r\n", debut);
    if (fin == std::string::npos) {
      ADD_FAILURE() << "a line without CR LF";
      break;
    }
    l.push_back(t.substr(debut, fin - debut));
    debut = fin + 2;
  }
  return l;
}

// 1000 at 5 %: 1050, 1102.5, 1157.625, then 1157.625 x 1.05 = 1215.50625, kept to four
// decimals as 1215.5062 (a half goes to the even neighbour), then 1215.5062 + 60.77531 =
// 1276.28151 -> 1276.2815. Shown to cents, a half going up: 1157.63.
TEST(Evolution, CinquanteAnsAuTauxComposes) {
  const std::vector<std::string> l = Lignes(TableauEvolution("1000", "5", Point));
  ASSERT_EQ(l.size(), 53u);
  EXPECT_EQ(l[0], "");
  EXPECT_EQ(l[1], "Une somme de 1000 placée à 5 % donne au bout de:");
  EXPECT_EQ(l[2], "");
  EXPECT_EQ(l[3], "1 ans:\t\t1050.00");
  EXPECT_EQ(l[4], "2 ans:\t\t1102.50");
  EXPECT_EQ(l[5], "3 ans:\t\t1157.63");
  EXPECT_EQ(l[6], "4 ans:\t\t1215.51");
  EXPECT_EQ(l[7], "5 ans:\t\t1276.28");
  EXPECT_TRUE(l[52].starts_with("50 ans:\t\t"));
}

TEST(Evolution, TexteSaisiEtSeparateurs) {
  const Separateurs fr{",", "\u202f"};
  // "," reads as "."; the rate is kept to four decimals as a fraction: 3,333 % is 0.0333.
  const std::vector<std::string> l = Lignes(TableauEvolution("2500,5", "3,333", fr));
  EXPECT_EQ(l[1], "Une somme de 2500,5 placée à 3,33 % donne au bout de:");
  // 2500.5 + 2500.5 x 0.0333 = 2500.5 + 83.26665 -> 2583.7666 (ties to even at four decimals).
  EXPECT_EQ(l[3], "1 ans:\t\t2583,77");
}

TEST(Evolution, TauxNulEtPetitesSommes) {
  const std::vector<std::string> l = Lignes(TableauEvolution("0,5", "", Point));
  ASSERT_EQ(l.size(), 53u);
  EXPECT_EQ(l[1], "Une somme de 0.5 placée à 0 % donne au bout de:");
  // The amount's form writes no zero before the separator.
  for (int d = 1; d <= 50; ++d) EXPECT_EQ(l[2 + d], std::to_string(d) + " ans:\t\t.50");
  EXPECT_EQ(Lignes(TableauEvolution("-0,25", "0", Point))[3], "1 ans:\t\t-.25");
}

TEST(Evolution, SArreteAuPremierMontantTropGrand) {
  // 400 000 000 000 000 doubles to 800 000 000 000 000, then would pass the largest amount
  // money holds (about 922 337 203 685 477).
  for (const char* somme : {"400000000000000", "-400000000000000"}) {
    SCOPED_TRACE(somme);
    const std::string signe = somme[0] == '-' ? "-" : "";
    const std::vector<std::string> l = Lignes(TableauEvolution(somme, "100", Point));
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[3], "1 ans:\t\t" + signe + "800000000000000.00");
    EXPECT_EQ(l[4], "Au bout de 2 ans, le montant dépasse la limite du calcul : le tableau s'arrête ici.");
  }
  // Already too large in the first year: only the stop line.
  const std::vector<std::string> l = Lignes(TableauEvolution("900000000000000", "5000", Point));
  ASSERT_EQ(l.size(), 4u);
  EXPECT_TRUE(l[3].starts_with("Au bout de 1 ans"));
}

TEST(Evolution, Impression) {
  ImprimanteTexte p;
  EXPECT_EQ(ImprimeEvolution(p, "\r\nUne somme\r\n\r\n1 ans:\t\t1050.00\r\n"), "");
  ASSERT_EQ(p.documents().size(), 1u);
  const PageImprimee& page = p.documents()[0].pages.at(0);
  EXPECT_EQ(page.textes(), (std::vector<std::string>{"", "             EVOLUTION", "", "", "", "Une somme", "",
                                                      "1 ans:          1050.00", ""}));
  EXPECT_TRUE(page.lignes[1].gras);
  EXPECT_FALSE(page.lignes[5].gras);
}

}  // namespace
}  // namespace qjk
