// The debit/credit analysis in its four views, and the DAS2 aid's list, worked out by hand.
#include <gtest/gtest.h>

#include "core/declaration/analyse.h"
#include "core/declaration/das2.h"
#include "tests/core/compute/journal_essai.h"
#include "tests/core/declaration/lignes_etat.h"

namespace qjk {
namespace {

using test::Depense;
using test::Mt;
using test::Recette;

// January: receipts 100.60, expenses 50.30 from the account. February: a loan of 1000.
// March: 100 at 100 % paid from the personal account. April: 100 at 60 % from the account.
std::unique_ptr<test::Journal> JournalAnalyse() {
  // Column 93 is labelled "Emprunts" and column 58 "Autres rct"; the view texts quote these
  // labels.
  auto c = test::JournalCalcule();
  c->NomCompta = "/carnolets/Cabinet";
  c->LibellesColonnes[93] = "Emprunts";
  c->LibellesColonnes[58] = "Autres rct";
  test::Ajoute(*c, Recette(3, 1, "100.6", 94));
  test::Ajoute(*c, Depense(4, 1, "50.3", 5));
  test::Ajoute(*c, Recette(5, 2, "1000", 93));
  test::Ajoute(*c, Depense(6, 3, "100", 5, 61));
  test::Ajoute(*c, Depense(7, 4, "100", 6, 60, "60"));
  return c;
}

// Each view builds a grid from the analysis. Worked, professional view: credits 100.6 and debits
// 50.3 + 100 + 60 = 210.3 give a difference of −109.7, shown as −110. The account view leaves out
// March's line paid from 61. The personal view keeps only April's private 40.
TEST(Analyse, QuatreVues) {
  auto c = JournalAnalyse();
  struct Cas {
    VueAnalyse vue;
    std::array<std::string, 4> janvier, fevrier, mars, avril, annee;
  };
  const Cas cas[] = {
      // The difference is rounded down after the subtraction; the loan is not a professional receipt.
      {VueAnalyse::Professionnelle,
       {"JANVIER", "100", "50", "50"}, {"FEVRIER", "0", "0", "0"}, {"MARS", "0", "100", "-100"},
       {"AVRIL", "0", "60", "-60"}, {"Totaux An:", "100", "210", "-110"}},
      {VueAnalyse::ComptePro,
       {"JANVIER", "100", "50", "50"}, {"FEVRIER", "1000", "0", "1000"}, {"MARS", "0", "0", "0"},
       {"AVRIL", "0", "100", "-100"}, {"Totaux An:", "1100", "150", "950"}},
      {VueAnalyse::Tout,
       {"JANVIER", "100", "50", "50"}, {"FEVRIER", "1000", "0", "1000"}, {"MARS", "0", "100", "-100"},
       {"AVRIL", "0", "100", "-100"}, {"Totaux An:", "1100", "250", "850"}},
      {VueAnalyse::Personnelle,
       {"JANVIER", "100", "0", "100"}, {"FEVRIER", "1000", "0", "1000"}, {"MARS", "0", "0", "0"},
       {"AVRIL", "0", "40", "-40"}, {"Totaux An:", "1100", "40", "1060"}},
  };
  for (const Cas& x : cas) {
    const Analyse a = CalculeAnalyse(*c, x.vue);
    // Row 0 holds the headings, rows 1 to 12 the months and row 13 the year's totals.
    const GrilleAnalyse g = ConstruitGrilleAnalyse(a, x.vue);
    const int v = static_cast<int>(x.vue);
    EXPECT_EQ(g[1], x.janvier) << v;
    EXPECT_EQ(g[2], x.fevrier) << v;
    EXPECT_EQ(g[3], x.mars) << v;
    EXPECT_EQ(g[4], x.avril) << v;
    EXPECT_EQ(g[13], x.annee) << v;
    EXPECT_EQ(g[12][0], "DECEMBRE");
    // The chart takes the exact figures.
    EXPECT_EQ(a.C[1], Mt("100.6")) << v;
  }
  // The account view and the everything view head their columns differently.
  EXPECT_EQ(ConstruitGrilleAnalyse(CalculeAnalyse(*c, VueAnalyse::ComptePro), VueAnalyse::ComptePro)[0],
            (std::array<std::string, 4>{"", "Crédit:", "Débit:", "C - D :"}));
  EXPECT_EQ(ConstruitGrilleAnalyse(CalculeAnalyse(*c, VueAnalyse::Tout), VueAnalyse::Tout)[0],
            (std::array<std::string, 4>{"", "Recettes:", "Dépenses:", "R - D :"}));

  // A first option character of 1 brings the loan into the professional view's February credits.
  c->OptionsRecettes = "1000000000";
  EXPECT_EQ(CalculeAnalyse(*c, VueAnalyse::Professionnelle).C[2], Mt("1000"));
}

// The receipt text follows the options and the VAT flag: TTC becomes HT, and the second option
// character turns "pas Autres rct" into "+ Autres rct".
TEST(Analyse, TextesDesVues) {
  auto c = JournalAnalyse();
  TextesAnalyse t = TextesVueAnalyse(*c, VueAnalyse::Professionnelle);
  EXPECT_EQ(t.titre, "Recettes, dépenses professionnelles.");
  EXPECT_EQ(t.recettes,
            "RECETTES professionnelles, TTC: chèques, espèces, virement caisse, CB,  pas Emprunts, pas Autres rct.");
  c->OptionsRecettes = "0100000000";
  c->GereTVA = true;
  t = TextesVueAnalyse(*c, VueAnalyse::Professionnelle);
  EXPECT_EQ(t.recettes,
            "RECETTES professionnelles, HT: chèques, espèces, virement caisse, CB,  pas Emprunts, + Autres rct.");
  // The account view's list is empty between its commas in this journal.
  EXPECT_EQ(TextesVueAnalyse(*c, VueAnalyse::ComptePro).recettes, "CREDITS sur compte pro HT = , , , , , , .");
  EXPECT_EQ(TextesVueAnalyse(*c, VueAnalyse::Personnelle).depenses,
            "Dépenses personnelles (sur compte du praticien et part privée des frais prof)en HT.");
  // The title quotes NomCompta as stored, path included.
  EXPECT_EQ(TitreAnalyse(*c), "Etude du compte et de l'activité de /carnolets/Cabinet (toutes opérations).");
}

// A journal with no qualifying line yields only the three section headings.
TEST(DAS2, SeulementLesTitres) {
  auto c = test::JournalCalcule();
  test::Ajoute(*c, Depense(4, 1, "50", 5));
  EXPECT_EQ(test::LignesEtat(AideDAS2(*c, ',')),
            (std::vector<std::string>{"", "    AIDE AU DAS2", " Sommes versées aux remplaçants: ",
                                      "(Calculer les totaux pour chaque médecins, mettre dans le DAS2)", "Montant HT.",
                                      "", " Honoraires versés (à déclarer?): ", "(Certains sont à mettre dans le DAS2)",
                                      "", " Cotisations versées (à déclarer?): ",
                                      "(Celle de l'AGA est à mettre dans le DAS2)"}));
}

// Each listed line shows the date, then the wording with its leading spaces trimmed, cut or padded
// to 25 characters, then the amount right-aligned in 10. Worked: "Expert" has 6 characters plus 19
// spaces, while "Remplacement Dr Martin du" already fills 25 characters.
TEST(DAS2, LignesEtTotauxImportes) {
  auto c = test::JournalCalcule();
  Ecriture remplacement = Depense(5, 3, "1234.5", 52);
  remplacement.Libelle = "Remplacement Dr Martin du 1er au 15 mars";
  test::Ajoute(*c, remplacement);
  test::Ajoute(*c, Recette(1, 6, "10", 94));  // a line with a blank wording does not end June
  Ecriture expert = Depense(12, 6, "80", 12);
  expert.Libelle = "  Expert";
  expert.MontantHT = Mt("66.67");
  test::Ajoute(*c, expert);
  Ecriture aga = Depense(20, 11, "150", 19);
  aga.Libelle = "Cotisation AGA";
  test::Ajoute(*c, aga);
  c->FraisImportes[12].Montant = Mt("300");
  c->FraisImportes[19].Montant = Mt("45.5");

  // The separator argument sets the decimal mark of the listed amounts.
  auto l = test::LignesEtat(AideDAS2(*c, '.'));
  EXPECT_EQ(l[5], " 05/03: \tRemplacement Dr Martin du   1234.50 €");
  EXPECT_EQ(l[9], " 12/06: \tExpert" + std::string(19, ' ') + "     80.00 €");
  // The imported totals follow the listed lines in their sections. The fees total shows two
  // decimals, while the dues total is written as 45.5.
  EXPECT_EQ(l[11], "Honoraires versés importés (à déclarer?):300.00 €");
  EXPECT_EQ(l[15], " 20/11: \tCotisation AGA" + std::string(11, ' ') + "    150.00 €");
  EXPECT_EQ(l[17], "Cotisations versées importées: 45.5 €");
  // Eighteen lines in all, counting the headings and blank lines.
  EXPECT_EQ(l.size(), 18u);

  // With VAT managed, the line shows its MontantHT of 66.67 in place of 80.
  c->GereTVA = true;  // the amount without VAT, written as the user's settings say
  l = test::LignesEtat(AideDAS2(*c, ','));
  EXPECT_EQ(l[9], " 12/06: \tExpert" + std::string(19, ' ') + "     66,67 €");
}

}  // namespace
}  // namespace qjk
