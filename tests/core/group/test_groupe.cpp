// Associates, turnovers, sharing settings, opening balances and the manual split, without
// their windows: what the boxes show, what "Ok" reads and stores, and what it refuses.
#include <gtest/gtest.h>

#include <memory>

#include "core/compute/calcul_compta.h"
#include "core/group/associes.h"
#include "core/group/chiffres.h"
#include "core/group/repartition.h"
#include "core/group/soldes.h"
#include "tests/support/journal.h"

namespace qjk {
namespace {

Monnaie Mo(double v) { return *Monnaie::depuisDouble(v); }

std::unique_ptr<test::Journal> Groupe(std::initializer_list<const char*> noms) {
  auto j = test::JournalCalcule();
  j->Groupe = true;
  int a = 1;
  for (const char* n : noms) j->NomsMedecins[a++] = n;
  return j;
}

TEST(Associes, LesListesComptentLesAssociesCommeLePartage) {
  // A name of spaces ends the associates, as it does for the shares and the balances.
  auto j = Groupe({"Durand", "Martin", "   ", "Petit"});
  EXPECT_EQ(ListeMedecins(*j), (std::vector<ElementListe>{{"Tous", 0}, {"Durand", 1}, {"Martin", 2}}));

  // The names window stores the texts as typed, and marks the journal only when they change.
  NomsSaisis noms = NomsAffiches(*j);
  EXPECT_FALSE(EnregistreNoms(*j, noms));
  EXPECT_FALSE(j->Modifs.StructureModifiee);
  noms[2] = " Roux ";
  EXPECT_TRUE(EnregistreNoms(*j, noms));
  EXPECT_EQ(j->NomsMedecins[3], " Roux ");
  EXPECT_TRUE(j->Modifs.StructureModifiee);
  EXPECT_EQ(ListeMedecins(*j).size(), 5u);  // "Tous" and four associates now
  EXPECT_EQ(NomDeLigne(*j, 4), "Petit");
  EXPECT_EQ(NomDeLigne(*j, 10), "Médecin No 10");
}

TEST(Chiffres, CopieDeTravailLueBoiteParBoite) {
  auto j = Groupe({"A", "B"});
  j->ChiffreAffaires[2][1] = Mo(2000);
  ParametresPartage p = CopieParametresPartage(*j);
  MoisSaisis boites = ChiffresAffiches(p, 1, ',');
  EXPECT_EQ(boites[2], "2000");
  EXPECT_EQ(boites[0], "0");
  boites[0] = "1 000,50";
  boites[1] = "";
  ASSERT_EQ(LitChiffres(p, 1, boites), std::nullopt);
  EXPECT_EQ(TotalChiffres(boites, ','), "3000,50");
  // Associate 2 shown next: associate 1's January stays in the copy, not yet in the journal.
  EXPECT_EQ(ChiffresAffiches(p, 2, ',')[0], "0");
  EXPECT_EQ(p.ChiffreAffaires[0][1], Mo(1000.5));
  EXPECT_EQ(j->ChiffreAffaires[0][1], Monnaie{});

  // A box that holds no amount stops the reading: nothing of that associate is stored.
  MoisSaisis faux = ChiffresAffiches(p, 2, ',');
  faux[0] = "300";
  faux[4] = "mille";
  EXPECT_EQ(LitChiffres(p, 2, faux), 4);
  EXPECT_EQ(p.ChiffreAffaires[0][2], Monnaie{});
  EXPECT_EQ(TotalChiffres(faux, ','), "300,00");

  p.RepartitionDefaut = RepartitionParColonne;
  p.RepartitionColonne[6] = 2;
  EXPECT_TRUE(EnregistreParametresPartage(*j, p));
  EXPECT_EQ(j->ChiffreAffaires[0][1], Mo(1000.5));
  EXPECT_EQ(j->RepartitionDefaut, 1);
  EXPECT_EQ(j->RepartitionColonne[6], 2);
  EXPECT_TRUE(j->Modifs.StructureModifiee);
  j->Modifs = {};
  EXPECT_FALSE(EnregistreParametresPartage(*j, p));
  EXPECT_FALSE(j->Modifs.StructureModifiee);
}

TEST(Soldes, LaSommeDesAssociesEtLeSoldeDuCompte) {
  auto j = Groupe({"A", "B"});
  j->SoldeInitialMedecin[5] = Mo(7);  // not an associate of the journal: kept, not counted
  SaisieSoldes s = SoldesAffiches(*j, ',');
  EXPECT_EQ(s.Solde, "0");
  s.Solde = "200";
  s.Soldes[0] = "100";
  s.Soldes[1] = "50,00";
  s.Soldes[4] = "999";
  LectureSoldes l = LitSoldes(*j, s);
  ASSERT_FALSE(l.invalide);
  EXPECT_FALSE(l.egal());
  EXPECT_EQ(l.somme, Mo(150));
  EXPECT_EQ(l.compte, Mo(200));
  EXPECT_EQ(l.medecins[4], Mo(7));
  // "Yes, correct it": the account takes the sum.
  EnregistreSoldesGroupe(*j, l.somme, l.medecins);
  EXPECT_EQ(j->SoldeInitial, Mo(150));
  EXPECT_EQ(j->SoldeInitialMedecin[1], Mo(100));
  EXPECT_EQ(j->SoldeInitialMedecin[2], Mo(50));
  EXPECT_EQ(j->SoldeInitialMedecin[5], Mo(7));
  EXPECT_TRUE(j->Modifs.LignesModifiees);

  // Opened and confirmed unchanged: nothing is marked.
  j->Modifs = {};
  l = LitSoldes(*j, SoldesAffiches(*j, ','));
  ASSERT_TRUE(l.egal());
  EnregistreSoldesGroupe(*j, l.compte, l.medecins);
  EXPECT_TRUE(j->Modifs.aucune());

  // A group whose associates are not named yet: the account's balance stands alone.
  auto sansNoms = Groupe({});
  SaisieSoldes seul = SoldesAffiches(*sansNoms, ',');
  seul.Solde = "300";
  EXPECT_TRUE(LitSoldes(*sansNoms, seul).egal());

  s.Soldes[1] = "cinquante";
  EXPECT_EQ(LitSoldes(*j, s).invalide, 1);
  s.Solde = "?";
  EXPECT_EQ(LitSoldes(*j, s).invalide, -1);
}

TEST(Soldes, LeSoldeInitialDeplaceLeReportDesMois) {
  auto j = test::JournalCalcule();
  EnregistreSoldeCompte(*j, Mo(1234.5));
  test::CalculeCompta(*j);
  EXPECT_EQ(j->Resultats.SoldeLigne[1][0], Mo(1234.5));
  EXPECT_EQ(j->Resultats.SoldeLigne[7][0], Mo(1234.5));
  EXPECT_TRUE(j->Modifs.LignesModifiees);
}

TEST(RepartitionManuelle, LesPartsDoiventFaireLeMontant) {
  auto j = Groupe({"A", "B", "C"});
  std::array<Monnaie, 11> parts{};
  parts[3] = Mo(5);  // beyond the three associates: kept as it was
  PartsSaisies boites = PartsAffichees(parts, ',');
  boites[0] = "33,33";
  boites[1] = "33,33";
  boites[2] = "33,34";
  LectureParts l = LitParts(*j, Mo(100), boites, parts);
  ASSERT_FALSE(l.invalide);
  EXPECT_FALSE(l.sommeDifferente);
  EXPECT_EQ(l.parts[2], Mo(33.34));
  EXPECT_EQ(l.parts[3], Mo(5));
  boites[2] = "33,33";  // one cent short
  EXPECT_TRUE(LitParts(*j, Mo(100), boites, parts).sommeDifferente);
  boites[1] = "x";
  EXPECT_EQ(LitParts(*j, Mo(100), boites, parts).invalide, 1);
}

TEST(RepartitionManuelle, CeQueFaitLaCommandeSurLaLigneCourante) {
  auto j = Groupe({"A", "B"});
  Ecriture depense;
  depense.Jour = 3;
  depense.Destination = 6;
  depense.ModeRepartition = 2;
  Ecriture recette = depense;
  recette.TypeRecette = 94;
  EXPECT_EQ(ExamineRepartition(*j, nullptr), RepartitionLigne::Rien);
  EXPECT_EQ(ExamineRepartition(*j, &LigneVide), RepartitionLigne::Rien);
  EXPECT_EQ(ExamineRepartition(*j, &recette), RepartitionLigne::Rien);
  EXPECT_EQ(ExamineRepartition(*j, &depense), RepartitionLigne::Question);
  depense.ModeRepartition = 5;
  EXPECT_EQ(ExamineRepartition(*j, &depense), RepartitionLigne::Fenetre);
  j->NomsMedecins[1] = " ";
  EXPECT_EQ(ExamineRepartition(*j, &depense), RepartitionLigne::PasDAssocie);
  j->Groupe = false;
  EXPECT_EQ(ExamineRepartition(*j, &depense), RepartitionLigne::PasDeGroupe);
}

}  // namespace
}  // namespace qjk
