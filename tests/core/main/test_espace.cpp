// The session on the four slots: lowest free slot, a journal open once, a failed opening that
// leaves nothing behind, closing that clears, the active journal.
#include <gtest/gtest.h>

#include <memory>

#include "core/main/espace.h"
#include "tests/support/fixtures.h"

namespace qjk {
namespace {

using test::DossierTemporaire;

TEST(Espace, SlotsOuvertureFermetureEtActif) {
  DossierTemporaire d;
  auto e = std::make_unique<Espace>();
  EXPECT_EQ(e->NoCompta(), -1);
  for (const char* nom : {"A", "B", "C"}) {
    const Espace::Creation c = e->Cree(d / nom, OptionsCreation{});
    ASSERT_FALSE(c.erreur);
  }
  EXPECT_EQ(e->slotLibre(), 3);
  // The same journal however spelled is found open; another slot is not.
  EXPECT_EQ(e->SlotDe(d.chemin() / "." / "B"), 1);
  EXPECT_EQ(e->SlotDe(d / "B", 1), -1);
  e->Active(1);
  EXPECT_EQ(e->NoCompta(), 1);
  e->compta(1).SoldeInitial = Monnaie::depuisEntier(5);
  e->Ferme(1);
  EXPECT_EQ(e->NoCompta(), -1);  // the active journal is gone
  EXPECT_FALSE(e->ouvert(1));
  EXPECT_EQ(e->slotLibre(), 1);
  EXPECT_TRUE(e->compta(1).NomCompta.empty());
  EXPECT_TRUE(e->compta(1).SoldeInitial.estNul());
  e->Active(1);  // a free slot is never active
  EXPECT_EQ(e->NoCompta(), -1);

  // Reopened in the freed slot, computed.
  const Espace::Ouverture o = e->Ouvre(d / "B");
  ASSERT_FALSE(o.rapport.erreur);
  EXPECT_EQ(o.slot, 1);
  EXPECT_EQ(e->resultats(1).SoldeLigne[1][0], Monnaie{});
  ASSERT_FALSE(e->Cree(d / "D", OptionsCreation{}).erreur);
  EXPECT_EQ(e->slotLibre(), -1);
  EXPECT_TRUE(e->Ouvre(d / "A").complet);
  EXPECT_EQ(e->Cree(d / "E", OptionsCreation{}).slot, -1);
}

TEST(Espace, UneOuvertureRateeNeLaisseRien) {
  DossierTemporaire d;
  auto e = std::make_unique<Espace>();
  test::EcritTout(d / "Seul.qjk", " 0\r\n");  // lines without their structure file
  const Espace::Ouverture o = e->Ouvre(d / "Seul");
  EXPECT_EQ(o.slot, -1);
  ASSERT_TRUE(o.rapport.erreur);
  EXPECT_EQ(e->slotLibre(), 0);
  EXPECT_EQ(e->nombreOuverts(), 0);
}

TEST(Espace, EnregistrerSousLaisseLeCarnoletASonNom) {
  DossierTemporaire d;
  auto e = std::make_unique<Espace>();
  const int s = e->Cree(d / "Original", OptionsCreation{}).slot;
  Ecriture l;
  l.Jour = 2;
  l.Mois = 1;
  l.Libelle = "Loyer";
  InsereLigne(e->compta(s), l);
  ASSERT_FALSE(e->EnregistreSous(s, d / "Copie"));
  EXPECT_EQ(e->compta(s).NomCompta, (d / "Original").string());
  EXPECT_TRUE(e->compta(s).Modifs.LignesModifiees);
  EXPECT_NE(test::LitTout(d / "Copie.qjk").find("Loyer"), std::string::npos);
  ASSERT_FALSE(e->Enregistre(s));
  EXPECT_FALSE(e->compta(s).modifie());
  EXPECT_NE(test::LitTout(d / "Original.qjk").find("Loyer"), std::string::npos);
}

}  // namespace
}  // namespace qjk
