// The two structure templates: the shipped files are what the generator makes, and their
// content agrees with what the rest of the program assumes of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/workspace/encodage.h"
#include "core/workspace/modeles.h"

namespace qjk {
namespace {

// Loads a template into a freshly initialised journal and requires that it be read in full, with
// no cut and no value corrected.
std::unique_ptr<Compta> Modele_(Modele m) {
  auto c = std::make_unique<Compta>();
  InitialiseCompta(*c);
  RapportStructure r = ChargeModele(*c, m);
  EXPECT_TRUE(r.lu() && !r.tronque && r.valeursCorrigees == 0);
  return c;
}

TEST(Modeles, FichiersLivresEgauxAuGenerateur) {
  for (Modele m : {Modele::Professionnel, Modele::Personnel}) {
    SCOPED_TRACE(NomModele(m));
    const std::string genere = ContenuModele(m);
    // If this fails, run: qjk-cli modeles modeles/
    EXPECT_EQ(OctetsModele(m), genere);
    // Converting to UTF-8 and back must give the same bytes, so the template holds only characters
    // that both encodings map to each other.
    EXPECT_EQ(Utf8VersCp1252(Cp1252VersUtf8(genere)), genere);
    // There must be as many "\r" as "\n", as the CRLF line ends of the other files need.
    EXPECT_EQ(std::count(genere.begin(), genere.end(), '\n'), std::count(genere.begin(), genere.end(), '\r'));
  }
}

TEST(Modeles, LusSansValeurParDefautAjoutee) {
  for (Modele m : {Modele::Professionnel, Modele::Personnel}) {
    auto c = Modele_(m);
    // Reading adds no default, so the journal is not marked changed and writing it back gives the
    // template's bytes again.
    EXPECT_FALSE(c->Modifs.StructureModifiee) << NomModele(m);
    EXPECT_EQ(ContenuStructure(*c), OctetsModele(m));
  }
}

TEST(Modeles, ProfessionnelOuPersonnel) {
  EXPECT_TRUE(EstProfessionnel(*Modele_(Modele::Professionnel)));
  EXPECT_FALSE(EstProfessionnel(*Modele_(Modele::Personnel)));
}

TEST(Modeles, ColonnesDuProfessionnelSelonLa2035) {
  auto c = Modele_(Modele::Professionnel);
  // Expense column kind -> 2035 record of the 2004 return (the default correspondence).
  const std::pair<int, int> attendu[] = {{1, 8},   {2, 9},   {3, 10},  {4, 11},  {5, 13},  {6, 15},  {7, 16},
                                         {8, 17},  {9, 18},  {10, 19}, {11, 20}, {12, 21}, {13, 22}, {14, 23},
                                         {15, 24}, {16, 25}, {17, 27}, {18, 28}, {19, 30}, {20, 31}, {21, 32},
                                         {22, 12}, {23, 33}, {24, 29}, {26, 12}, {57, 26}};
  // Correspondance2035 is indexed by column kind; kinds 22 and 26 both go to record 12.
  for (auto [k, r] : attendu) EXPECT_EQ(c->Correspondance2035[k], r) << k;
  EXPECT_EQ(c->LibellesColonnes[27], "CSG déduct");
  EXPECT_EQ(c->LibellesColonnes[12], "Honoraires");  // listed by the DAS2 aid
  EXPECT_EQ(c->LibellesColonnes[19], "Cotisations");
  // Every expense kind from 1 to 27 has a label.
  for (int k = 1; k <= 27; ++k) EXPECT_FALSE(c->LibellesColonnes[k].empty()) << k;
}

TEST(Modeles, AidesParDefautTombentSurLaBonneColonne) {
  auto c = Modele_(Modele::Professionnel);
  // The expense list: five fixed items, then the non-empty expense columns in order.
  std::vector<std::string> liste = {"Compte du Praticien", "Amortir", "Retrocéder", "Virement fond SCM",
                                    "Charges sociales facultatives"};
  // ListeDestinations[i] holds expense column i - 3 behind a 10-character "Cpt: n    " prefix. An
  // empty column leaves only the prefix ("Cpt: 13   "), which the size test skips, and substr(10)
  // keeps the label.
  for (int i = 4; i <= 49; ++i)
    if (c->ListeDestinations[i].size() > 10) liste.push_back(c->ListeDestinations[i].substr(10));
  const std::pair<int, const char*> aides[] = {{5, "Achats"},       {6, "FP salair"},    {7, "Ch soc sal"},
                                               {10, "Loyer"},       {14, "Petit outil"}, {15, "Eau gaz élec"},
                                               {17, "Assurances"},  {20, "Ch soc oblig"}, {22, "Fourn PTT doc"},
                                               {25, "Frais financ"}, {26, "Taxe prof"}};
  // at() throws if the list is shorter than the position, which fails the test instead of reading
  // past the end.
  for (auto [position, libelle] : aides) EXPECT_EQ(liste.at(position), libelle) << position;
}

TEST(Modeles, PresentationsMontrentDesColonnesNommees) {
  for (Modele m : {Modele::Professionnel, Modele::Personnel}) {
    auto c = Modele_(m);
    for (int p = 0; p < NombrePresentations; ++p) {
      const auto& pr = c->Presentations[p];
      // n is the place of the first 0, which is the number of columns the layout shows. Everything
      // after must be zero, and each shown column must have a label.
      const int n = static_cast<int>(std::find(pr.begin(), pr.end(), 0) - pr.begin());
      EXPECT_GE(n, 10) << p;
      EXPECT_LE(n, 55) << p;  // the grid's width
      EXPECT_TRUE(std::all_of(pr.begin() + n, pr.end(), [](std::int16_t k) { return k == 0; }));
      for (int i = 0; i < n; ++i) EXPECT_FALSE(c->LibellesColonnes[pr[i]].empty()) << p << ' ' << pr[i];
    }
    const std::vector<std::int16_t> tva = {90, 91, 92, 196, 195, 197, 56, 97, 55, 54, 81, 99, 98};
    // Layout 4 must begin with these thirteen columns in this order.
    EXPECT_TRUE(std::equal(tva.begin(), tva.end(), c->Presentations[4].begin()));
    EXPECT_EQ(c->Presentations[0][0], 90);
    // Layout 2 must show column 1 somewhere.
    EXPECT_NE(std::find(c->Presentations[2].begin(), c->Presentations[2].end(), 1), c->Presentations[2].end());
    EXPECT_EQ(c->LibellesColonnes[60].substr(0, 3), "Cpt");
  }
}

}  // namespace
}  // namespace qjk
