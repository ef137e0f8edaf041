// The bank window's content: which days are walked, how bank and journal lines pair, the year
// choice and the order of a statement, the texts of a row, ticking and the line "&Passer" makes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/bank/montant_banque.h"
#include "core/bank/rapprochement.h"
#include "core/bank/releve_banque.h"
#include "tests/support/fixtures.h"

namespace qjk {
namespace {

Monnaie M(double v) { return *Monnaie::depuisDouble(v); }

LigneBanque Banque(int jour, int mois, double montant, int annee = 2007, std::string libelle = "OP") {
  LigneBanque l;
  l.Jour = static_cast<std::int16_t>(jour);
  l.Mois = static_cast<std::int16_t>(mois);
  l.Annee = static_cast<std::int16_t>(annee);
  l.Libelle = std::move(libelle);
  l.Couleur = montant > 0 ? CouleurCredit : CouleurDebit;
  l.Montant = montant > 0 ? std::to_string(montant) : FormeS(M(-montant));
  return l;
}

class Rapprochement : public ::testing::Test {
 protected:
  std::unique_ptr<LignesJournal> journal = std::make_unique<LignesJournal>();

  // Appends a line to its month (the tests add them in day order). A receipt when montant > 0.
  int Ecrit(int jour, int mois, double montant, const char* libelle = "J") {
    auto& m = (*journal)[mois];
    int k = 0;
    while (!m[k].estVide()) ++k;
    Ecriture& e = m[k];
    e.Jour = static_cast<std::int16_t>(jour);
    e.Mois = static_cast<std::int16_t>(mois);
    e.Libelle = libelle;
    e.Montant = M(montant > 0 ? montant : -montant);
    e.MontantHT = e.Montant;
    if (montant > 0) e.TypeRecette = 93;
    else e.Destination = 5;
    return k;
  }

  // Each row as "place|month/day/index" ("-" for a side left empty).
  std::vector<std::string> Rangees(const std::vector<LigneBanque>& banque) {
    std::vector<std::string> v;
    for (const RangeeBanque& r : PrepareLignes(banque, *journal)) {
      std::string s = r.aLigneBanque() ? std::to_string(r.Place) : "-";
      s += "|";
      s += r.aLigneJournal() ? std::to_string(r.MoisJournal) + "/" + std::to_string(r.JourJournal) + "/" +
                                   std::to_string(r.IndexJournal)
                             : "-";
      v.push_back(s);
    }
    return v;
  }
};

TEST(DatesBanque, PasDeJoursSurDesMoisDe31Jours) {
  struct Cas {
    JourMois depart;
    int n;
    bool augmenter;
    JourMois attendu;
  };
  const Cas cas[] = {
      {{2, 3}, 5, false, {28, 2}},   // 2 March - 5: 28 February counted in a 31-day month
      {{3, 1}, 5, false, {1, 1}},    // January stops at the 1st
      {{6, 5}, 5, false, {1, 5}},
      {{29, 11}, 5, true, {3, 12}},
      {{30, 4}, 1, true, {31, 4}},   // every month has a 31st
      {{28, 12}, 5, true, {31, 12}}, // December holds at the 31st
      {{31, 12}, 1, true, {31, 12}},
  };
  for (const Cas& x : cas) {
    const JourMois r = x.augmenter ? Augmenter(x.depart, x.n) : Diminuer(x.depart, x.n);
    EXPECT_EQ(r, x.attendu) << x.depart.Jour << "/" << x.depart.Mois << (x.augmenter ? " + " : " - ") << x.n;
  }
}

TEST_F(Rapprochement, MemeJourEtMemeMontantPartagentUneRangee) {
  Ecrit(5, 11, -45.50);  // pairs with the debit of the 5th
  Ecrit(5, 11, 45.50);   // a receipt of the same amount is not the debit
  Ecrit(6, 11, -45.50);  // another day: a row of its own
  const std::vector<LigneBanque> banque = {Banque(5, 11, -45.50), Banque(6, 11, 20)};
  EXPECT_EQ(Rangees(banque), (std::vector<std::string>{"1|11/5/0", "-|11/5/1", "2|-", "-|11/6/2"}));
}

TEST_F(Rapprochement, UneLigneDeBanqueNeSAppareQuUneFois) {
  // Two journal lines of the same day and amount, one bank line: both journal lines show.
  Ecrit(5, 11, -45.50, "premier");
  Ecrit(5, 11, -45.50, "second");
  const std::vector<LigneBanque> banque = {Banque(5, 11, -45.50)};
  EXPECT_EQ(Rangees(banque), (std::vector<std::string>{"1|11/5/0", "-|11/5/1"}));
  // Two identical bank lines pair one each with two identical journal lines.
  const std::vector<LigneBanque> deux = {Banque(5, 11, -45.50), Banque(5, 11, -45.50)};
  EXPECT_EQ(Rangees(deux), (std::vector<std::string>{"1|11/5/0", "2|11/5/1"}));
}

TEST_F(Rapprochement, FenetreDeCinqJoursAutourDuReleve) {
  Ecrit(1, 3, -1);   // before the window (2 March - 5 days)
  Ecrit(2, 3, -2);   // first day walked
  Ecrit(12, 3, -3);  // last day walked
  Ecrit(13, 3, -4);  // the end day, not walked
  const std::vector<LigneBanque> banque = {Banque(7, 3, -10), Banque(8, 3, -11)};
  EXPECT_EQ(Rangees(banque), (std::vector<std::string>{"-|3/2/1", "1|-", "2|-", "-|3/12/2"}));

  // A statement starting on 2 March opens on 28 February, counted as day 28 of a 31-day month.
  journal = std::make_unique<LignesJournal>();
  Ecrit(27, 2, -5);
  Ecrit(28, 2, -6);
  const std::vector<LigneBanque> mars = {Banque(2, 3, -10)};
  EXPECT_EQ(Rangees(mars), (std::vector<std::string>{"-|2/28/1", "1|-"}));
}

TEST_F(Rapprochement, TrenteEtUnDecembreEstParcouru) {
  Ecrit(31, 12, -7);
  const std::vector<LigneBanque> banque = {Banque(28, 12, -1), Banque(31, 12, -2)};
  EXPECT_EQ(Rangees(banque), (std::vector<std::string>{"1|-", "2|-", "-|12/31/0"}));
  // The walk ends even on lines left newest first.
  const std::vector<LigneBanque> inverse = {Banque(31, 12, -2), Banque(2, 12, -1)};
  EXPECT_EQ(Rangees(inverse), (std::vector<std::string>{"2|-", "1|-", "-|12/31/0"}));
}

TEST_F(Rapprochement, ReleveNonTrieMontreToutesSesLignes) {
  // The days walked follow the earliest and latest lines, not the first and last places.
  const std::vector<LigneBanque> banque = {Banque(2, 3, -1), Banque(25, 3, -2), Banque(10, 3, -3)};
  EXPECT_EQ(Rangees(banque), (std::vector<std::string>{"1|-", "3|-", "2|-"}));
}

TEST(OrdreReleve, AChevalSurDeuxAnsPuisPlusRecentEnPremier) {
  // 4 January 2008 down to 28 December 2007, newest first, as the fixture lists them.
  const ReleveBanque r = LitReleveBanque(test::Fixture("bank/xml-bom-virgule.ofx"), {});
  ASSERT_EQ(r.lignes.size(), 3u);
  for (std::int16_t choix : {2008, 2007}) {
    std::vector<LigneBanque> lignes = r.lignes;
    int questions = 0;
    OrdonneReleve(lignes, [&](const AnneesACheval& a) {
      ++questions;
      EXPECT_EQ(a.premiere, 2008);
      EXPECT_EQ(a.derniere, 2007);
      return choix;
    });
    EXPECT_EQ(questions, 1);
    std::vector<int> jours;
    for (const LigneBanque& l : lignes) jours.push_back(l.Jour);
    EXPECT_EQ(jours, choix == 2008 ? std::vector<int>({2, 4}) : std::vector<int>({28})) << choix;
  }
}

TEST(OrdreReleve, UneSeuleAnneeNeDemandeRien) {
  std::vector<LigneBanque> lignes = {Banque(9, 5, -1), Banque(3, 5, -2), Banque(3, 5, -3)};
  OrdonneReleve(lignes, [](const AnneesACheval&) -> std::int16_t {
    ADD_FAILURE();
    return 0;
  });
  // Reversed whole: the two lines of the 3rd keep their reversed order too.
  EXPECT_EQ(lignes[0].Montant, " 3");
  EXPECT_EQ(lignes[1].Montant, " 2");
  EXPECT_EQ(lignes[2].Jour, 9);
  EXPECT_FALSE(RemetDansLOrdre(lignes));
}

TEST_F(Rapprochement, TextesDUneRangee) {
  std::array<std::string, NombreTypesColonnes> libelles{};
  libelles[5] = "Loyer";
  const int k = Ecrit(5, 11, -45.50, "Pharmacie");
  (*journal)[11][k].Coche = 1;
  const int recette = Ecrit(6, 11, 1250, "Honoraires");
  const std::vector<LigneBanque> banque = {Banque(5, 11, -45.50, 2007, " PHARMACIE"), Banque(6, 11, 1250)};
  const auto rangees = PrepareLignes(banque, *journal);
  ASSERT_EQ(rangees.size(), 2u);

  const TextesRangeeBanque d = AfficheRangee(rangees[0], banque, *journal, libelles, ',');
  EXPECT_EQ(d.colonnes, (std::array<std::string, 9>{" 5/ 11", " PHARMACIE", "- 45.5", "", " 5/ 11", "Pharmacie",
                                                    "-45,5", "Loyer", "X"}));
  EXPECT_EQ(d.couleurBanque, CouleurDebit);
  EXPECT_EQ(d.couleurJournal, CouleurDebit);

  const TextesRangeeBanque c = AfficheRangee(rangees[1], banque, *journal, libelles, '.');
  EXPECT_EQ(c.colonnes[2], banque[1].Montant);
  EXPECT_EQ(c.colonnes[6], "1250");
  EXPECT_EQ(c.colonnes[7], "");
  EXPECT_EQ(c.colonnes[8], "");
  EXPECT_EQ(c.couleurBanque, CouleurCredit);
  EXPECT_EQ(c.couleurJournal, CouleurCredit);
  EXPECT_EQ(rangees[1].IndexJournal, recette);

  // Windows colour numbers: 16711680 is blue, the current row's 12648384 light green.
  EXPECT_EQ(DecomposeCouleur(CouleurCredit), (CouleurRvb{0, 0, 255}));
  EXPECT_EQ(DecomposeCouleur(CouleurRangeeCourante), (CouleurRvb{192, 255, 192}));
}

TEST_F(Rapprochement, CocherBasculeEtMarqueLesLignesModifiees) {
  Ecrit(5, 11, -45.50);
  const std::vector<LigneBanque> banque = {Banque(5, 11, -45.50), Banque(6, 11, -3)};
  const auto rangees = PrepareLignes(banque, *journal);
  bool modifiees = false;
  EXPECT_FALSE(Cocher(*journal, rangees[1], modifiees));  // a bank line alone
  EXPECT_FALSE(modifiees);
  EXPECT_TRUE(Cocher(*journal, rangees[0], modifiees));
  EXPECT_TRUE((*journal)[11][0].Coche);
  EXPECT_TRUE(modifiees);
  EXPECT_TRUE(Cocher(*journal, rangees[0], modifiees));
  EXPECT_FALSE((*journal)[11][0].Coche);
}

TEST(Passer, LigneFaiteDUneLigneDeBanque) {
  const LigneBanque debit = Banque(5, 11, -45.50, 2007, " PRLV SEPA ASSURANCE PROFESSIONNELLE DU MEDECIN");
  const auto e = LigneAPasser(debit, 5);
  ASSERT_TRUE(e);
  Ecriture attendu;
  attendu.Jour = 5;
  attendu.Mois = 11;
  attendu.Libelle = " PRLV SEPA ASSURANCE PROFESSIONNELLE DU ";  // cut to 40 characters
  attendu.Montant = M(45.5);
  attendu.MontantHT = M(45.5);
  attendu.Destination = 5;
  attendu.Origine = 60;
  attendu.PourcentPro = M(100);
  EXPECT_EQ(*e, attendu);
  // The practitioner's account, assets, fees passed on and transfers are not expense columns.
  EXPECT_EQ(LigneAPasser(debit, 53)->PourcentPro, Monnaie{});

  const auto r = LigneAPasser(Banque(2, 11, 1250), 94);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->TypeRecette, 94);
  EXPECT_EQ(r->Destination, 0);
  EXPECT_EQ(r->Origine, 0);
  EXPECT_EQ(r->Montant, M(1250));
  EXPECT_EQ(r->PourcentPro, Monnaie{});

  // A chooser closed without a choice passes nothing.
  EXPECT_FALSE(LigneAPasser(debit, std::nullopt));
}

TEST(Passer, ListesDesDeuxChoix) {
  std::array<std::string, 51> destinations{};
  for (int i = 4; i <= 49; ++i) destinations[i] = "Cpt: " + std::to_string(i - 3) + "    ";
  destinations[5] = "Cpt: 2    Loyer";
  destinations[15] = "Cpt: 12   Telephone";
  const std::vector<ElementListe> d = {{"Compte du Praticien", 53}, {"Amortir", 51}, {"Retrocéder", 52},
                                       {"Virement fond SCM", 100},  {"Cpt: 2    Loyer", 2}, {"Cpt: 12   Telephone", 12}};
  EXPECT_EQ(ChoixDestinations(destinations), d);

  const std::array<std::string, 7> recettes = {"", "Cheques", "", "Especes", "  ", "Autres rct", "Carte bancair"};
  const std::vector<ElementListe> r = {{"Cheques", 93}, {"Especes", 95}, {"Autres rct", 58}, {"Carte bancair", 59}};
  EXPECT_EQ(ChoixRecettes(recettes), r);
}

}  // namespace
}  // namespace qjk
