// Opening and saving a whole journal: the structure file comes first and decides whether the
// journal opens at all; saving writes structure, lines and data.
#include <gtest/gtest.h>

#include <memory>

#include "core/workspace/fichiers.h"
#include "core/main/journal.h"
#include "core/workspace/modeles.h"
#include "tests/support/fixtures.h"
#include "tests/support/journal.h"

namespace qjk {
namespace {

TEST(StructureJournal, SansFichierStructureRienNestOuvert) {
  test::DossierTemporaire d;
  auto source = test::JournalVide();
  source->SoldeInitial = Monnaie::depuisEntier(1000);
  ASSERT_FALSE(EcritLignes(*source, d / "J"));  // lines but no structure
  auto c = test::JournalVide();
  RapportOuverture r = ChargeCompta(*c, d / "J");
  ASSERT_TRUE(r.erreur);
  EXPECT_EQ(*r.erreur, MessagePasDeStructure(d / "J"));
  EXPECT_TRUE(c->SoldeInitial.estNul());
}

TEST(StructureJournal, EnregistrerPuisRouvrir) {
  test::DossierTemporaire d;
  auto c = test::JournalVide();
  ChargeModele(*c, Modele::Professionnel);
  c->NomCompta = (d / "J").string();
  c->PresentationCourante = 2;
  c->NotesMois[5] = "Congés, juin";
  Ecriture e;
  e.Jour = 3;
  e.Mois = 2;
  e.Montant = Monnaie::depuisEntier(30);
  InsereLigne(*c, e);
  c->Modifs.StructureModifiee = c->Modifs.DonneesModifiees = true;
  ASSERT_FALSE(EnregistreCompta(*c));
  EXPECT_FALSE(c->modifie());
  for (const char* ext : {".qjs", ".qjk", ".qjd"}) EXPECT_TRUE(FichierJournalExiste(d / "J", ext)) << ext;

  auto relu = test::JournalVide();
  RapportOuverture r = ChargeCompta(*relu, d / "J");
  EXPECT_FALSE(r.erreur);
  EXPECT_TRUE(r.avertissements.empty());
  EXPECT_FALSE(relu->modifie());
  EXPECT_EQ(relu->LibellesColonnes, c->LibellesColonnes);
  EXPECT_EQ(relu->ColonnesAffichees, c->Presentations[2]);
  EXPECT_EQ(relu->NotesMois[5], "Congés, juin");
  EXPECT_EQ(relu->Lignes[2][0].Montant, Monnaie::depuisEntier(30));
}

TEST(StructureJournal, StructureAncienneMarqueeModifiee) {
  test::DossierTemporaire d;
  auto c = test::JournalVide();
  ChargeModele(*c, Modele::Personnel);
  std::string octets = ContenuStructure(*c);
  // Drop layout 4 (its 100 lines), as files written before it existed.
  std::size_t fin = octets.size();
  for (int i = 0; i < 100; ++i) fin = octets.rfind("\r\n", fin - 1);
  test::EcritTout(d / "J.qjs", octets.substr(0, fin + 2));
  auto relu = test::JournalVide();
  RapportOuverture r = ChargeCompta(*relu, d / "J");
  EXPECT_FALSE(r.erreur);
  EXPECT_TRUE(relu->Modifs.StructureModifiee);  // so that closing it offers to save
  EXPECT_FALSE(relu->Modifs.LignesModifiees);
  EXPECT_EQ(relu->Presentations[4], c->Presentations[4]);
}

}  // namespace
}  // namespace qjk
