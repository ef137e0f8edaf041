// The validity report on journals with planted faults (each message names its line), and the
// error finder finding the lines whose amount equals the difference with the bank.
#include <gtest/gtest.h>

#include "core/check/validite.h"
#include "core/compute/calcul_compta.h"
#include "core/workspace/imprimante_texte.h"
#include "tests/core/compute/journal_essai.h"

namespace qjk {
namespace {

using test::Ajoute;
using test::Depense;
using test::Mt;
using test::Recette;

Ecriture Nommee(Ecriture e, std::string_view libelle) {
  e.Libelle = libelle;
  return e;
}

std::string Pad40(std::string t) { return t + std::string(40 - t.size(), ' '); }

TEST(Validite, ChaqueDefautNommeSaLigne) {
  auto c = test::JournalVide();
  c->NomCompta = "/j/Essai";
  c->SoldeInitial = Mt("1500");
  Ajoute(*c, Nommee(Recette(3, 1, "0"), ""));                 // no wording, no amount: receipt, no more
  Ajoute(*c, Nommee(Depense(5, 3, "80", 6, 0), "Loyer"));     // no origin
  Ajoute(*c, Nommee(Depense(6, 3, "20", 0, 60), "Divers"));   // no destination, percentage 100: fine
  Ajoute(*c, Nommee(Depense(7, 3, "30", 6, 60, "0"), "Repas"));             // professional, 0 %
  Ajoute(*c, Nommee(Depense(8, 3, "900", 51, 60), "Ordinateur"));          // to depreciate, 100 %
  Ajoute(*c, Nommee(Depense(9, 3, "300", 57, 60), "Madelin"));             // optional charges: fine
  Ajoute(*c, Nommee(Depense(10, 11, "45", 53, 60, "0"), "Courses"));       // private, 0 %: fine
  Ajoute(*c, Nommee(Depense(12, 12, "60", 6, 60), "Loyer ok"));            // fine
  const std::string attendu = "\r\n /j/Essai\r\n\r\n"
                              "Ecriture sans libellé le  3/ 1\r\n"
                              "Ecriture sans montant le  3/ 1 " + Pad40("") + "\r\n"
                              "Dépense sans origine le  5/ 3 " + Pad40("Loyer") + "\r\n"
                              "Dépense sans destination le  6/ 3 " + Pad40("Divers") + "\r\n"
                              "Dépense professionnelle avec % prof déductible nul!! le  7/ 3 " + Pad40("Repas") + "\r\n"
                              "Dépense non déductible avec % prof non nul!! le  8/ 3 " + Pad40("Ordinateur") + "\r\n"
                              "\r\n";
  EXPECT_EQ(RapportValidite(*c), attendu);
}

TEST(Validite, SoldesInitiauxEtBravo) {
  auto c = test::JournalVide();
  c->NomCompta = "X";
  // Single practitioner: a zero opening balance is a finding, and no "BRAVO".
  EXPECT_EQ(RapportValidite(*c), "\r\n X\r\n\r\nLe solde du compte est à zéro au premier janvier; c'est normal?\r\n\r\n");
  c->SoldeInitial = Mt("10");
  EXPECT_EQ(RapportValidite(*c), "\r\n X\r\n\r\n BRAVO!! Pas d'erreur évidente.\r\n");
  // A group: each named associate whose balance is zero.
  test::FaitGroupe(*c, {"Martin ", "", "  Durand"});
  c->NomsMedecins[4] = "Petit";
  c->SoldeInitialMedecin[4] = Mt("1");
  c->SoldeInitial = Monnaie{};
  EXPECT_EQ(RapportValidite(*c), "\r\n X\r\n\r\n"
                                 "Le solde du compte de Martin est à zéro au premier janvier; c'est normal?\r\n"
                                 "Le solde du compte de Durand est à zéro au premier janvier; c'est normal?\r\n\r\n");
}

// March: an unticked expense of 120 paid in cash, a ticked receipt of 120, a ticked expense
// of 50 from the account, a receipt of 200.
std::unique_ptr<test::Journal> Mars() {
  auto c = test::JournalCalcule();
  c->SoldeInitial = Mt("1000");
  Ajoute(*c, Nommee(Depense(4, 3, "120", 6, 61), "Loyer   "));
  Ecriture r = Nommee(Recette(8, 3, "120"), "Honoraires");
  r.Coche = true;
  Ajoute(*c, r);
  Ecriture d = Nommee(Depense(9, 3, "50", 13, 60), "Assurance");
  d.Coche = true;
  Ajoute(*c, d);
  Ajoute(*c, Nommee(Recette(15, 3, "200"), "Dupont"));
  test::CalculeCompta(*c);
  return c;
}

TEST(ChercheErreur, LigneDontLeMontantEstLaDifference) {
  auto c = Mars();
  // 1000 + 120 - 50 + 200: the expense paid in cash does not move the account.
  const auto solde = SoldeFinDeMois(*c, c->Resultats, 3);
  ASSERT_TRUE(solde);
  EXPECT_EQ(*solde, Mt("1270"));
  EXPECT_FALSE(SoldeFinDeMois(*c, c->Resultats, 4));
  struct Cas {
    const char* banque;
    std::string resultat;
  } cas[] = {
      // 120 short at the bank: the unticked expense (twice: nor paid from the account), then
      // the ticked receipt, line by line.
      {"1150", "Erreur possible:\r\n"
               "\r\nLe 4 'Loyer' 120€ non coché?"
               "\r\nLe 4 'Loyer' 120€ non payé sur le compte pro?"
               "\r\nLe 8 'Honoraires' 120€ coché par erreur?"},
      // 50 more at the bank: the ticked expense of 50.
      {"1320", "Erreur possible:\r\n\r\nLe 9 'Assurance' 50€ non coché par erreur?"},
      // 200 more: the receipt of 200 not ticked.
      {"1 470,00", "Erreur possible:\r\n\r\nLe 15 'Dupont' 200€ non coché?"},
      {"1270", "Impossible de trouver l'erreur!!"},
      {"1269.99", "Impossible de trouver l'erreur!!"},
  };
  for (const Cas& x : cas) {
    std::string tape = x.banque;
    EXPECT_EQ(ChercheErreur(*c, 3, *solde, LitSoldeBanque(tape)), x.resultat) << x.banque;
  }
}

TEST(ChercheErreur, SoldeTapeParLUtilisateur) {
  struct Cas {
    std::string tape, corrige, valeur;
  } cas[] = {{"1234,56", "1234.56", "1234.56"}, {"-1 030,5", "-1 030.5", "-1030.5"}, {"abc", "abc", "0"}};
  for (Cas x : cas) {
    EXPECT_EQ(LitSoldeBanque(x.tape), Mt(x.valeur));
    EXPECT_EQ(x.tape, x.corrige);
  }
}

TEST(ChercheErreur, ImpressionEnPortrait) {
  ImprimanteTexte p;
  p.Orientation(OrientationPage::Paysage);
  EXPECT_EQ(ImprimeRapport(p, "Erreur possible:\r\n\r\nLe 4 'Loyer' 120€ non coché?", true), "");
  ASSERT_EQ(p.documents().size(), 1u);
  const PageImprimee& page = p.documents()[0].pages[0];
  EXPECT_EQ(page.orientation, OrientationPage::Portrait);
  EXPECT_EQ(page.textes(), (std::vector<std::string>{"Erreur possible:", "", "Le 4 'Loyer' 120€ non coché?"}));
  EXPECT_EQ(page.lignes[0].police, "Courier New");
  EXPECT_EQ(page.lignes[0].taille, 12);
}

}  // namespace
}  // namespace qjk
