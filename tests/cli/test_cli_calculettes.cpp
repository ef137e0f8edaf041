// qjk-cli emprunt and croissance: the calculators' tables as their windows show them, with a
// point as decimal separator, their refusals (status 1) and bad arguments (status 2).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/processus.h"

namespace qjk {
namespace {

using test::Cli;

std::vector<std::string> Lignes(const std::string& t) {
  std::vector<std::string> l;
  std::istringstream in(t);
  for (std::string ligne; std::getline(in, ligne);) l.push_back(ligne);
  return l;
}

// 1000 at 12 % a year (1 % a month) over two months, paid at the end of each month:
// M = 1000 x 0.01 x 1.0201 / 0.0201 = 507.5124; the first month's interest is 10, so 497.51 of
// principal; the second repays the 502.49 left plus 1 % of it.
TEST(CliEmprunt, TableauxDeLaFenetre) {
  auto r = Cli({"emprunt", "1000", "12", "2", "--fin-de-mois"});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  EXPECT_EQ(r.sortie,
            "Mois\t\tVersement\tPrincipal\t\tIntérêts\n"
            "1\t\t507.51\t\t497.51\t\t10.00\n"
            "2\t\t507.51\t\t502.49\t\t5.02\n");
  EXPECT_EQ(r.erreurs, "");

  // One payment at the start of the month repays the whole amount; at its end, 1 % more.
  // Thousands are grouped with commas, as "###,###,##0.00" is written with a point.
  EXPECT_EQ(Cli({"emprunt", "100000", "12", "1"}).sortie,
            "Mois\t\tVersement\tPrincipal\t\tIntérêts\n1\t\t100,000.00\t\t100,000.00\t\t0.00\n");
  EXPECT_EQ(Cli({"emprunt", "100000", "12", "1", "--fin-de-mois"}).sortie,
            "Mois\t\tVersement\tPrincipal\t\tIntérêts\n1\t\t101,000.00\t\t100,000.00\t\t1,000.00\n");

  // 1200 at 1 % a month over three months from November 2024: M = 12 / (1 - 1.01^-3) =
  // 408.0265; principal parts M / 1.01^3, M / 1.01^2, M / 1.01 rounded half up to cents, and
  // the interests summed at each year end.
  r = Cli({"emprunt", "1200", "12", "3", "--premier-mois", "11", "--annee", "2024", "--fin-de-mois"});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  EXPECT_EQ(r.sortie,
            "No\t\tMois\t\tVersement\tPrincipal\t\tIntérêts\n"
            "1\t\t11/2024\t\t408.03\t\t396.03\t\t12.00\n"
            "2\t\t12/2024\t\t408.03\t\t399.99\t\t8.04\n"
            "\tSomme des intérêts de l'année écoulée :20.04\n"
            "3\t\t01/2025\t\t408.03\t\t403.99\t\t4.04\n"
            "\tSomme des intérêts de l'année écoulée :4.04\n");
}

TEST(CliEmprunt, NombresTapesALaFrancaiseEtDureeEnAnnees) {
  // 1000.60 over one month at 1 %: 1010.606 to pay, 10.006 of interest.
  EXPECT_EQ(Lignes(Cli({"emprunt", "1000,60", "12", "1", "--fin-de-mois"}).sortie).at(1),
            "1\t\t1,010.61\t\t1,000.60\t\t10.01");
  // A rate of 1 or more is a percentage, below 1 a fraction.
  const std::string pourcent = Cli({"emprunt", "10000", "4,5", "36"}).sortie;
  EXPECT_EQ(Lignes(pourcent).size(), 37u);
  EXPECT_EQ(Cli({"emprunt", "10000", "0.045", "36"}).sortie, pourcent);
  // Half a year is six payments; the year forms take months too.
  auto r = Cli({"emprunt", "10000", "5", "--annees", "0,5"});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  EXPECT_EQ(Lignes(r.sortie).size(), 7u);
  r = Cli({"emprunt", "10000", "5", "--annees", "2", "--premier-mois", "1", "--annee", "2025", "--fin-de-mois"});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  EXPECT_EQ(Lignes(r.sortie).size(), 1u + 24 + 2);  // header, payments, a sum each December
}

TEST(CliEmprunt, RefusDeLaFenetreEtMauvaisArguments) {
  struct Cas {
    std::vector<std::string> args;
    int code;
    std::string erreur;  // first line of standard error
  };
  const Cas cas[] = {
      {{"0", "5", "12"}, 1, "qjk-cli emprunt : Attention, saisir des valeurs correctes"},
      {{"-1000", "5", "12"}, 1, "qjk-cli emprunt : Attention, saisir des valeurs correctes"},
      {{"abc", "5", "12"}, 1, "qjk-cli emprunt : Attention, saisir des valeurs correctes"},
      {{"1000", "5", "1201"}, 1, "qjk-cli emprunt : Attention, saisir des valeurs correctes"},
      {{"1000", "5", "0"}, 1, "qjk-cli emprunt : Attention, saisir des valeurs correctes"},
      {{"1000", "5", "12", "--premier-mois", "13", "--annee", "2024"}, 1,
       "qjk-cli emprunt : Attention , mois entre 1 et 12"},
      {{"1000", "5", "12", "--premier-mois", "3", "--annee", "1899"}, 1,
       "qjk-cli emprunt : Attention , saisir une année valide"},
      {{"1000"}, 2, "qjk-cli emprunt : il manque TAUX"},
      {{"1000", "5"}, 2, "qjk-cli emprunt : MENSUALITES ou --annees, l'un des deux"},
      {{"1000", "5", "12", "--annees", "1"}, 2, "qjk-cli emprunt : MENSUALITES ou --annees, l'un des deux"},
      {{"1000", "5", "12", "--premier-mois", "3"}, 2, "qjk-cli emprunt : --premier-mois et --annee vont ensemble"},
      {{"1000", "5", "12", "--annee", "2024"}, 2, "qjk-cli emprunt : --premier-mois et --annee vont ensemble"},
      {{"1000", "5", "12", "7"}, 2, "qjk-cli emprunt : argument inattendu : 7"},
  };
  for (const Cas& c : cas) {
    std::vector<std::string> args{"emprunt"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = Cli(args);
    SCOPED_TRACE(r.erreurs);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.sortie, "");
    EXPECT_EQ(Lignes(r.erreurs).at(0), c.erreur);
  }
}

// 1000 at 5 %: 1050, 1102.5, 1157.625 (shown 1157.63); a rate of 4,5 % on 1000,5 gives
// 1000.5 + 45.0225 = 1045.5225, then 1045.5225 + 47.0485 (47.0485125 kept to four decimals).
TEST(CliCroissance, TableauDeLaFenetre) {
  auto r = Cli({"croissance", "1000", "5"});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  std::vector<std::string> l = Lignes(r.sortie);
  ASSERT_EQ(l.size(), 53u);
  EXPECT_EQ(l[0], "");
  EXPECT_EQ(l[1], "Une somme de 1000 placée à 5 % donne au bout de:");
  EXPECT_EQ(l[2], "");
  EXPECT_EQ(l[3], "1 ans:\t\t1050.00");
  EXPECT_EQ(l[4], "2 ans:\t\t1102.50");
  EXPECT_EQ(l[5], "3 ans:\t\t1157.63");
  EXPECT_TRUE(l[52].starts_with("50 ans:\t\t"));
  EXPECT_EQ(r.sortie.find('\r'), std::string::npos);

  l = Lignes(Cli({"croissance", "1000,5", "4,5"}).sortie);
  EXPECT_EQ(l.at(1), "Une somme de 1000.5 placée à 4.5 % donne au bout de:");
  EXPECT_EQ(l.at(3), "1 ans:\t\t1045.52");
  EXPECT_EQ(l.at(4), "2 ans:\t\t1092.57");
}

TEST(CliCroissance, SArreteAvantDeDepasserEtMauvaisArguments) {
  // 400 000 000 000 000 doubles once, then would pass the largest amount money holds.
  auto r = Cli({"croissance", "400000000000000", "100"});
  ASSERT_EQ(r.code, 0) << r.erreurs;
  EXPECT_EQ(r.sortie,
            "\nUne somme de 400000000000000 placée à 100 % donne au bout de:\n\n"
            "1 ans:\t\t800000000000000.00\n"
            "Au bout de 2 ans, le montant dépasse la limite du calcul : le tableau s'arrête ici.\n");

  r = Cli({"croissance", "1000"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.sortie, "");
  EXPECT_EQ(Lignes(r.erreurs).at(0), "qjk-cli croissance : il manque TAUX");
}

}  // namespace
}  // namespace qjk
