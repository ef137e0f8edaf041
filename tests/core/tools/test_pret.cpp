// The loan calculator: payments and tables worked out by hand for small loans at 1 % a month,
// the interest sums at each year end, the refusals, and the printout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tools/pret.h"
#include "core/workspace/imprimante_texte.h"

namespace qjk {
namespace {

const Separateurs Point;

SaisiePret Saisie(std::string montant, std::string taux, std::string mensualites, bool finDeMois = true) {
  SaisiePret s;
  s.montant = std::move(montant);
  s.taux = std::move(taux);
  s.mensualites = std::move(mensualites);
  s.finDeMois = finDeMois;
  return s;
}

std::vector<std::string> Lignes(const std::string& t) {
  std::vector<std::string> l;
  for (std::size_t debut = 0; debut < t.size();) {
    const std::size_t fin = t.find("\r\n", debut);
    EXPECT_NE(fin, std::string::npos) << "every line ends with CR LF";
    if (fin == std::string::npos) break;
    l.push_back(t.substr(debut, fin - debut));
    debut = fin + 2;
  }
  return l;
}

// 1000 at 12 % a year (1 % a month) over two months, paid at the end of each month:
// M = 1000 x 0.01 x 1.0201 / 0.0201 = 507.5124; the first month's interest is 1000 x 1 % = 10,
// so 497.51 of principal; the second repays the remaining 502.49 plus 1 % of it, 5.02.
TEST(Pret, TableauEnFinDeMois) {
  const ResultatPret r = CalculePret(Saisie("1000", "12", "2"), Point);
  EXPECT_EQ(r.refus, "");
  EXPECT_EQ(r.mensualite, "507.51");
  EXPECT_EQ(r.tableau,
            "Mois\t\tVersement\tPrincipal\t\tIntérêts\r\n"
            "1\t\t507.51\t\t497.51\t\t10.00\r\n"
            "2\t\t507.51\t\t502.49\t\t5.02\r\n");
}

// Paid at the start of each month: M = 507.5124 / 1.01 = 502.4876; the first payment is all
// principal, the second carries 1 % of the 497.51 left.
TEST(Pret, TableauEnDebutDeMois) {
  const ResultatPret r = CalculePret(Saisie("1000", "12", "2", false), Point);
  EXPECT_EQ(r.mensualite, "502.49");
  EXPECT_EQ(r.tableau,
            "Mois\t\tVersement\tPrincipal\t\tIntérêts\r\n"
            "1\t\t502.49\t\t502.49\t\t0.00\r\n"
            "2\t\t502.49\t\t497.51\t\t4.98\r\n");
}

// 1200 at 1 % a month over three months from November 2024: M = 12 / (1 - 1.01^-3) = 408.0265.
// Principal parts M / 1.01^3, M / 1.01^2, M / 1.01 = 396.0265, 399.9868, 403.9867 are rounded
// half up to cents, and each interest is M minus the rounded principal, rounded the same way.
TEST(Pret, AvecPremierMoisLesInteretsSontSommesAChaqueFinDAnnee) {
  SaisiePret s = Saisie("1200", "12", "3");
  s.premierMois = "11";
  s.annee = "2024";
  const ResultatPret r = CalculePret(s, Point);
  EXPECT_EQ(r.refus, "");
  EXPECT_EQ(r.mensualite, "408.03");
  EXPECT_EQ(r.tableau,
            "No\t\tMois\t\tVersement\tPrincipal\t\tIntérêts\r\n"
            "1\t\t11/2024\t\t408.03\t\t396.03\t\t12.00\r\n"
            "2\t\t12/2024\t\t408.03\t\t399.99\t\t8.04\r\n"
            "\tSomme des intérêts de l'année écoulée :20.04\r\n"
            "3\t\t01/2025\t\t408.03\t\t403.99\t\t4.04\r\n"
            "\tSomme des intérêts de l'année écoulée :4.04\r\n");
}

TEST(Pret, VingtQuatreMensualitesDepuisNovembre) {
  SaisiePret s = Saisie("10000", "5", "24");
  s.premierMois = "11";
  s.annee = "2024";
  const std::vector<std::string> l = Lignes(*CalculePret(s, Point).tableau);
  // The header, 24 payments and three sums: after the 2nd, the 14th and the 24th payment.
  ASSERT_EQ(l.size(), 28u);
  std::vector<std::size_t> sommes;
  for (std::size_t i = 0; i < l.size(); ++i)
    if (l[i].starts_with("\tSomme des intérêts")) sommes.push_back(i);
  EXPECT_EQ(sommes, (std::vector<std::size_t>{3, 16, 27}));
  EXPECT_TRUE(l[2].starts_with("2\t\t12/2024\t\t"));
  EXPECT_TRUE(l[4].starts_with("3\t\t01/2025\t\t"));
  EXPECT_TRUE(l[26].starts_with("24\t\t10/2026\t\t"));
}

TEST(Pret, DureeEnAnneesQuandLesMensualitesSontAZero) {
  SaisiePret s = Saisie("10000", "5", "0");
  s.annees = "2";
  EXPECT_EQ(NombreMensualites(s), 24);
  EXPECT_EQ(Lignes(*CalculePret(s, Point).tableau).size(), 25u);
  s.annees = "1,5";
  EXPECT_EQ(NombreMensualites(s), 18);
  s.mensualites = "12";  // the count wins over the years
  EXPECT_EQ(NombreMensualites(s), 12);
}

// A rate of 1 or more is a percentage, below 1 a fraction; "," reads as ".".
TEST(Pret, FormesDuTaux) {
  struct Cas {
    const char *a, *b;
  };
  const Cas cas[] = {{"4,5", "0.045"}, {"4.5", "0,045"}, {"1", "0.01"}, {"12", "0,12"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.a);
    const ResultatPret a = CalculePret(Saisie("10000", c.a, "36"), Point);
    const ResultatPret b = CalculePret(Saisie("10000", c.b, "36"), Point);
    EXPECT_EQ(a.refus, "");
    EXPECT_EQ(a.mensualite, b.mensualite);
    EXPECT_EQ(a.tableau, b.tableau);
  }
  // Typed amounts too: 1000,60 borrowed over one month at 12 % costs 1000.60 x 1.01.
  EXPECT_EQ(CalculePret(Saisie("1000,60", "12", "1"), Point).mensualite, "1,010.61");
}

TEST(Pret, Refus) {
  struct Cas {
    SaisiePret s;
    std::string_view message;
    bool mensualite;  // Texte(4) is written before the month and year are checked
  };
  auto avecMois = [](std::string mois, std::string annee) {
    SaisiePret s = Saisie("1000", "5", "12");
    s.premierMois = std::move(mois);
    s.annee = std::move(annee);
    return s;
  };
  const Cas cas[] = {
      {Saisie("0", "5", "12"), MessageValeursPret, false},
      {Saisie("-1000", "5", "12"), MessageValeursPret, false},
      {Saisie("abc", "5", "12"), MessageValeursPret, false},
      {Saisie("1000", "0", "12"), MessageValeursPret, false},
      {Saisie("1000", "", "12"), MessageValeursPret, false},
      {Saisie("1000", "5", "0"), MessageValeursPret, false},
      {Saisie("1000", "5", "-3"), MessageValeursPret, false},
      {Saisie("1000", "5", "1201"), MessageValeursPret, false},
      {avecMois("13", "2024"), MessageMoisPret, true},
      {avecMois("-1", "2024"), MessageMoisPret, true},
      {avecMois("0,5", "2024"), MessageMoisPret, true},
      {avecMois("3", "1899"), MessageAnneePret, true},
      {avecMois("3", "2051"), MessageAnneePret, true},
      {avecMois("3", ""), MessageAnneePret, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.s.montant + " / " + c.s.taux + " / " + c.s.mensualites + " / " + c.s.premierMois + " / " + c.s.annee);
    const ResultatPret r = CalculePret(c.s, Point);
    EXPECT_EQ(r.refus, c.message);
    EXPECT_EQ(r.mensualite.has_value(), c.mensualite);
    EXPECT_FALSE(r.tableau.has_value());
  }
  // The limits themselves are taken.
  EXPECT_EQ(CalculePret(Saisie("1000", "5", "1200"), Point).refus, "");
  EXPECT_EQ(CalculePret(avecMois("12", "2050"), Point).refus, "");
  EXPECT_EQ(CalculePret(avecMois("1", "1900"), Point).refus, "");
}

TEST(Pret, ExtremesSansValeurAbsurde) {
  // The largest amount at the largest rate over the most months still gives finite figures.
  const ResultatPret r = CalculePret(Saisie("900000000000000", "900000000000", "1200"), Point);
  ASSERT_EQ(r.refus, "");
  EXPECT_EQ(r.tableau->find("nan"), std::string::npos);
  EXPECT_EQ(r.tableau->find("inf"), std::string::npos);
}

TEST(Pret, SeparateursDeLUtilisateur) {
  const Separateurs fr{",", "\u202f"};
  // One month at 1 %: 100000 x 1.01.
  const ResultatPret r = CalculePret(Saisie("100000", "12", "1"), fr);
  EXPECT_EQ(r.mensualite, "101\u202f000,00");
  EXPECT_EQ(r.tableau,
            "Mois\t\tVersement\tPrincipal\t\tIntérêts\r\n"
            "1\t\t101\u202f000,00\t\t100\u202f000,00\t\t1\u202f000,00\r\n");
}

TEST(Pret, Impression) {
  SaisiePret s = Saisie("1000", "12", "0");
  s.annees = "2";
  ImprimanteTexte p;
  EXPECT_EQ(ImprimePret(p, s, "Mois\t\tVersement\r\n1\t\t507.51\r\n"), "");
  ASSERT_EQ(p.documents().size(), 1u);
  ASSERT_EQ(p.documents()[0].pages.size(), 1u);
  const PageImprimee& page = p.documents()[0].pages[0];
  EXPECT_EQ(page.textes(), (std::vector<std::string>{
                               "",
                               "             EMPRUNTS",
                               "",
                               "Somme empruntée          :1000 €",
                               "Taux d'intérêt annuel    :12 %",
                               "Nombre de mensualités    :24",
                               "Remb en fin de mois      : Oui",
                               "",
                               "Mois            Versement",
                               "1               507.51",
                               "",
                           }));
  EXPECT_TRUE(page.lignes[1].gras);
  EXPECT_FALSE(page.lignes[3].gras);
  EXPECT_EQ(page.lignes[3].police, "System");
  EXPECT_EQ(page.lignes[3].taille, 10);

  s.finDeMois = false;
  p.Refuse("Aucune imprimante n'est disponible.");
  EXPECT_EQ(ImprimePret(p, s, ""), "Aucune imprimante n'est disponible.");
  EXPECT_EQ(p.documents().size(), 1u);
}

}  // namespace
}  // namespace qjk
