// The search: each criterion alone and together, the result lines and total as the window
// shows them, the choice lists (expense columns 47..49 included), odd typed criteria.
#include <gtest/gtest.h>

#include "core/check/recherche.h"
#include "core/workspace/imprimante_texte.h"
#include "core/workspace/types_colonnes.h"
#include "tests/core/compute/journal_essai.h"

namespace qjk {
namespace {

using test::Ajoute;
using test::Depense;
using test::Mt;
using test::Recette;

// Four lines: a rent in January, a receipt by cheque, a small expense in cash, another rent.
std::unique_ptr<Compta> Journal() {
  auto c = test::JournalVide();
  c->NomCompta = "/j/Cabinet";
  // Payment mode CB and voucher 12 serve the cheque and voucher cases; the capitals check that the
  // wording search ignores case.
  Ecriture loyer = Depense(5, 1, "800", 6, 60);
  loyer.Libelle = "LOYER CABINET";
  loyer.ModePaiement = "CB";
  loyer.NoJustificatif = 12;
  Ajoute(*c, loyer);
  // 12.50 with tax, 10 without: typed 12,5 finds it on full amounts, 10 finds it only when
  // searching amounts before tax.
  Ecriture r = Recette(7, 1, "12.5", 94);
  r.Libelle = "Consultation Durand";
  r.MontantHT = Mt("10");
  r.ModePaiement = "1234567";
  Ajoute(*c, r);
  // The only line from origin 61, and 12.50 in both modes, so 12,5 finds it either way.
  Ecriture timbres = Depense(20, 2, "12.5", 18, 61);
  timbres.Libelle = "Timbres";
  timbres.MontantHT = Mt("12.5");
  Ajoute(*c, timbres);
  // Shares voucher 12 with the January rent, so the voucher alone needs a month to single one out.
  Ecriture loyer2 = Depense(5, 2, "800", 6, 60);
  loyer2.Libelle = "Loyer";
  loyer2.NoJustificatif = 12;
  Ajoute(*c, loyer2);
  return c;
}

// Drops the heading and blank line before the results and the blank line and total after; with
// nothing found the body is empty.
std::vector<std::string> Corps(const ResultatRecherche& r) {
  return {r.lignes.begin() + 2, r.lignes.end() - 2};
}

TEST(Recherche, LignesEtTotalCommeLaFenetre) {
  auto c = Journal();
  CriteresRecherche k;
  k.libelle = "loyer";
  // With ',' as separator: wording padded to 25 characters, amount right-aligned on 10, fields
  // split by tabs.
  const ResultatRecherche r = Cherche(*c, k, ',');
  EXPECT_EQ(r.lignes, (std::vector<std::string>{
                          "Recherche dans /j/Cabinet",
                          "  ",
                          "05/01: \tLOYER CABINET            \t    800,00 €",
                          "05/02: \tLoyer                    \t    800,00 €",
                          "  ",
                          "Total TTC: 1600,00 €",
                      }));
  EXPECT_EQ(r.total, Mt("1600"));
}

TEST(Recherche, ChaqueCritere) {
  auto c = Journal();
  struct Cas {
    const char* nom;
    CriteresRecherche k;
    std::vector<std::string> jours;  // "jj/mm" of the lines found
  };
  // Starts from default criteria and sets only what the lambda touches, so each case tests just
  // its own fields.
  auto K = [](auto f) {
    CriteresRecherche k;
    f(k);
    return k;
  };
  // Criteria combine, so origin 60 with receipt type 94 finds nothing; 'cb' misses while ' CB'
  // finds the rent, so the payment mode ignores spaces but not case.
  const Cas cas[] = {
      {"aucun critère", {}, {"05/01", "07/01", "05/02", "20/02"}},
      {"jour", K([](auto& k) { k.jour = "5"; }), {"05/01", "05/02"}},
      {"mois", K([](auto& k) { k.mois = " 2"; }), {"05/02", "20/02"}},
      {"montant à virgule", K([](auto& k) { k.montant = "12,5"; }), {"07/01", "20/02"}},
      {"montant HT", K([](auto& k) { k.montant = "10"; k.ht = true; }), {"07/01"}},
      {"origine", K([](auto& k) { k.origine = 61; }), {"20/02"}},
      {"destination", K([](auto& k) { k.destination = 6; }), {"05/01", "05/02"}},
      {"recette", K([](auto& k) { k.typeRecette = 94; }), {"07/01"}},
      {"origine et recette", K([](auto& k) { k.origine = 60; k.typeRecette = 94; }), {}},
      {"destination et justificatif", K([](auto& k) { k.destination = 6; k.justificatif = " 12 "; }),
       {"05/01", "05/02"}},
      {"justificatif seul", K([](auto& k) { k.justificatif = "12"; k.mois = "1"; }), {"05/01"}},
      {"chèque, casse comprise", K([](auto& k) { k.cheque = "cb"; }), {}},
      {"chèque", K([](auto& k) { k.cheque = " CB"; }), {"05/01"}},
      {"libellé sans casse", K([](auto& k) { k.libelle = "DURAND"; }), {"07/01"}},
      {"jour qui n'est pas un nombre", K([](auto& k) { k.jour = "ab"; }), {}},
      {"montant qui n'est pas un nombre", K([](auto& k) { k.montant = "x"; }), {}},
      {"mois hors de l'année", K([](auto& k) { k.mois = "99"; }), {}},
  };
  for (const Cas& x : cas) {
    const ResultatRecherche r = Cherche(*c, x.k, '.');
    std::vector<std::string> jours;
    for (const std::string& l : Corps(r)) jours.push_back(l.substr(0, 5));
    // Sorts by month then day (05/02 keys as 0205, 20/02 as 0220) so the check ignores the order
    // of the result lines.
    std::sort(jours.begin(), jours.end(), [](const std::string& a, const std::string& b) {
      return a.substr(3) + a.substr(0, 2) < b.substr(3) + b.substr(0, 2);
    });
    EXPECT_EQ(jours, x.jours) << x.nom;
  }
}

TEST(Recherche, MontantCorrigeEtTotalHT) {
  auto c = Journal();
  CriteresRecherche k;
  // The comma typed comes back as a point in r.montant.
  k.montant = "12,5";
  k.ht = true;
  const ResultatRecherche r = Cherche(*c, k, '.');
  EXPECT_EQ(r.montant, "12.5");
  // HT amounts: the receipt is 10 excluding VAT, the stamps 12.50.
  ASSERT_EQ(r.lignes.size(), 5u);
  EXPECT_EQ(r.lignes[2], "20/02: \tTimbres                  \t     12.50 €");
  EXPECT_EQ(r.lignes.back(), "Total HT: 12.50 €");
  // Nothing found: the headers, the blank line and a total of 0.
  k.montant = "3";
  EXPECT_EQ(Cherche(*c, k, ',').lignes,
            (std::vector<std::string>{"Recherche dans /j/Cabinet", "  ", "  ", "Total HT: 0,00 €"}));
}

TEST(Recherche, LibelleLongCoupeA25Caracteres) {
  auto c = test::JournalVide();
  Ecriture e = Depense(1, 3, "1234567.891", 6);
  e.Libelle = "Électricité et gaz du cabinet médical";
  Ajoute(*c, e);
  CriteresRecherche k;
  k.libelle = "éLECTRICITÉ";  // accented capitals match too
  const ResultatRecherche r = Cherche(*c, k, ',');
  ASSERT_EQ(r.lignes.size(), 5u);
  // The cut counts characters, not bytes, so each accented letter counts once and the 25 end at
  // 'cab'; 1234567,89 fills the 10-character amount field.
  EXPECT_EQ(r.lignes[2], "01/03: \tÉlectricité et gaz du cab\t1234567,89 €");
}

TEST(Recherche, ListesDeChoix) {
  auto c = test::JournalVide();
  c->LibellesColonnes[1] = "Achats";
  c->LibellesColonnes[47] = "Col 47";
  c->LibellesColonnes[49] = "Col 49";
  c->LibellesColonnes[60] = "Cpt pro";
  c->LibellesColonnes[62] = "Cpt perso";
  c->LibellesColonnes[93] = "Emprunts";
  c->LibellesColonnes[59] = "Carte";
  // Five fixed entries come first, then the labelled columns 1, 47 and 49 as 'Cpt: ', the number
  // left-aligned on five characters, and the label; columns 59, 60, 62 and 93 stay out.
  const auto d = ChoixDestinations(*c);
  ASSERT_EQ(d.size(), 8u);
  EXPECT_EQ(d[0].texte, "Compte du Praticien");
  EXPECT_EQ(d[3].code, Colonne::VirementFonds);
  EXPECT_EQ(d[4].code, Colonne::ChargesFacultatives);  // its lines can be found too
  EXPECT_EQ(d[5].texte, "Cpt: 1    Achats");
  EXPECT_EQ(d[5].code, 1);
  EXPECT_EQ(d[6].texte, "Cpt: 47   Col 47");
  EXPECT_EQ(d[7].code, 49);
  const auto o = ChoixOrigines(*c);
  ASSERT_EQ(o.size(), 2u);
  EXPECT_EQ(o[1].texte, "Cpt perso");
  EXPECT_EQ(o[1].code, 62);
  // Receipt types keep the order 93 then 59, not ascending.
  const auto r = ChoixRecettes(*c);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].code, 93);
  EXPECT_EQ(r[1].code, 59);
}

TEST(Recherche, Impression) {
  ImprimanteTexte p;
  // An empty return means printed; the page holds four lines for the two given, the third in bold
  // Courier New.
  EXPECT_EQ(ImprimeRecherche(p, {"Recherche dans X", "  "}), "");
  ASSERT_EQ(p.documents().size(), 1u);
  const auto& lignes = p.documents()[0].pages[0].lignes;
  ASSERT_EQ(lignes.size(), 4u);
  EXPECT_EQ(lignes[2].texte, "Recherche dans X  ");
  EXPECT_EQ(lignes[2].police, "Courier New");
  EXPECT_TRUE(lignes[2].gras);
  // Once the printer refuses, the printer's message is returned instead.
  p.Refuse("Pas d'imprimante.");
  EXPECT_EQ(ImprimeRecherche(p, {"x"}), "Pas d'imprimante.");
}

}  // namespace
}  // namespace qjk
