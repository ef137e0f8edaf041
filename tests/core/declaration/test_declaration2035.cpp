// The two layouts of the 2035, their computed lines, the default correspondence, the version
// chosen when the table opens, and erasing.
#include <gtest/gtest.h>

#include <map>

#include "core/declaration/declaration2035.h"
#include "core/workspace/nombres.h"

namespace qjk {
namespace {

// Reads an amount written in text, as the expected values below are.
Monnaie M(std::string_view t) { return LitMontant(t); }

// Colours worked out by hand: red + 256 green + 65536 blue.
constexpr std::int32_t Vert = 12648384;   // 192, 255, 192
// Worked: 255 + 256 × 255 + 65536 × 192 = 12648447.
constexpr std::int32_t Jaune = 12648447;  // 255, 255, 192
constexpr std::int32_t Gris = 14737632;   // 224, 224, 224
constexpr std::int32_t Cyan = 16777152;   // 192, 255, 255
constexpr std::int32_t Rose = 16761087;   // 255, 192, 255

// The expected fields of one layout record, where version 0 is the old layout. A colour of 0 means
// no background.
struct CasModele {
  std::int16_t version;
  int record;
  std::int16_t rangee;
  const char* numero;
  const char* titre;
  const char* intitule;
  const char* code;
  std::int32_t titreFond, detailFond, intituleFond, montantFond;
};

// The display row runs ahead of the record number once lines are inserted: 2004 record 9 is row 10
// and record 50 is row 57, while old record 99 is row 106. Records 43 and 51 of the 2004 layout
// are blank rows.
TEST(Modele2035, RecordsDesDeuxMisesEnPage) {
  const CasModele cas[] = {
      {2004, 1, 1, "01", "RECETTES:", "Recettes encaissées", "AA", 0, 0, Gris, Vert},
      {2004, 7, 7, "07", "", "  TOTAL(lignes 4 à 6)", "AG", 0, 0, 0, Jaune},
      {2004, 9, 10, "09", "Frais de personnel", "Salaires nets et avantages en nature", "BB", Cyan, Cyan, Cyan, Vert},
      {2004, 12, 13, "12", "Impôts et taxes:", "Taxe professionnelle", "BE", Rose, Rose, Rose, Vert},
      {2004, 14, 15, "14", "", "CSG déductible", "BV", 0, 0, Rose, Vert},
      {2004, 19, 20, "19", "Petit outillage", "Total travaux fournit.T services ext.", "BH", Cyan, Vert, Cyan, Jaune},
      {2004, 23, 24, "23", "Frais vehicule: Auto", "", "", Rose, Vert, 0, 0},
      {2004, 26, 27, "", "Charges sociales facultatives", "Total charges sociales.", "BK", Cyan, Vert, Cyan, Jaune},
      {2004, 35, 37, "34", "DETERMINATION RESULTAT", "Excédent (ligne 7 - ligne 33).", "CA", 0, 0, 0, Jaune},
      {2004, 42, 45, "41", "", "Dotation aux amortissements.", "CH", 0, 0, 0, Vert},
      {2004, 43, 46, "", "", "", "", 0, 0, 0, 0},
      {2004, 48, 52, "46", "", "BENEFICE (Ligne 37- Ligne 45).", "CP", 0, 0, 0, Jaune},
      {2004, 50, 57, "", "", "Montant des immobilisations hors Tva déd.", "DA", 0, 0, 0, Vert},
      {2004, 51, 58, "", "", "", "", 0, 0, 0, 0},
      {0, 12, 13, "12", "Impôts et taxes:", "Taxe professionnelle", "BE", Rose, Rose, Rose, Vert},
      {0, 14, 15, "14", "", "Loyers et charges locative", "BF", 0, 0, Gris, Vert},
      {0, 16, 17, "16", "Entretien et réparations", "", "", Cyan, Vert, 0, 0},
      {0, 23, 24, "", "Frais vehicule: Moto", "Total transport et dépl.", "BJ", Rose, Vert, Rose, Jaune},
      {0, 24, 25, "23", "Autres frais de déplacement", "", "", Rose, Vert, 0, 0},
      {0, 34, 35, "32", "", "TOTAL  (ligne 8 à 31).", "BR", 0, 0, 0, Jaune},
      {0, 39, 41, "37", "", "TOTAL (Ligne 34 à 37).", "CE", 0, 0, 0, Jaune},
      {0, 43, 46, "41", "", "Provision pour dépréciation immob non amort.", "CJ", 0, 0, 0, Vert},
      {0, 49, 53, "47", "", "DEFICIT (Ligne 45 - Ligne 37).", "CR", 0, 0, 0, Jaune},
      {0, 99, 106, "", "", "", "", 0, 0, 0, 0},
  };
  // Both tables start zeroed, then each receives one layout.
  Table2035 t2004{}, ancien{};
  Initialise2035_2004(t2004);
  Initialise2035_old(ancien);
  for (const CasModele& x : cas) {
    SCOPED_TRACE(std::to_string(x.version) + " record " + std::to_string(x.record));
    // Version 0 reads the old layout's table.
    const Ligne2035& l = (x.version == 2004 ? t2004 : ancien)[x.record];
    EXPECT_EQ(l.Rangee, x.rangee);
    EXPECT_EQ(l.Numero, x.numero);
    EXPECT_EQ(l.Titre, x.titre);
    EXPECT_EQ(l.Intitule, x.intitule);
    EXPECT_EQ(l.CodeCase, x.code);
    EXPECT_EQ(l.CouleurTitre, x.titreFond);
    EXPECT_EQ(l.CouleurDetail, x.detailFond);
    EXPECT_EQ(l.CouleurIntitule, x.intituleFond);
    EXPECT_EQ(l.CouleurMontant, x.montantFond);
  }
}

// Laying the 2004 layout over the old one keeps every amount. It clears texts inside the form that
// the new layout leaves unused, leaves record 120 alone, and gives record 0 no row.
TEST(Modele2035, LaMiseEnPageGardeLesMontantsEtEffaceLesTextesHorsDuFormulaire) {
  Table2035 t{};
  t[43].MontantLigne = M("5");
  t[17].MontantDetail = M("3");
  t[60].Titre = "ancien texte";
  t[120].Titre = "hors du tableau affiché";
  Initialise2035_old(t);
  Initialise2035_2004(t);
  EXPECT_EQ(t[43].MontantLigne, M("5"));
  EXPECT_EQ(t[17].MontantDetail, M("3"));
  EXPECT_EQ(t[43].Intitule, "");  // old-layout text gone: 43 is outside the 2004 layout
  EXPECT_EQ(t[60].Titre, "");
  EXPECT_EQ(t[120].Titre, "hors du tableau affiché");
  EXPECT_EQ(t[0].Rangee, 0);
}

// The lines are line amounts and the details are detail amounts. Only the line amounts are checked
// after computing.
struct CasCalcul {
  const char* nom;
  std::vector<std::pair<int, const char*>> lignes, details;
  std::map<int, const char*> attendu;  // line amounts
};

// Writes each given amount into its record, line or detail.
void Remplit(Table2035& t, const CasCalcul& x) {
  for (auto [n, v] : x.lignes) t[n].MontantLigne = M(v);
  for (auto [n, v] : x.details) t[n].MontantDetail = M(v);
}

// Worked: L4 = 50000 − 2000, and L7 = 48000 + 100. L19 = details 17 + 22, L24 = 23 + 24, L26 = 25
// + 26 and L30 = 28 + 31. L35 = 48100 − 2152. L47 = 100 + 200 + 10 + 20 + 30. L48 = 46998 − 360.
// When expenses pass receipts, L35 stays 0 and the shortfall goes to L40 and on to L49.
TEST(Calcule2035, MiseEnPage2004) {
  const CasCalcul cas[] = {
      {"recettes, dépenses, résultat",
       {{1, "50000"}, {3, "2000"}, {6, "100"}, {8, "1000"}, {14, "5"}, {16, "7"}, {27, "30"}, {32, "3"}, {33, "2"},
        {36, "1000"}, {37, "50"}, {41, "100"}, {42, "200"}, {44, "10"}, {45, "20"}, {46, "30"}},
       {{17, "200"}, {22, "300"}, {23, "50"}, {24, "25"}, {25, "400"}, {26, "100"}, {28, "10"}, {31, "20"}},
       // L34 = 1000 + 5 + 7 + 500 + 75 + 500 + 30 + 30 + 3 + 2; L39 = 45948 + 1050; L47 = 360
       {{4, "48000"}, {7, "48100"}, {19, "500"}, {24, "75"}, {26, "500"}, {30, "30"}, {34, "2152"}, {35, "45948"},
        {40, "0"}, {39, "46998"}, {47, "360"}, {48, "46638"}, {49, "0"}}},
      {"dépenses au-delà des recettes", {{1, "1000"}, {8, "1500"}}, {},
       {{7, "1000"}, {34, "1500"}, {35, "0"}, {40, "500"}, {39, "0"}, {47, "500"}, {48, "0"}, {49, "500"}}},
      {"dépenses égales aux recettes", {{1, "1000"}, {8, "1000"}}, {},
       {{35, "0"}, {40, "0"}, {48, "0"}, {49, "0"}}},
      {"excédent puis déficit", {{1, "1000"}, {8, "400"}, {41, "900"}}, {},
       {{35, "600"}, {39, "600"}, {47, "900"}, {48, "0"}, {49, "300"}}},
      {"montants négatifs", {{1, "-100"}, {3, "50"}}, {},
       {{4, "-150"}, {7, "-150"}, {35, "0"}, {40, "150"}, {49, "150"}}},
  };
  for (const CasCalcul& x : cas) {
    SCOPED_TRACE(x.nom);
    Table2035 t{};
    Initialise2035_2004(t);
    Remplit(t, x);
    // Version 2004 selects the new layout's computation.
    calcule2035(t, 2004);
    for (auto [n, v] : x.attendu) EXPECT_EQ(t[n].MontantLigne, M(v)) << "ligne " << n;
  }
}

TEST(Calcule2035, AncienneMiseEnPage) {
  Table2035 t{};
  Initialise2035_old(t);
  const CasCalcul x{"ancienne",
                    {{1, "2000"}, {8, "1000"}, {14, "5"}, {15, "6"}, {16, "999"}, {19, "11"}, {24, "13"}},
                    {{16, "100"}, {17, "7"}, {21, "50"}, {22, "30"}, {23, "20"}, {24, "10"}},
                    // L18 = 100 + 7 + 50; L23 = 30 + 20 + 10; the detail lines' own amounts count for nothing
                    {{18, "157"}, {23, "60"}, {34, "1228"}, {35, "772"}, {39, "772"}, {48, "772"}, {19, "11"},
                     {24, "13"}}};
  Remplit(t, x);
  Calcule2035_old(t);
  for (auto [n, v] : x.attendu) EXPECT_EQ(t[n].MontantLigne, M(v)) << "ligne " << n;
}

// Version 7 is neither layout, so the whole table must compare equal to its copy taken before.
TEST(Calcule2035, UneAutreVersionNeCalculeRien) {
  Table2035 t{};
  t[1].MontantLigne = M("100");
  t[4].MontantLigne = M("7");
  const Table2035 avant = t;
  calcule2035(t, 7);
  EXPECT_EQ(t, avant);
}

// Maps column kinds to 2035 records. Kinds 6 to 14 go one record lower in the old layout. Only the
// first column labelled exactly "CSG déduct" maps to record 14, and only in 2004: a duplicate or a
// trailing space gets nothing. Any earlier choice is cleared.
TEST(CorrespondanceParDefaut, ParMiseEnPage) {
  LibellesColonnes2035 libelles;
  libelles[30] = "CSG déduct";
  libelles[31] = "CSG déduct";  // only the first counts
  libelles[32] = "CSG déduct ";
  const std::map<int, int> commun = {{1, 8},   {2, 9},   {3, 10},  {4, 11},  {5, 13},  {15, 24}, {16, 25},
                                     {17, 27}, {18, 28}, {19, 30}, {20, 31}, {21, 32}, {22, 12}, {23, 33},
                                     {24, 29}, {26, 12}, {57, 26}};
  std::map<int, int> v2004 = commun, ancien = commun;
  v2004.insert({{6, 15}, {7, 16}, {8, 17}, {9, 18}, {10, 19}, {11, 20}, {12, 21}, {13, 22}, {14, 23}, {30, 14}});
  ancien.insert({{6, 14}, {7, 15}, {8, 16}, {9, 17}, {10, 18}, {11, 19}, {12, 20}, {13, 21}, {14, 22}});
  for (auto [version, attendu] : {std::pair{std::int16_t{2004}, v2004}, std::pair{std::int16_t{0}, ancien}}) {
    SCOPED_TRACE(version);
    TableCorrespondance2035 c{};
    c[40] = 7;  // a former choice not in the default
    ASSERT_TRUE(CorrespondanceParDefaut(c, version, libelles));
    // Every kind from 0 to 100 is checked, so anything outside the default must be 0.
    for (int k = 0; k <= 100; ++k) EXPECT_EQ(c[k], attendu.contains(k) ? attendu.at(k) : 0) << "type " << k;
  }
  TableCorrespondance2035 c{};
  c[5] = 3;
  // An unknown version returns false and leaves the table as it was.
  EXPECT_FALSE(CorrespondanceParDefaut(c, 7, libelles));
  EXPECT_EQ(c[5], 3);
}

// The table opens in 2004 when no line amount is set in records up to 100. A stored 0 with a line
// amount stays old. The return tells whether the version changed, and record 14's wording shows
// which layout was applied.
TEST(Ouvre2035, VersionEtMiseEnPage) {
  struct Cas {
    const char* nom;
    std::int16_t stockee;
    int record;        // record given an amount; 0: none
    bool detail;       // the amount is a detail amount
    std::int16_t attendue;
  };
  const Cas cas[] = {
      {"table vide: 2004", 0, 0, false, 2004},
      {"ancienne remplie", 0, 5, false, 0},
      {"2004 remplie", 2004, 5, false, 2004},
      {"seul un détail: vide", 0, 17, true, 2004},
      {"record 100 compte", 0, 100, false, 0},
      {"record 101 ne compte pas", 0, 101, false, 2004},
      {"autre version vide", 7, 0, false, 2004},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.nom);
    Table2035 t{};
    // Writes either the detail amount or the line amount of the chosen record.
    if (x.record) (x.detail ? t[x.record].MontantDetail : t[x.record].MontantLigne) = M("30");
    std::int16_t version = x.stockee;
    EXPECT_EQ(Ouvre2035(t, version), x.attendue != x.stockee);
    EXPECT_EQ(version, x.attendue);
    EXPECT_EQ(t[14].Intitule, x.attendue == 2004 ? "CSG déductible" : "Loyers et charges locative");
    if (x.record) {
      EXPECT_EQ(x.detail ? t[x.record].MontantDetail : t[x.record].MontantLigne, M("30"));
    }
  }
}

// Version 7 with a line amount stays 7 and returns false. Texts read from the file and amounts
// survive, while every layout field left by the earlier 2004 opening is cleared.
TEST(Ouvre2035, UneAutreVersionGardeSesTextesSansMiseEnPage) {
  Table2035 t{};
  Initialise2035_2004(t);  // left from an earlier opening
  t[1].Titre = "texte lu";
  t[1].Intitule = "intitulé lu";
  t[1].MontantLigne = M("12");
  std::int16_t version = 7;
  EXPECT_FALSE(Ouvre2035(t, version));
  EXPECT_EQ(version, 7);
  EXPECT_EQ(t[1].Titre, "texte lu");
  EXPECT_EQ(t[1].Intitule, "intitulé lu");
  EXPECT_EQ(t[1].MontantLigne, M("12"));
  EXPECT_EQ(t[1].Numero, "");
  EXPECT_EQ(t[1].CodeCase, "");
  EXPECT_EQ(t[1].Rangee, 0);
  EXPECT_EQ(t[1].CouleurMontant, 0);
}

// Efface2035 zeroes the amounts and the correspondence from index 0 to 99 only, and leaves texts
// untouched.
TEST(Efface2035, MontantsEtCorrespondanceJusquA99) {
  Table2035 t{};
  t[1].MontantLigne = M("1");
  t[99].MontantDetail = M("2");
  t[100].MontantLigne = M("3");
  t[1].Titre = "garde";
  TableCorrespondance2035 c{};
  c[0] = 4;
  c[99] = 5;
  c[100] = 6;
  Efface2035(t, c);
  EXPECT_TRUE(t[1].MontantLigne.estNul());
  EXPECT_TRUE(t[99].MontantDetail.estNul());
  EXPECT_EQ(t[100].MontantLigne, M("3"));
  EXPECT_EQ(t[1].Titre, "garde");
  EXPECT_EQ(c[0], 0);
  EXPECT_EQ(c[99], 0);
  EXPECT_EQ(c[100], 6);
}

}  // namespace
}  // namespace qjk
