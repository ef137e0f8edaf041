// The statistics statements and the year figures they read, on small journals worked out by hand.
#include <gtest/gtest.h>

#include "core/declaration/statistiques.h"
#include "core/declaration/totaux_resultats.h"
#include "tests/core/compute/journal_essai.h"
#include "tests/core/declaration/lignes_etat.h"

namespace qjk {
namespace {

using test::Depense;
using test::Mt;
using test::Recette;

// Opening balance 1000. Receipts: cheques 200 (wording blank), a loan of 3000. Expenses: 50 to
// column 5 and 100 at 60 % to column 6 paid from the account, 30 to column 5 paid in cash, 20
// to the practitioner's account and 80 of optional social charges paid from the account.
std::unique_ptr<test::Journal> JournalSeul() {
  auto c = test::JournalCalcule();
  c->NomCompta = "/carnolets/Seul";
  c->SoldeInitial = Mt("1000");
  test::Ajoute(*c, Recette(2, 1, "200", 94));
  test::Ajoute(*c, Recette(3, 1, "3000", 93));
  test::Ajoute(*c, Depense(4, 1, "50", 5));
  test::Ajoute(*c, Depense(5, 2, "100", 6, 60, "60"));
  test::Ajoute(*c, Depense(6, 2, "30", 5, 62));
  test::Ajoute(*c, Depense(7, 3, "20", 53, 60, "0"));
  test::Ajoute(*c, Depense(8, 3, "80", 57));
  test::CalculeComptaForce(*c);
  return c;
}

TEST(Statistiques, EtatDUnSeulPraticien) {
  auto c = JournalSeul();
  const auto l = test::LignesEtat(EtatStatistiques(*c, c->Resultats));
  EXPECT_EQ(l[1], " /carnolets/Seul");
  EXPECT_EQ(l[4], "Solde au 1er Janvier compte professionnel :  1000");
  // The loan is not a receipt while the options leave it out.
  EXPECT_EQ(l[6], "Total recettes toute provenance          :+ 200");
  EXPECT_EQ(l[7], "Frais déductibles payés sur compte pro   :- 110");  // 50 + 60
  EXPECT_EQ(l[8], "Frais non déd + compte du prat du cpt pro:- 60");   // 40 + 20
  EXPECT_EQ(l[9], "Charges soc facultatives sur compte pro  :- 80");
  // 1000 + 200 + 3000 - 50 - 100 - 20 - 80; the cash expense leaves the account alone.
  EXPECT_EQ(l[11], "Solde fin décembre compte professionnel  : 3950");
  // (50 + 30 + 60) / 200.
  EXPECT_EQ(l[13], "Les frais déductibles (compris frais importés et régularisation)représentent 70% des "
                   "recettes totales.");
  EXPECT_TRUE(test::ALaLigne(l, "Pour mémoire:"));
  EXPECT_TRUE(test::ALaLigne(l, "   dont Chèq, Espèc, Cais: 200"));
  EXPECT_TRUE(test::ALaLigne(l, "Frais déductible tout mode de payement: 140"));
  EXPECT_TRUE(test::ALaLigne(l, "Frais non dédu+cp du prat tout mode de payement: 60"));
  EXPECT_FALSE(test::ALaLigne(l, "Achat amortissable payé sur compte pro   :- 0"));

  c->OptionsRecettes = "1000000000";
  EXPECT_TRUE(test::ALaLigne(test::LignesEtat(StatistiquesCompta(*c, c->Resultats)),
                             "Total recettes toute provenance          :+ 3200"));
}

TEST(Statistiques, SansRecettesPasDePourcentage) {
  auto c = test::JournalCalcule();
  test::Ajoute(*c, Depense(4, 1, "50.75", 5));
  test::CalculeComptaForce(*c);
  const std::string t = StatistiquesCompta(*c, c->Resultats);
  EXPECT_EQ(t.find("représentent"), std::string::npos);
  const auto l = test::LignesEtat(t);
  EXPECT_TRUE(test::ALaLigne(l, "Frais déductibles payés sur compte pro   :- 50"));  // whole: rounded down
  EXPECT_TRUE(test::ALaLigne(l, "Solde fin décembre compte professionnel  :-50.75"));
}

TEST(Statistiques, SoldeDeFinDAnnee) {
  auto c = test::JournalCalcule();
  c->SoldeInitial = Mt("100");
  test::Ajoute(*c, Depense(4, 11, "40", 5));
  test::CalculeComptaForce(*c);
  // No December line: the balance carried into December.
  EXPECT_EQ(SoldeFinDecembre(*c, c->Resultats), Mt("60"));
  // December's last balance is exactly 0, whatever the balances before it.
  test::Ajoute(*c, Recette(1, 12, "500", 94));
  test::Ajoute(*c, Depense(2, 12, "560", 5));
  test::CalculeComptaForce(*c);
  EXPECT_EQ(SoldeFinDecembre(*c, c->Resultats), Mt("0"));
  EXPECT_TRUE(test::ALaLigne(test::LignesEtat(StatistiquesCompta(*c, c->Resultats)),
                             "Solde fin décembre compte professionnel  : 0"));
}

// Three associates. Receipts: 300 deposited by nobody, 50 by Martin. Expenses: 600 to column 5
// in equal parts, 90 at 50 % to column 6, 1500 to be depreciated. Turnovers: 1000.9 for Martin
// in January and 500 in June.
std::unique_ptr<test::Journal> JournalGroupe() {
  auto c = test::JournalCalcule();
  c->NomCompta = "/carnolets/Cabinet";
  test::FaitGroupe(*c, {"Martin", "Bernard", "Petit"});
  c->SoldeInitial = Mt("2000");
  c->SoldeInitialMedecin[1] = Mt("10.9");
  c->ChiffreAffaires[0][1] = Mt("1000.9");
  c->ChiffreAffaires[5][1] = Mt("500");
  test::Ajoute(*c, Recette(2, 1, "300", 94));
  Ecriture martin = Recette(3, 1, "50", 95);
  martin.Medecin = 1;
  test::Ajoute(*c, martin);
  test::Ajoute(*c, Depense(4, 1, "600", 5));
  test::Ajoute(*c, Depense(5, 1, "90", 6, 60, "50"));
  test::Ajoute(*c, Depense(6, 1, "1500", 51));
  test::CalculeComptaForce(*c);
  return c;
}

TEST(Statistiques, SituationDuCabinetEtAssocies) {
  auto c = JournalGroupe();
  auto l = test::LignesEtat(EtatStatistiques(*c, c->Resultats, 0));
  EXPECT_EQ(l[1], "  /carnolets/Cabinet");
  EXPECT_EQ(l[3], "  Situation globale du cabinet");
  EXPECT_EQ(l[5], "  Solde 1er Janvier globale compte pro   :  2000");
  EXPECT_EQ(l[7], "  Total recettes tout médecin            :+ 350");
  EXPECT_EQ(l[8], "  Frais déductibles tout médecin         :- 645");   // 600 + 45
  EXPECT_EQ(l[9], "  Frais non déductibles tout médecin     :- 45");
  EXPECT_EQ(l[11], "  Solde fin décembre compte profes      : 160");  // 2000 + 350 - 600 - 90 - 1500
  // The expenses exceed the receipts: no share.
  EXPECT_FALSE(test::ALaLigne(l, "  Frais totaux 0% des recettes tt"));
  EXPECT_TRUE(test::ALaLigne(l, "  Chiffre d'affaire an de Martin\t: 1500"));
  EXPECT_TRUE(test::ALaLigne(l, "  Chiffre d'affaire an de Petit\t: 0"));

  test::Ajoute(*c, Recette(7, 2, "2000", 94));
  test::CalculeComptaForce(*c);
  // (645 + 45) / 2350 = 29.36 %.
  EXPECT_TRUE(test::ALaLigne(test::LignesEtat(SituationCabinet(*c, c->Resultats)), "  Frais totaux 29% des recettes tt"));

  c = JournalGroupe();
  l = test::LignesEtat(EtatStatistiques(*c, c->Resultats, 1));
  EXPECT_EQ(l[3], "   FRAIS de Martin");
  EXPECT_EQ(l[5], "  Solde 1er Janvier                      :+ 10");
  EXPECT_EQ(l[7], "  Total déposé                           :+ 150");  // 50 + a third of 300
  EXPECT_EQ(l[8], "  Total frais déductibles                :- 215");  // 200 + 15
  EXPECT_EQ(l[9], "  Total frais non déductibles            :- 15");
  EXPECT_EQ(l[10], "  Achat amortissable                     :- 500");
  EXPECT_EQ(l[11], "");
  // 10.9 + 300 / 3 + 50 - 600 / 3 - 90 / 3 - 1500 / 3 = -569.1, rounded down.
  EXPECT_EQ(l[12], "  Solde fin décembre                    :-570");
  EXPECT_EQ(TotalDepose(*c, 2), Mt("100"));
}

TEST(Statistiques, DepotsSansAssocieNomme) {
  auto c = test::JournalCalcule();
  c->Groupe = true;  // a group journal whose associates are not named yet
  test::Ajoute(*c, Recette(2, 1, "300", 94));
  EXPECT_EQ(TotalDepose(*c, 1), Mt("0"));
}

TEST(Statistiques, TotauxParColonne) {
  auto c = JournalSeul();
  c->FraisImportes[5].Montant = Mt("7");
  c->Regularisations[5].Montant = Mt("-2");
  struct Cas {
    int k;
    Paiement p;
    Imports i;
    const char* deductible;
    const char* nonDeductible;
  };
  const Cas cas[] = {
      {5, Paiement::Tous, Imports::Sans, "80", "0"},       {5, Paiement::ComptePro, Imports::Sans, "50", "0"},
      {5, Paiement::Tous, Imports::Avec, "85", "5"},       {6, Paiement::Tous, Imports::Sans, "60", "40"},
      {53, Paiement::Tous, Imports::Avec, "0", "20"},      {57, Paiement::ComptePro, Imports::Sans, "80", "80"},
      {94, Paiement::Tous, Imports::Sans, "0", "0"},
  };
  for (const Cas& x : cas) {
    EXPECT_EQ(TotalDeductible(*c, x.k, x.p, x.i), Mt(x.deductible)) << x.k;
    EXPECT_EQ(TotalNonDeductible(*c, x.k, x.p, x.i), Mt(x.nonDeductible)) << x.k;
  }
  EXPECT_EQ(TotalRecettes(*c, 1), Mt("200"));
  EXPECT_EQ(TotalRecettes(*c, 2), Mt("0"));
}

}  // namespace
}  // namespace qjk
