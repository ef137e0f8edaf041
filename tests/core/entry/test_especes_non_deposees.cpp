// Cash not deposited: the deposited total read from the month's lines, the two lines on the
// month's last day, the refusals, and a month without room for both lines.
#include <gtest/gtest.h>

#include <memory>

#include "core/entry/especes_non_deposees.h"
#include "core/entry/saisie_ligne.h"
#include "core/workspace/modeles.h"
#include "tests/support/journal.h"

namespace qjk {
namespace {

Monnaie Mo(double v) { return *Monnaie::depuisDouble(v); }

Ecriture Recette(int jour, int mois, double montant, int type) {
  Ecriture e;
  e.Jour = static_cast<std::int16_t>(jour);
  e.Mois = static_cast<std::int16_t>(mois);
  e.Libelle = "Dépôt";
  e.Montant = e.MontantHT = Mo(montant);
  e.TypeRecette = static_cast<std::int16_t>(type);
  return e;
}

// March: 1 000 of cash deposited in two lines, cheques beside them, and a February deposit.
std::unique_ptr<test::Journal> Mars(bool tva = false) {
  auto j = test::JournalCalcule();
  ChargeModele(*j, Modele::Professionnel);
  j->GereTVA = tva;
  j->SoldeInitial = Mo(5000);
  InsereLigne(*j, Recette(4, 3, 600, 96));
  InsereLigne(*j, Recette(18, 3, 400, 96));
  InsereLigne(*j, Recette(10, 3, 2500, 94));
  InsereLigne(*j, Recette(10, 2, 700, 96));
  test::CalculeCompta(*j);
  return j;
}

TEST(EspecesNonDeposees, DeuxLignesLeDernierJourDuMois) {
  auto j = Mars();
  const Monnaie deposees = EspecesDeposees(*j, 3);
  EXPECT_EQ(deposees, Mo(1000));
  const CalculEspecesND r = CalculeEspecesND(3, deposees, "1 200");
  EXPECT_FALSE(r.message);
  ASSERT_EQ(r.lignes.size(), 2u);
  EXPECT_FALSE(AjouteLignesEspecesND(*j, j->Resultats, r.lignes));

  // After the lines of the 18th: a deposit of 200, then its withdrawal to the practitioner.
  ASSERT_EQ(NombreLignes(*j, 3), 5);
  const Ecriture& depot = j->Lignes[3][3];
  const Ecriture& retrait = j->Lignes[3][4];
  EXPECT_EQ(depot.Jour, 31);
  EXPECT_EQ(depot.Libelle.sansEspacesFin(), "Dépôt espèces");
  EXPECT_EQ(depot.Montant, Mo(200));
  EXPECT_EQ(depot.TypeRecette, 96);
  EXPECT_EQ(depot.Destination, 0);
  EXPECT_EQ(retrait.Jour, 31);
  EXPECT_EQ(retrait.Libelle.sansEspacesFin(), "Retrait espèces");
  EXPECT_EQ(retrait.Montant, Mo(200));
  EXPECT_EQ(retrait.TypeRecette, 0);
  EXPECT_EQ(retrait.Origine, 60);
  EXPECT_EQ(retrait.Destination, 53);
  // The cash column counts 1 200; the account gets 200 in and 200 out.
  EXPECT_EQ(j->Resultats.TotauxMois[3][96], Mo(1200));
  EXPECT_EQ(j->Resultats.TotauxMois[3][53], Mo(200));
  EXPECT_EQ(j->Resultats.SoldeLigne[3][4], j->Resultats.SoldeLigne[3][3] + Mo(200));
  EXPECT_EQ(j->Resultats.SoldeLigne[3][5], j->Resultats.SoldeLigne[3][3]);
  EXPECT_TRUE(j->Modifs.LignesModifiees);
}

TEST(EspecesNonDeposees, JourDeFinDeMois) {
  const int attendus[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(DernierJourDuMois(m), attendus[m]) << m;
  auto j = Mars();
  const CalculEspecesND r = CalculeEspecesND(2, EspecesDeposees(*j, 2), "750");
  ASSERT_EQ(r.lignes.size(), 2u);
  EXPECT_EQ(r.lignes[0].Jour, 28);
  EXPECT_EQ(r.lignes[0].Mois, 2);
  EXPECT_EQ(r.lignes[1].Montant, Mo(50));
}

TEST(EspecesNonDeposees, RefusEtRienAFaire) {
  struct Cas {
    double deposees;
    const char* tape;
    std::optional<std::string_view> message;  // no line in every case
  };
  const Cas cas[] = {
      {1000, "800", MessagesEspecesND::PlusDepose},
      {1000, "1000,00", {}},  // nothing left over
      {0, "500", {}},         // nothing deposited: the button does nothing
      {1000, " ", MessagesSaisie::MontantDepenseVide},
      {1000, "mille", MessagesSaisie::MontantNonValide},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.tape);
    const CalculEspecesND r = CalculeEspecesND(3, Mo(k.deposees), k.tape);
    EXPECT_TRUE(r.lignes.empty());
    EXPECT_EQ(r.message, k.message ? std::optional<std::string>(std::string(*k.message)) : std::nullopt);
  }
}

TEST(EspecesNonDeposees, CarnoletAvecTVA) {
  auto j = Mars(true);
  // Deposits counted without tax, as the column totals them.
  Ecriture taxee = Recette(20, 3, 119.6, 96);
  taxee.MontantHT = Mo(100);
  taxee.TauxTVA = 1960;
  InsereLigne(*j, taxee);
  EXPECT_EQ(EspecesDeposees(*j, 3), Mo(1100));
  const CalculEspecesND r = CalculeEspecesND(3, Mo(1100), "1250");
  ASSERT_EQ(r.lignes.size(), 2u);
  for (const Ecriture& e : r.lignes) {
    EXPECT_EQ(e.Montant, Mo(150));
    EXPECT_EQ(e.MontantHT, Mo(150));
    EXPECT_EQ(e.TauxTVA, 0);
  }
}

TEST(EspecesNonDeposees, MoisSansPlacePourLesDeuxLignes) {
  auto j = Mars();
  while (NombreLignes(*j, 3) < LignesParMois - 1) InsereLigne(*j, Recette(2, 3, 10, 94));
  const auto avant = j->Lignes[3];
  const CalculEspecesND r = CalculeEspecesND(3, Mo(1000), "1200");
  EXPECT_EQ(AjouteLignesEspecesND(*j, j->Resultats, r.lignes),
            "Le mois de MARS contient déjà 250 lignes : ligne non ajoutée.");
  EXPECT_EQ(j->Lignes[3], avant);
}

}  // namespace
}  // namespace qjk
