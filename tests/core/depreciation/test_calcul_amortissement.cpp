// Depreciation plans through the "Calculer" click: the table and boxes the user sees, for each
// method, prorata and sale; the refusals and what they leave in the boxes. Expected figures are
// worked out below each case (rates and fractions are single precision, products rounded to
// four decimals, the grid to cents a half away from zero).
#include <gtest/gtest.h>

#include <map>

#include "core/depreciation/calcul_amortissement.h"
#include "core/depreciation/date_saisie.h"
#include "core/depreciation/fiche_bien.h"

namespace qjk {
namespace {

using M = MethodeAmortissement;
using Lignes = std::vector<RangeeTableau>;

ChampsSaisieBien Champs(const std::map<int, std::string>& tapes) {
  ChampsSaisieBien c;
  for (const auto& [n, t] : tapes) c[n] = t;
  return c;
}

struct CasPlan {
  const char* nom;
  std::map<int, std::string> champs;
  M option;
  bool prorata;
  bool special;
  Lignes attendu;
  std::string taux;       // box 8 after the click
  std::string plusValue;  // box 11 after the click
};

class Plans : public testing::TestWithParam<CasPlan> {};

TEST_P(Plans, TableauEtChamps) {
  const CasPlan& c = GetParam();
  auto champs = Champs(c.champs);
  if (champs[11].empty()) champs[11] = "inchangé";
  ResultatCalculer r = Calculer(champs, c.option, c.special, c.prorata, '.');
  ASSERT_FALSE(r.message) << *r.message;
  EXPECT_EQ(r.lignes, c.attendu);
  EXPECT_EQ(r.champs[8], c.taux);
  EXPECT_EQ(r.champs[11], c.plusValue.empty() ? "inchangé" : c.plusValue);
}

INSTANTIATE_TEST_SUITE_P(
    Amortissement, Plans,
    testing::Values(
        // 1 January, half-month rule: fP = (11 + 1) / 12 = 1. t = 0.3333 (a hair under in single
        // precision): 3000 x 0.3333 = 999.90 a year, the fourth year takes the 0.30 left.
        CasPlan{"Lineaire3ansAu1erJanvier",
                {{0, "01/01/2007"}, {1, "Ordinateur"}, {2, "3000"}, {7, "3"}},
                M::Lineaire, false, false,
                {{"1", " 2007", "0.00", "999.90", "2000.10"},
                 {"2", " 2008", "999.90", "999.90", "1000.20"},
                 {"3", " 2009", "1999.80", "999.90", "0.30"},
                 {"4", " 2010", "2999.70", "0.30", "0.00"}},
                "33.33", ""},
        // 20 April: fP = (8 + 0.5) / 12. 10000 x 0.2 x 8.5/12 = 1416.6666 (single precision),
        // then 2000 a year; the sixth row takes the 583.3334 left.
        CasPlan{"Lineaire5ansAu20Avril",
                {{0, "20/04/2007"}, {1, "Echographe"}, {2, "10000"}, {7, "5"}},
                M::Lineaire, false, false,
                {{"1", " 2007", "0.00", "1416.67", "8583.33"},
                 {"2", " 2008", "1416.67", "2000.00", "6583.33"},
                 {"3", " 2009", "3416.67", "2000.00", "4583.33"},
                 {"4", " 2010", "5416.67", "2000.00", "2583.33"},
                 {"5", " 2011", "7416.67", "2000.00", "583.33"},
                 {"6", " 2012", "9416.67", "583.33", "0.00"}},
                "20", ""},
        // Day prorata: fP = (391 - 120 - 20) / 360 = 251/360; 10000 x 0.2 x 251/360 = 1394.4445
        // (cents: 1394.44), the sixth row takes 605.5555.
        CasPlan{"Lineaire5ansProrataJour",
                {{0, "20/04/2007"}, {1, "Echographe"}, {2, "10000"}, {7, "5"}},
                M::Lineaire, true, false,
                {{"1", " 2007", "0.00", "1394.44", "8605.56"},
                 {"2", " 2008", "1394.44", "2000.00", "6605.56"},
                 {"3", " 2009", "3394.44", "2000.00", "4605.56"},
                 {"4", " 2010", "5394.44", "2000.00", "2605.56"},
                 {"5", " 2011", "7394.44", "2000.00", "605.56"},
                 {"6", " 2012", "9394.44", "605.56", "0.00"}},
                "20", ""},
        // Bought 31 December with the day prorata: the 31st counts as the 30th, one day of 360.
        CasPlan{"ProrataJour31Decembre",
                {{0, "31/12/2007"}, {1, "Fauteuil"}, {2, "3600"}, {7, "1"}},
                M::Lineaire, true, false,
                {{"1", " 2007", "0.00", "10.00", "3590.00"}, {"2", " 2008", "10.00", "3590.00", "0.00"}},
                "100", ""},
        // Declining balance bought in March 2007: tD = 0.35, fP = 10/12 -> 2916.6665. Then
        // 0.35 of the rest while it beats the straight-line share: 7083.3335 x 0.35 = 2479.1667,
        // 4604.1668 x 0.35 = 1611.4584; in the fourth year 2992.7084 / 2 beats 0.35, so the last
        // two years take half each: 1496.3542.
        CasPlan{"Degressif5ans2007",
                {{0, "15/03/2007"}, {1, "Table d'examen"}, {2, "10000"}, {7, "5"}, {8, "vieux taux"}},
                M::Degressif, false, false,
                {{"1", " 2007", "0.00", "2916.67", "7083.33"},
                 {"2", " 2008", "2916.67", "2479.17", "4604.17"},
                 {"3", " 2009", "5395.83", "1611.46", "2992.71"},
                 {"4", " 2010", "7007.29", "1496.35", "1496.35"},
                 {"5", " 2011", "8503.65", "1496.35", "0.00"}},
                "", ""},
        // The same bought in 2000: tD = 0.4 -> 3333.33, 6666.67 x 0.4 = 2666.67, 4000 x 0.4 =
        // 1600, then 2400 in two halves.
        CasPlan{"Degressif5ans2000",
                {{0, "15/03/2000"}, {1, "Table d'examen"}, {2, "10000"}, {7, "5"}},
                M::Degressif, false, false,
                {{"1", " 2000", "0.00", "3333.33", "6666.67"},
                 {"2", " 2001", "3333.33", "2666.67", "4000.00"},
                 {"3", " 2002", "6000.00", "1600.00", "2400.00"},
                 {"4", " 2003", "7600.00", "1200.00", "1200.00"},
                 {"5", " 2004", "8800.00", "1200.00", "0.00"}},
                "", ""},
        // Bought in November 2001 with the 30 % increase: A0 = 12000 x 0.35 x 2/12 x 1.3 = 910;
        // the second year 11090 x 0.35 = 3881.4999 gets the increase on the 10/12 of the first
        // twelve months falling in it: x (1/6 + 1.3 x 5/6) = 4851.8749; then 0.35 of 6238.1251 =
        // 2183.3437, and 4054.7814 in two halves.
        CasPlan{"DegressifAcquisPeriodeSpeciale",
                {{0, "15/11/2001"}, {1, "Radiologie"}, {2, "12000"}, {7, "5"}},
                M::Degressif, false, true,
                {{"1", " 2001", "0.00", "910.00", "11090.00"},
                 {"2", " 2002", "910.00", "4851.87", "6238.13"},
                 {"3", " 2003", "5761.87", "2183.34", "4054.78"},
                 {"4", " 2004", "7945.22", "2027.39", "2027.39"},
                 {"5", " 2005", "9972.61", "2027.39", "0.00"}},
                "", ""},
        // Over 12 months from October: 3/12 then 9/12 of the base; boxes 7 and 8 become 1 and 100.
        CasPlan{"SurDouzeMoisOctobre",
                {{0, "05/10/2007"}, {1, "Logiciel"}, {2, "1500"}, {3, "300"}, {7, "4"}},
                M::SurDouzeMois, false, false,
                {{"1", " 2007", "0.00", "300.00", "900.00"}, {"2", " 2008", "300.00", "900.00", "0.00"}},
                "100", ""},
        // Sold 10 July of the third year: fS = 6/12, so 3000 x 0.2 x 0.5 = 300 and the table stops;
        // gain = 2000 - (3000 - 1500) = 500.
        CasPlan{"LineaireVenduLaTroisiemeAnnee",
                {{0, "01/01/2007"}, {1, "Voiture"}, {2, "3000"}, {7, "5"}, {9, "10/07/2009"}, {10, "2000"}},
                M::Lineaire, false, false,
                {{"1", " 2007", "0.00", "600.00", "2400.00"},
                 {"2", " 2008", "600.00", "600.00", "1800.00"},
                 {"3", " 2009", "1200.00", "300.00", "1500.00"}},
                "20", "500"},
        // Declining balance sold in May of the second year: fS = 5/12 of 2479.1667 = 1032.9861;
        // loss = 1000 - (10000 - 3949.6526) = -5050.3474, shown -5050.
        CasPlan{"DegressifVenduEnMai",
                {{0, "15/03/2007"}, {1, "Table d'examen"}, {2, "10000"}, {7, "5"}, {9, "20/05/2008"}, {10, "1000"}},
                M::Degressif, false, false,
                {{"1", " 2007", "0.00", "2916.67", "7083.33"}, {"2", " 2008", "2916.67", "1032.99", "6050.35"}},
                "", "-5050"},
        // Sold in the year of acquisition: the whole plan, no gain or loss.
        CasPlan{"VenduLAnneeDAchat",
                {{0, "01/01/2007"}, {1, "Voiture"}, {2, "3000"}, {7, "3"}, {9, "01/12/2007"}, {10, "2500"}},
                M::Lineaire, false, false,
                {{"1", " 2007", "0.00", "999.90", "2000.10"},
                 {"2", " 2008", "999.90", "999.90", "1000.20"},
                 {"3", " 2009", "1999.80", "999.90", "0.30"},
                 {"4", " 2010", "2999.70", "0.30", "0.00"}},
                "33.33", ""},
        // 6.66 years from 1 January: 6660 x 1/6.66 = 1000 a year would give 7000 in seven rows;
        // the seventh is capped at the 660 left and the plan ends at 0.
        CasPlan{"LineaireFractionnairePlafonne",
                {{0, "01/01/2007"}, {1, "Cabinet"}, {2, "6660"}, {7, "6.66"}},
                M::Lineaire, false, false,
                {{"1", " 2007", "0.00", "1000.00", "5660.00"},
                 {"2", " 2008", "1000.00", "1000.00", "4660.00"},
                 {"3", " 2009", "2000.00", "1000.00", "3660.00"},
                 {"4", " 2010", "3000.00", "1000.00", "2660.00"},
                 {"5", " 2011", "4000.00", "1000.00", "1660.00"},
                 {"6", " 2012", "5000.00", "1000.00", "660.00"},
                 {"7", " 2013", "6000.00", "660.00", "0.00"}},
                "15.01502", ""},
        // 6.66 years from 1 December: 83.33 then 1000 a year for six years leaves 576.67, which a
        // last row (2014, year 6 + 1 after the first) takes.
        CasPlan{"LineaireFractionnaireDerniereLigne",
                {{0, "01/12/2007"}, {1, "Cabinet"}, {2, "6660"}, {7, "6.66"}},
                M::Lineaire, false, false,
                {{"1", " 2007", "0.00", "83.33", "6576.67"},
                 {"2", " 2008", "83.33", "1000.00", "5576.67"},
                 {"3", " 2009", "1083.33", "1000.00", "4576.67"},
                 {"4", " 2010", "2083.33", "1000.00", "3576.67"},
                 {"5", " 2011", "3083.33", "1000.00", "2576.67"},
                 {"6", " 2012", "4083.33", "1000.00", "1576.67"},
                 {"7", " 2013", "5083.33", "1000.00", "576.67"},
                 {"8", " 2014", "6083.33", "576.67", "0.00"}},
                "15.01502", ""}),
    [](const testing::TestParamInfo<CasPlan>& i) { return i.param.nom; });

TEST(Amortissement, TauxAffichesEnSimplePrecision) {
  // t x 100 to seven significant digits: 0.3333 and 0.1666 are fixed, 1/7 in single precision
  // is 0.142857149.
  struct Cas {
    const char* duree;
    const char* taux;
  } cas[] = {{"3", "33,33"}, {"5", "20"}, {"6", "16,66"}, {"7", "14,28571"}, {"12", "8,33"}, {"4", "25"}};
  for (const Cas& c : cas) {
    auto r = Calculer(Champs({{0, "1/1/2007"}, {1, "x"}, {2, "100"}, {7, c.duree}}), M::Lineaire, false, false, ',');
    EXPECT_EQ(r.champs[8], c.taux) << c.duree;
  }
}

TEST(Amortissement, SeparateurDuBureauEtBaseEnFormeFichier) {
  auto r = Calculer(Champs({{0, "1/1/2007"}, {1, "x"}, {2, "1234,56"}, {3, "34,56"}, {7, "4"}}), M::Lineaire, false,
                    false, ',');
  ASSERT_FALSE(r.message);
  EXPECT_EQ(r.champs[4], " 1200");  // the base in the file form, point and leading space
  ASSERT_EQ(r.lignes.size(), 4u);
  EXPECT_EQ(r.lignes[0], (RangeeTableau{"1", " 2007", "0,00", "300,00", "900,00"}));
}

struct CasRefus {
  const char* nom;
  std::map<int, std::string> champs;
  M option;
  std::string message;
};

class Refus : public testing::TestWithParam<CasRefus> {};

TEST_P(Refus, MessageEtChampsGardes) {
  const CasRefus& c = GetParam();
  const auto avant = Champs(c.champs);
  ResultatCalculer r = Calculer(avant, c.option, false, false, '.');
  ASSERT_TRUE(r.message);
  EXPECT_EQ(*r.message, c.message);
  EXPECT_TRUE(r.lignes.empty());
  // Nothing typed is erased: only the base (box 4), and the rate (box 8) of a declining
  // balance, are written before the last refusals.
  for (int k : {0, 1, 2, 3, 6, 7, 9, 10, 11}) EXPECT_EQ(r.champs[k], avant[k]) << "box " << k;
}

const std::map<int, std::string> Valide{{0, "15/03/2007"}, {1, "Voiture"}, {2, "20000"}, {7, "5"},
                                        {8, "ancien"},     {10, "500"},   {11, "123"}};
std::map<int, std::string> Avec(std::map<int, std::string> m, int k, std::string t) {
  m[k] = std::move(t);
  return m;
}

INSTANTIATE_TEST_SUITE_P(
    Amortissement, Refus,
    testing::Values(CasRefus{"SansNature", Avec(Valide, 1, "   "), M::Lineaire, "Donner la nature (un nom)!!"},
                    CasRefus{"SansDate", Avec(Valide, 0, ""), M::Lineaire, "Pas de date d'achat!!!"},
                    CasRefus{"DateImpossible", Avec(Valide, 0, "31/02/2007"), M::Lineaire, "Pas de date d'achat!!!"},
                    CasRefus{"VenteIllisible", Avec(Valide, 9, "en juin"), M::Lineaire, "Date de vente non valide"},
                    CasRefus{"VenteLeJourDAchat", Avec(Valide, 9, "15/03/2007"), M::Lineaire,
                             "Date de Vente antérieure à la date d'achat!!!"},
                    CasRefus{"VenteAvantAchat", Avec(Valide, 9, "01/01/2006"), M::Lineaire,
                             "Date de Vente antérieure à la date d'achat!!!"},
                    CasRefus{"SansPrix", Avec(Valide, 2, "abc"), M::Lineaire, "Pas de prix d'achat ttc...."},
                    CasRefus{"DureeNulle", Avec(Valide, 7, "0.5"), M::Lineaire, "Durée incorrecte...."},
                    CasRefus{"Duree50Lineaire", Avec(Valide, 7, "50"), M::Lineaire, "Durée incorrecte...."},
                    CasRefus{"Duree49EtDemi", Avec(Valide, 7, "49.5"), M::Lineaire, "Durée incorrecte...."},
                    CasRefus{"Duree50Degressif", Avec(Valide, 7, "50"), M::Degressif, "Durée incorrecte...."},
                    CasRefus{"Degressif2ans", Avec(Valide, 7, "2"), M::Degressif,
                             "Impossible d'amortir en dégressif sur moins de trois ans"},
                    CasRefus{"Degressif7ans", Avec(Valide, 7, "7"), M::Degressif,
                             "Durée : non prévue pas le logiciel"}),
    [](const testing::TestParamInfo<CasRefus>& i) { return i.param.nom; });

TEST(Amortissement, RefusDegressifVideLeTauxRefusLineaireLeGarde) {
  auto d = Calculer(Champs(Avec(Valide, 7, "7")), M::Degressif, false, false, '.');
  EXPECT_EQ(d.champs[8], "");
  EXPECT_EQ(d.champs[4], " 20000");
  auto l = Calculer(Champs(Avec(Valide, 2, "")), M::Lineaire, false, false, '.');
  EXPECT_EQ(l.champs[8], "ancien");
  EXPECT_EQ(l.champs[4], "");
}

TEST(Amortissement, QuaranteNeufAnsRemplissentLesCinquanteLignes) {
  // 4900 over 49 years from 1 January: 100 a year (1/49 is a hair over, so the last rows are
  // capped), fifty rows at most with nothing left at the end.
  auto r = Calculer(Champs({{0, "01/01/2000"}, {1, "Locaux"}, {2, "4900"}, {7, "49"}}), M::Lineaire, false, false, '.');
  ASSERT_FALSE(r.message);
  ASSERT_GE(r.lignes.size(), 49u);
  ASSERT_LE(r.lignes.size(), 50u);
  EXPECT_EQ(r.lignes[0][3], "100.00");
  EXPECT_EQ(r.lignes.back()[4], "0.00");
}

TEST(Amortissement, DatesSaisies) {
  using namespace std::chrono;
  struct Cas {
    const char* texte;
    std::optional<year_month_day> date;
  } cas[] = {{"20/04/2007", 2007y / April / 20},     {" 20-4-07 ", 2007y / April / 20},
             {"1.3.2002", 2002y / March / 1},        {"5 1 95", 1995y / January / 5},
             {"2007-04-20", 2007y / April / 20},     {"29/02/2008", 2008y / February / 29},
             {"29/02/2007", std::nullopt},           {"20/13/2007", std::nullopt},
             {"20/04", std::nullopt},                {"20/04/2007/1", std::nullopt},
             {"20//04/2007", std::nullopt},          {"vingt avril", std::nullopt},
             {"", std::nullopt},                     {"12345/1/1", std::nullopt}};
  for (const Cas& c : cas) EXPECT_EQ(LitDateSaisie(c.texte), c.date) << c.texte;
}

}  // namespace
}  // namespace qjk
