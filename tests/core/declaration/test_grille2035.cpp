// The 2035 window's grid as data: the annex and correspondence modes, typing in a light-green
// cell, the francs of the current cell, and the printed annex.
#include <gtest/gtest.h>

#include "core/declaration/annexe2035.h"
#include "core/declaration/grille2035.h"
#include "core/workspace/imprimante_texte.h"
#include "tests/core/declaration/journal_2035.h"

namespace qjk {
namespace {

using test::Mt;

// Background values compared with each cell's fond. Tests compare them exactly, so a change in the
// grid's palette must be mirrored here.
constexpr std::int32_t Vert = 12648384;
constexpr std::int32_t Jaune = 12648447;
constexpr std::int32_t Gris = 14737632;
constexpr std::int32_t Cyan = 16777152;

// Expected printed lines are assembled from these runs of spaces. n is cast to size_t, so it must
// not be negative.
std::string Blancs(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The journal of journal_2035.h filled in the 2004 layout.
struct Rempli {
  std::unique_ptr<test::Journal> c = test::Journal2035();
  Table2035 t{};
  // Starts at 0. Ouvre2035 on this empty table turns it into the 2004 layout, and every fill below
  // reads the version it set, so opening must come first.
  std::int16_t version = 0;
  TableCorrespondance2035 corr{};
  Rempli() {
    Ouvre2035(t, version);
    const Entrees2035 e(*c);
    RemplitRecettesEtFrais(t, version, corr, e.entrees(), {});
    // Depreciation 1234.5 and fixed assets 5000; row 57 of the grid shows the 5000.
    RemplitAmortissements(t, version, AmortissementsAnnee{Mt("1234.5"), Mt("5000")});
    const auto gains = test::Gains();
    RemplitGainsDivers(t, version, gains);
  }
  // Annexe mode, using the correspondence the receipts-and-expenses fill set up.
  Grille2035 Annexe() const { return ConstruitGrille2035(t, version, Mode2035::Annexe, corr); }
};

// Grid rows are not record numbers one for one: an empty row after the receipts shifts the later
// records, e.g. record 9 on row 10 and record 17 on row 18.
TEST(Grille2035, ModeAnnexe) {
  Rempli r;
  r.t[9].MontantDetail = Mt("5");   // its detail cell is cyan: not shown
  r.t[17].MontantLigne = Mt("6");   // a detail line has no amount cell
  const Grille2035 g = r.Annexe();
  // Columns: 0 line number, 1 heading, 2 detail, 3 label, 4 box code, 5 amount.
  EXPECT_EQ(g.at(1, 0), (Case2035{"01", 0}));
  EXPECT_EQ(g.at(1, 1), (Case2035{"RECETTES:", 0}));
  EXPECT_EQ(g.at(1, 2), (Case2035{"", 0}));
  EXPECT_EQ(g.at(1, 3), (Case2035{"Recettes encaissées", Gris}));
  EXPECT_EQ(g.at(1, 4), (Case2035{"AA", 0}));
  // Green marks a typed amount and yellow a computed one: 38702 = 40702 - 2000.
  EXPECT_EQ(g.at(1, 5), (Case2035{"40702", Vert}));
  EXPECT_EQ(g.at(4, 5), (Case2035{"38702", Jaune}));
  EXPECT_EQ(g.at(10, 2), (Case2035{"", Cyan}));
  EXPECT_EQ(g.at(18, 2), (Case2035{"120", Vert}));
  EXPECT_EQ(g.at(18, 5), (Case2035{"", 0}));
  EXPECT_EQ(g.at(20, 2), (Case2035{"40", Vert}));
  EXPECT_EQ(g.at(20, 5), (Case2035{"160", Jaune}));
  EXPECT_EQ(g.at(8, 3), (Case2035{}));  // the empty row between receipts and expenses
  EXPECT_EQ(g.at(57, 5), (Case2035{"5000", Vert}));
}

// In correspondence mode each cell shows the expense column that feeds that record instead of its
// amount.
TEST(Grille2035, ModeCorrespondance) {
  Rempli r;
  LibellesColonnes2035 libelles;
  // Column 30 gets a label, so preparing the default correspondence can map it; the fill test
  // shows it lands on record 14, shown on row 15.
  libelles[30] = "CSG déduct";
  TableCorrespondance2035 corr{};
  // Returns true only when it sets the table; the second call finds it set and returns false.
  EXPECT_TRUE(PrepareCorrespondance2035(corr, r.version, libelles));
  EXPECT_FALSE(PrepareCorrespondance2035(corr, r.version, libelles));  // already set
  const Grille2035 g = ConstruitGrille2035(r.t, r.version, Mode2035::Correspondance, corr);
  EXPECT_EQ(g.at(13, 5).texte, "26");  // kinds 22 and 26 feed "Taxe professionnelle": the last shows
  EXPECT_EQ(g.at(15, 5).texte, "30");
  EXPECT_EQ(g.at(18, 2).texte, "8");   // a detail line shows it in the detail column
  EXPECT_EQ(g.at(18, 5).texte, "");
  EXPECT_EQ(g.at(27, 2).texte, "57");
  // Only the text is blanked: the cell keeps its green background.
  EXPECT_EQ(g.at(1, 5).texte, "");     // no amounts in this mode
  EXPECT_EQ(g.at(1, 5).fond, Vert);
}

// Version 7 has no layout, so every cell stays default-constructed.
TEST(Grille2035, UneAutreVersionEstVide) {
  Rempli r;
  const Grille2035 vide{};
  EXPECT_EQ(ConstruitGrille2035(r.t, 7, Mode2035::Annexe, r.corr).cases, vide.cases);
}

TEST(Saisie2035, CaseVerteEnModeAnnexe) {
  Rempli r;
  Grille2035 g = r.Annexe();
  // Only green cells accept typing. Labels, computed cells and rows outside the grid, such as row
  // 200, all return false rather than failing.
  EXPECT_FALSE(CaseSaisissable2035(g, 4, 5));  // computed
  EXPECT_FALSE(CaseSaisissable2035(g, 1, 3));
  EXPECT_FALSE(CaseSaisissable2035(g, 200, 5));
  // A typed character replaces the value; a double-click opens the value to correct.
  EXPECT_EQ(TexteOuverture2035(g, 1, 5, "3"), "3");
  EXPECT_EQ(TexteOuverture2035(g, 1, 5, "-"), "-");
  // With no typed character the cell opens on its current text.
  EXPECT_EQ(TexteOuverture2035(g, 1, 5, ""), "40702");

  // The trailing space is accepted. Both the record and the grid cell change, and computed rows
  // are redrawn: 39000 = 41000 - 2000, and the 298 on row 52 is 41000 - 40702.
  auto res = ValideSaisie2035(g, r.t, r.version, r.corr, Mode2035::Annexe, 1, 5, "41000 ");
  EXPECT_TRUE(res.donneesModifiees);
  EXPECT_FALSE(res.structureModifiee);
  EXPECT_TRUE(res.messages.empty());
  EXPECT_EQ(r.t[1].MontantLigne, Mt("41000"));
  EXPECT_EQ(g.at(1, 5).texte, "41000");
  EXPECT_EQ(g.at(4, 5).texte, "39000");   // recomputed and redisplayed
  EXPECT_EQ(g.at(52, 5).texte, "35330");  // record 48: 35032 + 298

  // A detail cell writes MontantDetail, and a negative value is accepted.
  res = ValideSaisie2035(g, r.t, r.version, r.corr, Mode2035::Annexe, 18, 2, "-20");
  EXPECT_EQ(r.t[17].MontantDetail, Mt("-20"));
  EXPECT_EQ(g.at(20, 5).texte, "20");  // L19 = -20 + 40

  // Both decimal separators are refused with the same message, leaving the table and the grid as
  // they were.
  for (const char* refuse : {"12,5", "12.5"}) {
    res = ValideSaisie2035(g, r.t, r.version, r.corr, Mode2035::Annexe, 1, 5, refuse);
    ASSERT_EQ(res.messages.size(), 1u);
    EXPECT_EQ(res.messages[0].texte, "Ne rentrer que des valeurs entieres.");
    EXPECT_EQ(r.t[1].MontantLigne, Mt("41000"));
    EXPECT_EQ(g.at(1, 5).texte, "41000");
  }

  // A value too wide for an amount is refused the same way, and 41000 is kept.
  res = ValideSaisie2035(g, r.t, r.version, r.corr, Mode2035::Annexe, 1, 5, "99999999999999999999");
  ASSERT_EQ(res.messages.size(), 1u);
  EXPECT_EQ(res.messages[0].texte, "Valeur trop grande : elle n'a pas été prise.");
  EXPECT_EQ(r.t[1].MontantLigne, Mt("41000"));
  EXPECT_EQ(g.at(1, 5).texte, "41000");

  ValideSaisie2035(g, r.t, r.version, r.corr, Mode2035::Annexe, 1, 5, "");  // a cleared cell is 0
  EXPECT_EQ(g.at(1, 5).texte, "0");
  // 0 - 2000.
  EXPECT_EQ(g.at(4, 5).texte, "-2000");

  // Typing into a computed cell is ignored: the table stays equal to its copy and no change is
  // reported.
  const Table2035 avant = r.t;
  res = ValideSaisie2035(g, r.t, r.version, r.corr, Mode2035::Annexe, 4, 5, "5");
  EXPECT_FALSE(res.donneesModifiees);
  EXPECT_EQ(r.t, avant);
}

// The typed number is an expense column, and the record behind the cell is stored at that index of
// corr; this counts as a structure change.
TEST(Saisie2035, CaseVerteEnModeCorrespondance) {
  Rempli r;
  TableCorrespondance2035 corr{};
  Grille2035 g = ConstruitGrille2035(r.t, r.version, Mode2035::Correspondance, corr);
  // Row 14 shows record 13 "Autres impôts"; row 18 the detail record 17.
  auto res = ValideSaisie2035(g, r.t, r.version, corr, Mode2035::Correspondance, 14, 5, "5");
  EXPECT_TRUE(res.structureModifiee);
  EXPECT_EQ(corr[5], 13);
  EXPECT_EQ(g.at(14, 5).texte, "5");
  ValideSaisie2035(g, r.t, r.version, corr, Mode2035::Correspondance, 18, 2, "27 ");
  EXPECT_EQ(corr[27], 17);
  // Out-of-range, negative and non-numeric input leave the structure unchanged.
  for (const char* ignore : {"101", "-3", "abc"}) {
    res = ValideSaisie2035(g, r.t, r.version, corr, Mode2035::Correspondance, 14, 5, ignore);
    EXPECT_FALSE(res.structureModifiee) << ignore;
  }
  EXPECT_EQ(r.t[13].MontantLigne, Mt("100"));  // amounts untouched
}

// Converts a cell's euro amount to francs at 6.55957, with two decimals, the given separator and a
// trailing " F".
TEST(Francs2035, CaseCourante) {
  Grille2035 g;
  g.at(1, 0).texte = "01";
  g.at(1, 5).texte = "1200";
  g.at(2, 5).texte = "0";
  g.at(3, 2).texte = "-10";
  EXPECT_EQ(TexteFrancs2035(g, 1, 5, ','), "7871,48 F");  // 1200 x 6.55957 = 7871.484
  // -10 x 6.55957 = -65.5957, rounded to -65,60.
  EXPECT_EQ(TexteFrancs2035(g, 3, 2, ','), "-65,60 F");
  EXPECT_EQ(TexteFrancs2035(g, 1, 0, ','), "");  // a line number is no amount
  // A zero amount or an empty cell gives no text.
  EXPECT_EQ(TexteFrancs2035(g, 2, 5, ','), "");
  EXPECT_EQ(TexteFrancs2035(g, 5, 5, ','), "");
}

// Each element pairs a list entry with a number, 3 and 5 here. The "Cpt: 4" entry, with nothing
// after its number, is not among the first two results.
TEST(ListeFrais2035, ColonnesAvecLibelle) {
  auto c = test::Journal2035();
  std::array<std::string, 51> liste;
  liste[6] = "Cpt: 3    Charges soc";
  liste[8] = "Cpt: 5    Impôts";
  liste[7] = "Cpt: 4    ";
  const auto v = ListeFrais2035(liste, c->LibellesColonnes);
  ASSERT_GE(v.size(), 2u);
  EXPECT_EQ(v[0], (ElementFrais2035{"Cpt: 3    Charges soc", 3}));
  EXPECT_EQ(v[1], (ElementFrais2035{"Cpt: 5    Impôts", 5}));
  EXPECT_EQ(Titre2035(Mode2035::Annexe, "compta2007"), "Annexe à la 2035 de compta2007");
  EXPECT_EQ(Titre2035(Mode2035::Correspondance, "compta2007"), "Correspondance frais=>ligne 2035 pour compta2007");
}

TEST(Annexe2035, LignesImprimees) {
  Rempli r;
  const auto l = Annexe2035(r.Annexe());
  // Three title lines, then one line for each of the 61 rows.
  ASSERT_EQ(l.size(), 64u);  // three title lines and rows 0..60
  EXPECT_EQ(l[0], "");
  EXPECT_EQ(l[1], Blancs(24) + "ANNEXE A LA 2035");
  EXPECT_EQ(l[2], "");
  EXPECT_EQ(l[3], "");  // row 0 has no record
  // Number and two blanks; heading at 6 on 35 characters; detail at 48; label at 58 on 35;
  // box at 100; amount at 105.
  EXPECT_EQ(l[3 + 1], "01" + Blancs(4) + "RECETTES:" + Blancs(26 + 7 + 10) + "Recettes encaissées" +
                          Blancs(16 + 7) + "AA" + Blancs(3) + "40702");
  EXPECT_EQ(l[3 + 8], "");
  // Padding trace: "19" plus 4 blanks reaches 6; the 15-character heading plus 20 blanks fills 35,
  // reaching 41; 7 more reach the detail at 48; "40" plus 8 blanks reaches the label at 58.
  EXPECT_EQ(l[3 + 20], "19" + Blancs(4) + "Petit outillage" + Blancs(20 + 7) + "40" + Blancs(8) +
                           "Total travaux fournit.T services ex" + Blancs(7) + "BH" + Blancs(3) + "160");
  // No line number and no heading number: the 29-character heading starts after 6 blanks.
  EXPECT_EQ(l[3 + 27], Blancs(6) + "Charges sociales facultatives" + Blancs(6 + 7) + "700" + Blancs(7) +
                           "Total charges sociales." + Blancs(12 + 7) + "BK" + Blancs(3) + "700");
  EXPECT_EQ(l[3 + 46], "");  // record 43 is outside the 2004 layout
  // Only the label, box and amount are filled, so the line starts with 58 blanks.
  EXPECT_EQ(l[3 + 57], Blancs(58) + "Montant des immobilisations hors Tv" + Blancs(7) + "DA" + Blancs(3) + "5000");
  EXPECT_EQ(l[3 + 60], "");
}

TEST(Annexe2035, TexteDeLaTableOuverte) {
  Rempli r;
  // Must equal the printed lines, each ended by "\n".
  const std::string texte = TexteAnnexe2035(r.t, r.version);
  std::string attendu;
  for (const std::string& l : Annexe2035(r.Annexe())) attendu += l + "\n";
  EXPECT_EQ(texte, attendu);

  // Another version: every row blank.
  std::string blanc = "\n" + Blancs(24) + "ANNEXE A LA 2035\n\n";
  // The three title lines, then 61 empty rows for rows 0 to 60.
  for (int i = 0; i <= 60; ++i) blanc += "\n";
  EXPECT_EQ(TexteAnnexe2035(r.t, 7), blanc);
}

// Success returns an empty string and prints one page of 64 lines. Only the three title lines are
// bold, and every line uses the System font at size 10.
TEST(Annexe2035, Impression) {
  Rempli r;
  const Grille2035 g = r.Annexe();
  ImprimanteTexte p;
  EXPECT_EQ(ImprimeAnnexe2035(p, g), "");
  ASSERT_EQ(p.documents().size(), 1u);
  ASSERT_EQ(p.documents()[0].pages.size(), 1u);
  const auto& lignes = p.documents()[0].pages[0].lignes;
  ASSERT_EQ(lignes.size(), 64u);
  const auto attendu = Annexe2035(g);
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    EXPECT_EQ(lignes[i].texte, attendu[i]) << i;
    EXPECT_EQ(lignes[i].gras, i < 3) << i;
    EXPECT_EQ(lignes[i].police, "System");
    EXPECT_EQ(lignes[i].taille, 10);
  }

  ImprimanteTexte refusee;
  refusee.Refuse("L'imprimante « bureau » n'a pas pu démarrer.");
  // A printer that refuses to start has its message returned unchanged.
  EXPECT_EQ(ImprimeAnnexe2035(refusee, g), "L'imprimante « bureau » n'a pas pu démarrer.");
}

TEST(Annexe2035, UnMontantTropLargeNeColleJamaisAuTexteSuivant) {
  Grille2035 g;
  g.at(1, 2).texte = "-123456789012";
  g.at(1, 3).texte = "Achats";
  const auto l = Annexe2035(g);
  // 13 characters from column 48 run past the label's column 58, yet a single space still
  // separates the amount from the label.
  EXPECT_EQ(l[4], Blancs(48) + "-123456789012 Achats");
}

}  // namespace
}  // namespace qjk
