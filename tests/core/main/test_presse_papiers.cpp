// Line commands: the one-line clipboard between two journals, deletion and its undo, and rows
// that show no line, where nothing may change.
#include <gtest/gtest.h>

#include "core/main/presse_papiers.h"
#include "tests/core/ledger/journal_grille.h"

namespace qjk {
namespace {

using test::M;

TEST(PressePapiers, CopierDansUnCarnetCollerDansUnAutre) {
  auto a = test::JournalGrille();
  auto b = test::JournalGrille();
  test::Depense(*a, 1, 12, 80, 12, 60, 100, "Téléphone");
  test::Depense(*b, 3, 1, 10, 5, 60);
  test::Depense(*b, 3, 20, 10, 5, 60);
  b->MoisCourant = 3;
  Ecriture presse;
  CopieLigne(*a, a->plan(), 0, presse);
  const auto avantA = a->Lignes;
  ResultatCommandeLigne r = ColleLigne(*b, b->Resultats, b->plan(), presse);
  EXPECT_TRUE(r.change);
  EXPECT_EQ(r.mois, 3);
  EXPECT_EQ(r.ligne, 1);  // between the 1st and the 20th
  EXPECT_EQ(b->Lignes[3][1].Libelle.sansEspacesFin(), "Téléphone");
  EXPECT_EQ(b->Lignes[3][1].Mois, 3);
  EXPECT_EQ(b->Resultats.TotauxMois[3][12], M(80));
  EXPECT_EQ(a->Lignes, avantA);
  // The clipboard keeps its line: a second paste gives a second line.
  ColleLigne(*b, b->Resultats, b->plan(), presse);
  EXPECT_EQ(NombreLignes(*b, 3), 4);
  // Cut: the line leaves, the clipboard holds it.
  r = CoupeLigne(*a, a->Resultats, a->plan(), 0, presse);
  EXPECT_TRUE(r.change);
  EXPECT_EQ(NombreLignes(*a, 1), 0);
  EXPECT_EQ(presse.Libelle.sansEspacesFin(), "Téléphone");
}

TEST(PressePapiers, EffacerPuisAnnulerDeuxFois) {
  auto c = test::JournalGrille();
  c->MoisCourant = 3;
  test::Depense(*c, 3, 5, 30, 12, 60, 100, "Loyer");
  ASSERT_EQ(QuestionEffacement(*c, c->plan(), 0), "Voulez vous vraiment effacer la ligne\n'Loyer' ?");
  Ecriture effacee;
  EXPECT_TRUE(EffaceLigne(*c, c->Resultats, c->plan(), 0, effacee).change);
  EXPECT_EQ(NombreLignes(*c, 3), 0);
  // Undone while February is shown: the line goes back to March, twice.
  c->MoisCourant = 2;
  ResultatCommandeLigne r = AnnuleEffacement(*c, c->Resultats, effacee);
  EXPECT_EQ(r.mois, 3);
  AnnuleEffacement(*c, c->Resultats, effacee);
  EXPECT_EQ(NombreLignes(*c, 3), 2);
  EXPECT_EQ(NombreLignes(*c, 2), 0);
  EXPECT_EQ(c->Resultats.TotauxMois[3][12], M(60));
}

TEST(PressePapiers, RienSurUneRangeeSansLigneNiDansLeRecapitulatif) {
  auto c = test::JournalGrille();
  test::Recette(*c, 1, 1, 90, 93);
  test::Depense(*c, 1, 2, 10, 12, 60);
  c->vue.ModeAffichage = Vue::Depenses;
  Ecriture presse = c->Lignes[1][0];
  Ecriture effacee;
  // Row 1 of the expenses view holds no line: nothing is copied, cut or deleted.
  CopieLigne(*c, c->plan(), 1, presse);
  EXPECT_TRUE(presse.estVide());
  EXPECT_FALSE(CoupeLigne(*c, c->Resultats, c->plan(), 1, presse).change);
  EXPECT_FALSE(QuestionEffacement(*c, c->plan(), 1));
  EXPECT_FALSE(EffaceLigne(*c, c->Resultats, c->plan(), 1, effacee).change);
  EXPECT_EQ(NombreLignes(*c, 1), 2);
  // Row 0 of that view is the expense, line 1 of the month.
  CopieLigne(*c, c->plan(), 0, presse);
  EXPECT_EQ(presse, c->Lignes[1][1]);
  c->vue.VueTotaux = true;
  EXPECT_FALSE(ColleLigne(*c, c->Resultats, c->plan(), presse).change);
  EXPECT_FALSE(EffaceLigne(*c, c->Resultats, c->plan(), 0, effacee).change);
  EXPECT_FALSE(ColleLigne(*c, c->Resultats, c->plan(), LigneVide).change);
}

TEST(PressePapiers, UnMoisPleinRefuseLeCollage) {
  auto c = test::JournalGrille();
  for (int p = 0; p < LignesParMois; ++p) test::Depense(*c, 1, 1 + p % 28, 1, 12, 60);
  Ecriture presse = c->Lignes[1][0];
  const ResultatCommandeLigne r = ColleLigne(*c, c->Resultats, c->plan(), presse);
  EXPECT_FALSE(r.change);
  EXPECT_EQ(r.message, MessageMoisPlein(1));
}

}  // namespace
}  // namespace qjk
