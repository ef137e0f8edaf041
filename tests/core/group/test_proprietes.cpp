// The journal's properties: what applying a choice changes, and only that.
#include <gtest/gtest.h>

#include "core/group/proprietes.h"
#include "core/main/carnolets.h"
#include "core/workspace/modeles.h"
#include "tests/support/journal.h"

namespace qjk {
namespace {

// Creates the journal from its template, then clears Modifs so each test sees only what
// AppliqueProprietes marks.
std::unique_ptr<Compta> Nouveau(bool professionnel) {
  auto c = test::JournalVide();
  OptionsCreation o;
  o.professionnel = professionnel;
  PrepareNouvelleCompta(*c, "/carnolets/Cabinet", o);
  c->Modifs = {};
  return c;
}

TEST(Proprietes, RienNeChangeSansChoixDifferent) {
  auto c = Nouveau(true);
  const Proprietes p = LitProprietes(*c);
  EXPECT_TRUE(p.professionnel);
  EXPECT_FALSE(p.fun);
  EXPECT_FALSE(p.groupe);
  EXPECT_FALSE(p.tva);
  EXPECT_FALSE(p.emprunts);
  EXPECT_FALSE(p.autresRecettes);
  const auto libelles = c->LibellesColonnes;
  // Applying the properties just read reports no change and leaves the labels as they were.
  EXPECT_TRUE(AppliqueProprietes(*c, p).aucun());
  EXPECT_TRUE(c->Modifs.aucune());  // OK on an unchanged window leaves the journal unmodified
  EXPECT_EQ(c->LibellesColonnes, libelles);
}

TEST(Proprietes, ProfessionnelleDevientPersonnelle) {
  auto c = Nouveau(true);
  c->NomsMedecins[1] = "Dupont";
  // A VAT layout value that must survive the switch of template.
  c->Presentations[4][0] = 91;
  Proprietes p = LitProprietes(*c);
  p.professionnel = false;
  // The switch counts as a structure change, not a style one, and does not mark the assets.
  const ChangementProprietes ch = AppliqueProprietes(*c, p);
  EXPECT_TRUE(ch.structure);
  EXPECT_FALSE(ch.style);
  EXPECT_TRUE(c->Modifs.StructureModifiee);
  EXPECT_FALSE(c->Modifs.BiensModifies);
  const auto perso = Nouveau(false);
  // Labels 1 to 49 and Presentations[0] become those of a new personal journal.
  for (int k = 1; k <= 49; ++k) EXPECT_EQ(c->LibellesColonnes[k], perso->LibellesColonnes[k]) << k;
  EXPECT_EQ(c->Presentations[0], perso->Presentations[0]);
  EXPECT_FALSE(LitProprietes(*c).professionnel);
  // Associates and the VAT layout are not part of the template's columns.
  EXPECT_EQ(c->NomsMedecins[1], "Dupont");
  EXPECT_EQ(c->Presentations[4][0], 91);

  p.professionnel = true;
  AppliqueProprietes(*c, p);
  EXPECT_TRUE(EstProfessionnel(*c));
}

TEST(Proprietes, ReglagesEtStyle) {
  auto c = Nouveau(true);
  Proprietes p = LitProprietes(*c);
  p.fun = true;
  // The style alone changes: the first character of OptionsCompta becomes '2', and the assets are
  // marked because they carry the style.
  ChangementProprietes ch = AppliqueProprietes(*c, p);
  EXPECT_TRUE(ch.style);
  EXPECT_FALSE(ch.reglages);
  EXPECT_EQ(c->Registre.OptionsCompta, "2111111111");
  EXPECT_FALSE(StyleClassique(*c));
  EXPECT_TRUE(c->Modifs.BiensModifies);  // the style is saved with the assets
  EXPECT_FALSE(c->Modifs.StructureModifiee);

  c->Modifs = {};
  // Group, VAT and other receipts are settings; with other receipts on and loans off,
  // OptionsRecettes reads "0100000000".
  p.groupe = p.tva = p.autresRecettes = true;
  ch = AppliqueProprietes(*c, p);
  EXPECT_TRUE(ch.reglages);
  EXPECT_TRUE(c->Groupe);
  EXPECT_TRUE(c->GereTVA);
  EXPECT_EQ(c->OptionsRecettes, "0100000000");
  EXPECT_TRUE(c->Modifs.StructureModifiee);
  EXPECT_EQ(LitProprietes(*c), p);

  // An option string cut short is completed, its other characters kept.
  c->OptionsRecettes = "";
  c->Registre.OptionsCompta = "";
  p = LitProprietes(*c);
  EXPECT_TRUE(p.fun);  // "Classique" needs a "1"
  p.emprunts = true;
  p.fun = false;
  AppliqueProprietes(*c, p);
  // Loans set the first character of OptionsRecettes, and the classic style writes '1' first in
  // OptionsCompta.
  EXPECT_EQ(c->OptionsRecettes, "1000000000");
  EXPECT_EQ(c->Registre.OptionsCompta, "1111111111");
}

TEST(Proprietes, Textes) {
  auto c = test::JournalVide();
  c->NomCompta = "/carnolets/Cabinet";
  // Labels 94, 95, 96 and 59 make up the receipts sentence in that order; 93 and 58 are used only
  // by the loans and other-receipts texts.
  const std::pair<int, const char*> libelles[] = {{93, "Emprunts"}, {94, "Chèques"},    {95, "Espèces"},
                                                  {96, "Virements"}, {58, "Autres rct"}, {59, "Carte bancair"}};
  for (auto [k, l] : libelles) c->LibellesColonnes[k] = l;
  EXPECT_EQ(TitreProprietes(*c), "Propriétés de /carnolets/Cabinet");
  EXPECT_EQ(TexteRecettesProprietes(*c), "Les recettes se composent des Chèques, Espèces, Virements, Carte bancair.");
  EXPECT_EQ(TexteEmprunts(*c), "Inclure les Emprunts");
  EXPECT_EQ(TexteAutresRecettes(*c), "Inclure les Autres rct");
}

}  // namespace
}  // namespace qjk
