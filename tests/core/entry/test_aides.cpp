// Help lists as the dialogs show them, the defaults against the lists they point into, and the
// editing operations.
#include <gtest/gtest.h>

#include <memory>

#include "core/entry/aides.h"
#include "core/entry/listes_saisie.h"
#include "core/workspace/compta.h"
#include "core/workspace/modeles.h"

namespace qjk {
namespace {

// The company is initialised and then loaded with the professional template, which supplies the
// column labels and lists that the default help texts point into.
std::unique_ptr<Compta> Professionnelle() {
  auto c = std::make_unique<Compta>();
  InitialiseCompta(*c);
  ChargeModele(*c, Modele::Professionnel);
  return c;
}

// Entries are filled in order with Position set to index + 10, so entry 7 ("H") carries position
// 17; the remaining entries are left empty.
TableAides Table(std::initializer_list<const char*> textes) {
  TableAides t{};
  int e = 0;
  for (const char* x : textes) {
    t[e].Texte = x;
    t[e].Position = static_cast<std::int16_t>(e + 10);
    ++e;
  }
  return t;
}

std::vector<std::string> Textes(const std::vector<ElementAide>& l) {
  std::vector<std::string> v;
  for (const auto& e : l) v.push_back(e.Texte);
  return v;
}

TEST(Aides, LaListeDepensesSArreteAuPremierBlancCelleDesRecettesLeSaute) {
  // Entries 5 and 6 are blank, with "H" after them.
  TableAides t = Table({"A", "B", "C", "D", "E", "", "", "H"});
  EXPECT_EQ(Textes(RemplitAidesDepenses(t)), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  const auto recettes = RemplitAidesRecettes(t);
  EXPECT_EQ(Textes(recettes), (std::vector<std::string>{"A", "B", "C", "D", "E", "H"}));
  // A receipt item keeps both its table index (7) and its position (17), even after the blanks it
  // skipped.
  EXPECT_EQ(recettes.back().Entree, 7);
  EXPECT_EQ(recettes.back().Position, 17);
}

TEST(Aides, LesTextesParDefautChoisissentLaBonneLigneDesListes) {
  auto c = Professionnelle();
  AidesParDefaut(*c);
  // Each expense text selects the column its name suggests in the professional template.
  const auto frais = ListeFraisDepense(*c);
  const auto depenses = RemplitAidesDepenses(c->AidesDepenses);
  ASSERT_EQ(depenses.size(), 22u);
  struct Cas {
    int entree;
    const char* texte;
    std::int16_t destination;
  };
  for (const Cas& k : {Cas{0, "Virement vers compte perso", 53}, Cas{1, "A rétrocéder: remplacement", 52},
                       Cas{3, "Achat matériel", 10}, Cas{8, "Eau", 11}, Cas{14, "Loyer cabinet", 6},
                       Cas{17, "Salaire secrétaire", 2}, Cas{18, "Taxe professionnelle", 22},
                       Cas{21, "URSSAF personnelle", 16}}) {
    const ElementAide& a = depenses[k.entree];
    EXPECT_EQ(a.Texte, k.texte);
    ASSERT_LT(a.Position, static_cast<int>(frais.size())) << k.texte;
    EXPECT_EQ(frais[a.Position].Code, k.destination) << k.texte;
  }
  // Each receipt text selects the origin whose label it carries.
  const auto origines = ListeOriginesRecette(*c);
  const auto recettes = RemplitAidesRecettes(c->AidesRecettes);
  EXPECT_EQ(Textes(recettes), (std::vector<std::string>{"Dépôt Chèques", "Dépôt Espèces", "Carte bancair",
                                                         "Virements", "Emprunts", "Autres rct"}));
  // Receipt positions index the origins list, not the columns. Each text must contain its origin's
  // label, as checked next.
  const std::int16_t attendues[] = {1, 3, 5, 2, 0, 4};
  for (std::size_t i = 0; i < recettes.size(); ++i) {
    EXPECT_EQ(recettes[i].Position, attendues[i]) << recettes[i].Texte;
    EXPECT_NE(recettes[i].Texte.find(origines[recettes[i].Position].Texte), std::string::npos);
  }
}

TEST(Aides, UneOrigineSansLibelleDecaleLesPositionsParDefaut) {
  auto c = Professionnelle();
  // Clearing one origin label and rebuilding the lists leaves five origins. The defaults must then
  // drop that text and point the others at their shifted indices.
  c->LibellesColonnes[93] = "";
  ConstruitListes(*c);
  AidesParDefaut(*c);
  const auto origines = ListeOriginesRecette(*c);
  ASSERT_EQ(origines.size(), 5u);
  const auto recettes = RemplitAidesRecettes(c->AidesRecettes);
  ASSERT_EQ(recettes.size(), 5u);  // no text for the origin without label
  for (const auto& r : recettes)
    EXPECT_NE(r.Texte.find(origines[r.Position].Texte), std::string::npos) << r.Texte;
}

TEST(Aides, AjouteAideRempliLaPremiereEntreeVideDeLaBonneListe) {
  auto c = Professionnelle();
  c->AidesDepenses = Table({"A", "", "C"});
  // "D" targets the expense table and "R" the receipt table. The trimmed text fills the first
  // empty entry, 1, not the end of the table.
  EXPECT_TRUE(AjouteAide(*c, "D", "  Péage autoroute ", 19));
  EXPECT_EQ(c->AidesDepenses[1].Texte.sansEspacesFin(), "Péage autoroute");
  EXPECT_EQ(c->AidesDepenses[1].Position, 19);
  EXPECT_TRUE(c->Modifs.AidesModifiees);
  EXPECT_TRUE(AjouteAide(*c, "R", "Remboursement", 2));
  EXPECT_EQ(c->AidesRecettes[0].Texte.sansEspacesFin(), "Remboursement");

  c->Modifs.AidesModifiees = false;
  EXPECT_FALSE(AjouteAide(*c, "D", "   ", 3));
  for (int e = 0; e < NombreAides; ++e) c->AidesRecettes[e].Texte = "X";
  const TableAides avant = c->AidesRecettes;
  // With every receipt entry in use, the add is refused and the table is left as it was.
  EXPECT_FALSE(AjouteAide(*c, "R", "Une de trop", 1));
  EXPECT_EQ(c->AidesRecettes, avant);
  EXPECT_FALSE(c->Modifs.AidesModifiees);
}

TEST(Aides, CreerSupprimerEtListePleine) {
  TableAides t{};
  int e = -1;
  // The optional out-parameter receives the index of the new entry.
  EXPECT_EQ(CreeAide(t, "  Loyer  ", &e), CreationAide::Cree);
  EXPECT_EQ(e, 0);
  EXPECT_EQ(t[0].Texte.sansEspacesFin(), "Loyer");
  EXPECT_EQ(CreeAide(t, "   "), CreationAide::TexteVide);
  // A text longer than 30 characters is cut to the width of the file.
  EXPECT_EQ(CreeAide(t, "Abonnement revue médicale mensuelle", &e), CreationAide::Cree);
  // The text is cut to 30 characters, "Abonnement revue médicale mens", and then stored.
  EXPECT_EQ(t[e].Texte.sansEspacesFin(), "Abonnement revue médicale mens");

  for (int i = 0; i < NombreAides; ++i) t[i].Texte = "Texte " + std::to_string(i);
  EXPECT_EQ(CreeAide(t, "Encore"), CreationAide::ListePleine);
  // Removing entry 0 shifts every later entry up one, with its own position (entry 1's 7 goes to
  // entry 0), and empties the last entry, entry 99.
  t[1].Position = 7;
  ASSERT_TRUE(SupprimeAide(t, 0));
  EXPECT_EQ(t[0].Texte.sansEspacesFin(), "Texte 1");
  EXPECT_EQ(t[0].Position, 7);
  EXPECT_TRUE(t[99].estVide());
  EXPECT_EQ(CreeAide(t, "Encore", &e), CreationAide::Cree);
  EXPECT_EQ(e, 99);
  // An index outside 0 to 99 is refused.
  EXPECT_FALSE(SupprimeAide(t, 100));
  EXPECT_FALSE(SupprimeAide(t, -1));
}

TEST(Aides, ModifierGardeLaPositionEtRefuseUnBlanc) {
  TableAides t = Table({"A", "B"});
  // A blank replacement is refused. On success the text is trimmed and the entry keeps its
  // position 11.
  EXPECT_FALSE(ModifieAide(t, 1, "  "));
  EXPECT_TRUE(ModifieAide(t, 1, " Bb "));
  EXPECT_EQ(t[1].Texte.sansEspacesFin(), "Bb");
  EXPECT_EQ(t[1].Position, 11);
  EXPECT_FALSE(ModifieAide(t, 100, "Z"));
}

TEST(Aides, MonterEtDescendreEchangentTexteEtPosition) {
  TableAides t = Table({"A", "B", "C"});
  // The return value is the moved entry's new index, or -1 when it cannot move; the first entry
  // has nothing above it.
  EXPECT_EQ(MonteAide(t, 0), -1);
  EXPECT_EQ(DescendAide(t, 2), -1);  // the last one has nothing below it
  EXPECT_EQ(Textes(RemplitAidesDepenses(t)), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(DescendAide(t, 0), 1);
  EXPECT_EQ(Textes(RemplitAidesDepenses(t)), (std::vector<std::string>{"B", "A", "C"}));
  EXPECT_EQ(t[1].Position, 10);  // the position travels with its text
  EXPECT_EQ(MonteAide(t, 2), 1);
  EXPECT_EQ(Textes(RemplitAidesDepenses(t)), (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_EQ(t[1].Position, 12);
  for (int i = 0; i < NombreAides; ++i) t[i].Texte = "T";
  // With the table full, the last entry, 99, still cannot move down.
  EXPECT_EQ(DescendAide(t, 99), -1);
}

}  // namespace
}  // namespace qjk
