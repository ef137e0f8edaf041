// The fills of the 2035 from the journal of journal_2035.h, worked out by hand for each layout:
// receipts with their options and regularisations, expense columns through the correspondence,
// depreciation and gains, then the computed lines and the result.
#include <gtest/gtest.h>

#include <map>

#include "core/declaration/remplissage2035.h"
#include "tests/core/declaration/journal_2035.h"

namespace qjk {
namespace {

using test::Mt;

using Attendu = std::map<int, const char*>;

void Verifie(const Table2035& t, const Attendu& lignes, const Attendu& details) {
  for (auto [n, v] : lignes) EXPECT_EQ(FormatCourt(t[n].MontantLigne), v) << "ligne " << n;
  for (auto [n, v] : details) EXPECT_EQ(FormatCourt(t[n].MontantDetail), v) << "détail " << n;
}

// The three buttons in turn, as the command line's --remplir does them.
void RemplitTout(const test::Journal& c, Table2035& t, std::int16_t version, TableCorrespondance2035& corr) {
  const Entrees2035 e(c);
  RemplitRecettesEtFrais(t, version, corr, e.entrees(), {});
  RemplitAmortissements(t, version, AmortissementsAnnee{Mt("1234.5"), Mt("5000")});
  const auto gains = test::Gains();
  RemplitGainsDivers(t, version, gains);
}

TEST(Remplissage2035, JournalEnMiseEnPage2004) {
  auto c = test::Journal2035();
  Table2035 t{};
  std::int16_t version = 0;
  Ouvre2035(t, version);
  ASSERT_EQ(version, 2004);
  TableCorrespondance2035 corr{};
  RemplitTout(*c, t, version, corr);
  // L1 = 40000 + 500.5 + 200 + 1 (regularisation of 95) = 40701.5, rounded once: 40702; the
  // loan, other receipts and the transfer of funds are not counted.
  // L10 = 1000 - 150; L12 = 300 + 281 (280.6); L13 = 40 + 60 imported; L14 = CSG column 30;
  // D17 = 120 (120.5, half to even); D19 = 40 (50 % of 80); D23 = 60, D24 = 40; column 27 feeds
  // nothing; L3 = 2000 and D26 = 700, base amounts; L6 = 100.5 + 50 = 150.5 -> 150.
  // L34 = 850 + 581 + 100 + 95 + 160 + 100 + 700 = 2586; L7 = 40702 - 2000 + 150 = 38852.
  Verifie(t,
          {{1, "40702"}, {3, "2000"}, {4, "38702"}, {6, "150"}, {7, "38852"}, {8, "0"}, {10, "850"}, {12, "581"},
           {13, "100"}, {14, "95"}, {19, "160"}, {24, "100"}, {26, "700"}, {32, "0"}, {34, "2586"}, {35, "36266"},
           {39, "36266"}, {40, "0"}, {42, "1234"}, {47, "1234"}, {48, "35032"}, {49, "0"}, {50, "5000"}},
          {{17, "120"}, {19, "40"}, {23, "60"}, {24, "40"}, {26, "700"}});
  EXPECT_EQ(corr[30], 14);
}

TEST(Remplissage2035, JournalEnAncienneMiseEnPage) {
  auto c = test::Journal2035();
  Table2035 t{};
  t[5].MontantLigne = Mt("30");  // typed earlier: the table keeps its old layout
  std::int16_t version = 0;
  Ouvre2035(t, version);
  ASSERT_EQ(version, 0);
  TableCorrespondance2035 corr{};
  RemplitTout(*c, t, version, corr);
  // D16 = 120, D18 = 40 -> L18 = 160; D22 = 60 (Auto), D24 = 40 -> L23 = 100; the CSG column
  // has no line in the old layout. L34 = 850 + 581 + 100 + 160 + 100 + 700 = 2491;
  // L7 = 38702 + 30 + 150 = 38882.
  Verifie(t,
          {{1, "40702"}, {4, "38702"}, {5, "30"}, {7, "38882"}, {14, "0"}, {18, "160"}, {23, "100"}, {26, "700"},
           {34, "2491"}, {35, "36391"}, {39, "36391"}, {42, "1234"}, {47, "1234"}, {48, "35157"}, {50, "5000"}},
          {{16, "120"}, {18, "40"}, {22, "60"}, {24, "40"}, {26, "700"}});
  EXPECT_EQ(corr[30], 0);
}

TEST(Remplissage2035, RecettesSelonLesOptions) {
  struct Cas {
    const char* options;
    const char* ligne01;
    const char* message;
  };
  const Cas cas[] = {
      // 40701.5 as above; + 3000 + 7 (loans); + 100 + 3 (other receipts), rounded once
      {"0000000000", "40702", "Pas les Emprunts, pas les Autres rct, "},
      {"1000000000", "43708", " Emprunts inclus, pas les Autres rct, "},   // 43708.5
      {"0100000000", "40804", "Pas les Emprunts,  Autres rct inclus, "},   // 40804.5
      {"1100000000", "43812", " Emprunts inclus,  Autres rct inclus, "},   // 43811.5
      {"", "40702", "Pas les Emprunts, pas les Autres rct, "},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.options);
    auto c = test::Journal2035(x.options);
    const Entrees2035 e(*c);
    Table2035 t{};
    Initialise2035_2004(t);
    TableCorrespondance2035 corr{};
    const auto r = RemplitRecettesEtFrais(t, 2004, corr, e.entrees(), {});
    EXPECT_EQ(FormatCourt(t[1].MontantLigne), x.ligne01);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].texte,
              std::string("Dans les recettes il y a les chèques, espèces, virements caisse, CB.\n") + x.message);
    EXPECT_TRUE(r.donneesModifiees);
  }
}

TEST(Remplissage2035, RegularisationDUneRecetteSansLigne) {
  auto c = test::Journal2035();
  c->Regularisations[96].Montant = Mt("250");
  const Entrees2035 e(*c);
  Table2035 t{};
  Initialise2035_2004(t);
  TableCorrespondance2035 corr{};
  RemplitRecettesEtFrais(t, 2004, corr, e.entrees(), {});
  EXPECT_EQ(t[1].MontantLigne, Mt("40952"));  // 40701.5 + 250
}

// Lines laid out by hand: the month ends at Jour 0, a line without wording still counts, and a
// journal managing VAT takes the amounts excluding tax.
TEST(Remplissage2035, LignesDuMoisJusquAuJourZero) {
  auto lignes = std::make_unique<LignesAnnee>();
  auto ligne = [](int jour, const char* montant, const char* ht, int type, int destination) {
    Ecriture e;
    e.Jour = static_cast<std::int16_t>(jour);
    e.Mois = 1;
    e.Montant = Mt(montant);
    e.MontantHT = Mt(ht);
    e.TypeRecette = static_cast<std::int16_t>(type);
    e.Destination = static_cast<std::int16_t>(destination);
    e.PourcentPro = Mt("100");
    return e;
  };
  (*lignes)[1][0] = ligne(3, "120", "100", 94, 0);
  (*lignes)[1][1] = ligne(4, "60", "50", 0, 52);
  (*lignes)[1][2] = ligne(5, "36", "30", 0, 57);
  (*lignes)[1][3] = ligne(0, "1000", "1000", 94, 0);  // ends January
  (*lignes)[1][4] = ligne(6, "1000", "1000", 94, 0);
  (*lignes)[12][0] = ligne(31, "12", "10", 59, 0);
  const TotauxParType totaux{};
  const AjustementsParType zero{};
  const LibellesColonnes2035 libelles;
  for (bool tva : {false, true}) {
    SCOPED_TRACE(tva);
    const EntreesRecettesEtFrais e{*lignes, totaux, tva, "0000000000", libelles, zero, zero};
    Table2035 t{};
    Initialise2035_2004(t);
    TableCorrespondance2035 corr{};
    RemplitRecettesEtFrais(t, 2004, corr, e, {});
    EXPECT_EQ(t[1].MontantLigne, Mt(tva ? "110" : "132"));
    EXPECT_EQ(t[3].MontantLigne, Mt(tva ? "50" : "60"));
    EXPECT_EQ(t[26].MontantDetail, Mt(tva ? "30" : "36"));
  }
}

TEST(Remplissage2035, DeuxiemeRemplissageAjouteLesFraisEtRemplaceLesRecettes) {
  auto c = test::Journal2035();
  const Entrees2035 e(*c);
  Table2035 t{};
  Initialise2035_2004(t);
  TableCorrespondance2035 corr{};
  RemplitRecettesEtFrais(t, 2004, corr, e.entrees(), {});
  RemplitRecettesEtFrais(t, 2004, corr, e.entrees(), {});
  Verifie(t, {{1, "40702"}, {3, "2000"}, {10, "1700"}, {12, "1162"}, {19, "320"}}, {{17, "240"}, {26, "700"}});
}

TEST(Remplissage2035, QuestionsDuRemplissage) {
  struct Cas {
    const char* nom;
    ReponsesRecettesEtFrais reponses;
    bool rempli;
    const char* ligne32;  // fed by column 27 as the user chose, unless the table was erased
    const char* ligne36;  // typed before the fill
  };
  const Cas cas[] = {
      {"correspondance non vérifiée", {false, true, true}, false, "0", "500"},
      {"ne pas effacer", {true, false, true}, true, "450", "500"},
      {"effacer la totalité, mais pas la 2035 en cours", {true, true, false}, true, "450", "500"},
      {"tout effacer", {true, true, true}, true, "0", "0"},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.nom);
    auto c = test::Journal2035();
    const Entrees2035 e(*c);
    Table2035 t{};
    Initialise2035_2004(t);
    t[36].MontantLigne = Mt("500");
    TableCorrespondance2035 corr{};
    corr[27] = 32;
    const auto r = RemplitRecettesEtFrais(t, 2004, corr, e.entrees(), x.reponses);
    EXPECT_EQ(r.donneesModifiees, x.rempli);
    EXPECT_EQ(FormatCourt(t[32].MontantLigne), x.ligne32);
    EXPECT_EQ(FormatCourt(t[36].MontantLigne), x.ligne36);
    EXPECT_EQ(FormatCourt(t[1].MontantLigne), x.rempli ? "40702" : "0");
    if (!x.rempli) {
      ASSERT_EQ(r.messages.size(), 1u);
      EXPECT_EQ(r.messages[0], (Message2035{"Attention: Avertissement",
                                            "Dans ce cas, dans la fenêtre principale, menu '2035' puis "
                                            "'correspondance colonne frais=>2035'",
                                            Message2035::Boutons::AnnulerReessayerContinuer}));
      EXPECT_EQ(corr[27], 32);
    }
  }
}

TEST(Remplissage2035, UneAutreVersionRemplitSesLignesSansCalcul) {
  auto c = test::Journal2035();
  const Entrees2035 e(*c);
  Table2035 t{};
  t[4].MontantLigne = Mt("9");
  TableCorrespondance2035 corr{};
  const auto vide = RemplitRecettesEtFrais(t, 7, corr, e.entrees(), {});
  EXPECT_FALSE(vide.correspondanceModifiee);  // no default correspondence for this version
  EXPECT_EQ(t[12].MontantLigne, Mt("0"));
  corr[22] = 12;
  RemplitRecettesEtFrais(t, 7, corr, e.entrees(), {});
  RemplitAmortissements(t, 7, AmortissementsAnnee{Mt("10"), Mt("20")});
  const auto gains = test::Gains();
  RemplitGainsDivers(t, 7, gains);
  Verifie(t, {{1, "40702"}, {3, "2000"}, {4, "9"}, {6, "150"}, {12, "300"}, {42, "10"}, {50, "20"}},
          {{26, "700"}});
}

TEST(Remplissage2035, AmortissementsEtGainsDivers) {
  Table2035 t{};
  Initialise2035_2004(t);
  t[1].MontantLigne = Mt("1000");
  EXPECT_FALSE(RemplitAmortissements(t, 2004, std::nullopt).donneesModifiees);
  EXPECT_TRUE(t[42].MontantLigne.estNul());

  EXPECT_TRUE(RemplitAmortissements(t, 2004, AmortissementsAnnee{Mt("333.5"), Mt("1200.49")}).donneesModifiees);
  Verifie(t, {{42, "334"}, {50, "1200"}, {47, "334"}, {48, "666"}}, {});

  const auto gains = test::Gains();
  auto r = RemplitGainsDivers(t, 2004, gains);
  EXPECT_TRUE(r.messages.empty());
  Verifie(t, {{6, "150"}, {7, "1150"}, {48, "816"}}, {});

  r = RemplitGainsDivers(t, 2004, std::span(gains).subspan(2));  // the list starts with its end
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0].texte, " Pas de gains divers dans cette compta.");
  Verifie(t, {{6, "0"}, {7, "1000"}}, {});
}

TEST(Remplissage2035, ArrondiALUnitePaire) {
  const std::pair<const char*, const char*> cas[] = {
      {"10.5", "10"}, {"11.5", "12"}, {"-10.5", "-10"}, {"-11.5", "-12"}, {"0.4999", "0"}, {"2.5001", "3"},
  };
  for (auto [v, attendu] : cas) EXPECT_EQ(FormatCourt(ArrondiUnites(Mt(v))), attendu) << v;
}


}  // namespace
}  // namespace qjk
