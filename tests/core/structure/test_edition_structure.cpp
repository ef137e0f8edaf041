// The structure editor and label editor without windows: inserting and deleting columns, the
// 55-column limit, the catalogue (expense columns 47..49 included), renaming labels, and an edit
// going through the structure file and back; the recovery of another journal's layouts.
#include <gtest/gtest.h>

#include "core/main/carnolets.h"
#include "core/structure/edition_structure.h"
#include "core/workspace/structure.h"
#include "core/workspace/types_colonnes.h"
#include "tests/support/fixtures.h"
#include "tests/support/journal.h"

namespace qjk {
namespace {

// Returns the first n edited positions as a vector, so a layout's start can be compared in one
// expression.
std::vector<int> Debut(const EditionStructure& s, int n) { return {s.positions.begin(), s.positions.begin() + n}; }

TEST(EditionStructure, InsererSupprimerPoser) {
  auto c = test::JournalVide();
  // Layout 2 is seeded with four columns. The edit works on a copy in s.positions, which the check
  // on the journal below confirms.
  c->Presentations[2][0] = 90;
  c->Presentations[2][1] = 91;
  c->Presentations[2][2] = 56;
  c->Presentations[2][3] = 98;
  EditionStructure s = CommenceEdition(*c, 2);
  s.courante = 3;
  // Success is an empty optional. An empty column (0) goes in at index 3 and pushes 98 to index 4.
  EXPECT_EQ(InsereColonne(s), std::nullopt);
  EXPECT_EQ(Debut(s, 6), (std::vector<int>{90, 91, 56, 0, 98, 0}));
  // PoseColonne writes a column type at the current position, turning the inserted 0 into 81.
  PoseColonne(s, 81);
  EXPECT_EQ(Debut(s, 5), (std::vector<int>{90, 91, 56, 81, 98}));
  s.courante = 0;
  // Deleting at 0 shifts every later position left by one, and a 0 enters behind them.
  SupprimeColonne(s);
  EXPECT_EQ(Debut(s, 5), (std::vector<int>{91, 56, 81, 98, 0}));
  // Nothing reaches the journal before "Ok".
  EXPECT_EQ(c->Presentations[2][0], 90);

  // A one-column layout emptied; the last position becomes empty too.
  EditionStructure un = CommenceEdition(*c, 4);
  // Setting position 99 shows that the shift clears the very last slot as well.
  un.positions[0] = 90;
  un.positions[99] = 92;
  SupprimeColonne(un);
  EXPECT_EQ(un.positions[0], 0);
  EXPECT_EQ(un.positions[99], 0);
}

TEST(EditionStructure, CinquanteCinqColonnesAuPlus) {
  auto c = test::JournalVide();
  EditionStructure s = CommenceEdition(*c, 0);
  // The layout is filled to the 55-column limit. Insertion is refused with a message and leaves
  // every position as it was.
  for (int p = 0; p < 55; ++p) s.positions[p] = 90;
  s.courante = 10;
  const auto avant = s.positions;
  EXPECT_EQ(InsereColonne(s), "Attention la structure contient déjà 55 colonnes.");
  EXPECT_EQ(s.positions, avant);
  // The last of the 55 positions can be reached and changed.
  s.courante = 54;
  PoseColonne(s, 98);
  EXPECT_EQ(s.positions[54], 98);
  // The third label belongs to position 55, which holds type 0, so it is the label of type 0.
  EXPECT_EQ(LibellesAutour(*c, s)[2], c->LibellesColonnes[0]);
}

TEST(EditionStructure, LibellesAutourDeLaPositionCourante) {
  auto c = test::JournalVide();
  c->LibellesColonnes[90] = "Jour";
  c->LibellesColonnes[91] = "Libellé";
  c->LibellesColonnes[92] = "Solde";
  EditionStructure s = CommenceEdition(*c, 0);
  s.positions[0] = 90;
  s.positions[1] = 91;
  s.positions[2] = 92;
  // The three labels are previous, current and next; at position 0 there is no previous. At 99 all
  // three come back empty, unlike at 54.
  EXPECT_EQ(LibellesAutour(*c, s), (std::array<std::string, 3>{"", "Jour", "Libellé"}));
  s.courante = 1;
  EXPECT_EQ(LibellesAutour(*c, s), (std::array<std::string, 3>{"Jour", "Libellé", "Solde"}));
  s.courante = 99;
  EXPECT_EQ(LibellesAutour(*c, s), (std::array<std::string, 3>{"", "", ""}));
}

TEST(EditionStructure, Catalogue) {
  auto c = test::JournalVide();
  c->LibellesColonnes[6] = "Loyer";
  c->LibellesColonnes[49] = "Dernière";
  c->LibellesColonnes[60] = "Cpt pro";
  c->LibellesColonnes[94] = "Chèques";
  c->LibellesColonnes[58] = "";
  c->NomsMedecins[2] = "Durand";
  // The catalogue lists its entries in order, each with a type and a text; cherche returns the
  // text for a type, or "absent".
  const auto v = CatalogueColonnes(*c);
  auto cherche = [&v](int k) -> std::string {
    for (const auto& e : v)
      if (e.type == k) return e.texte;
    return "absent";
  };
  EXPECT_EQ(v.front().texte, "Jour");
  EXPECT_EQ(v.back().texte, "Montant HT");
  EXPECT_EQ(v.back().type, Colonne::MontantHT);
  // The account number fills a field of five characters: "6" gets four trailing spaces and "49"
  // gets three.
  EXPECT_EQ(cherche(6), "Destination frais: Cpt: 6    Loyer");
  EXPECT_EQ(cherche(49), "Destination frais: Cpt: 49   Dernière");
  EXPECT_EQ(cherche(1), "absent");
  EXPECT_EQ(cherche(60), "Frais payé avec:Cpt pro");
  EXPECT_EQ(cherche(94), "Encaissement par:Chèques");
  EXPECT_EQ(cherche(93), "absent");
  // Origin 58 stays in the list with an empty label, while origin 93 is left out.
  EXPECT_EQ(cherche(58), "Encaissement par:");  // origins 5 and 6 always listed
  // Only the named doctor, index 2, gives balance (122) and amount (112) entries here, and 121
  // does not appear.
  EXPECT_EQ(cherche(122), "Solde de: Durand");
  EXPECT_EQ(cherche(112), "Montant de: Durand");
  EXPECT_EQ(cherche(121), "absent");
}

TEST(EditionStructure, RenommerUneRecetteEtUneDepense) {
  auto c = test::JournalVide();
  c->LibellesColonnes[58] = "Autres rct";
  ConstruitListes(*c);
  // Six income entries; entry 4 is column 58 with the "Recettes par: " prefix. Renaming trims the
  // text, which lands in ListeRecettes at index 5.
  const auto recettes = ListeLibelles(*c, ModeLibelle::Recette);
  ASSERT_EQ(recettes.size(), 6u);
  EXPECT_EQ(recettes[4], "Recettes par: Autres rct");
  EXPECT_EQ(LibelleElement(*c, ModeLibelle::Recette, 4), "Autres rct");
  EXPECT_TRUE(ModifieLibelle(*c, ModeLibelle::Recette, 4, "  Ventes diverses "));
  EXPECT_EQ(c->LibellesColonnes[58], "Ventes diverses");
  EXPECT_EQ(c->ListeRecettes[5], "Ventes diverses");
  EXPECT_TRUE(c->Modifs.StructureModifiee);

  ASSERT_EQ(ListeLibelles(*c, ModeLibelle::Depense).size(), 49u);
  // Expense index k renames column k + 1, so index 48 reaches column 49, and 49 and -1 are
  // refused. A line break becomes a space, so the label stays on one line of the file.
  EXPECT_TRUE(ModifieLibelle(*c, ModeLibelle::Depense, 0, "Achats\nnets"));
  EXPECT_EQ(c->LibellesColonnes[1], "Achats nets");  // stays on its one line of the file
  EXPECT_EQ(c->ListeDestinations[4], "Cpt: 1    Achats nets");
  EXPECT_TRUE(ModifieLibelle(*c, ModeLibelle::Depense, 48, "Col 49"));
  EXPECT_EQ(c->LibellesColonnes[49], "Col 49");
  EXPECT_FALSE(ModifieLibelle(*c, ModeLibelle::Depense, 49, "x"));
  EXPECT_FALSE(ModifieLibelle(*c, ModeLibelle::Recette, -1, "x"));
}

TEST(EditionStructure, AllerRetourParLeFichierDeStructure) {
  test::DossierTemporaire d;
  auto c = test::JournalVide();
  PrepareNouvelleCompta(*c, d / "Cabinet", {});
  c->PresentationCourante = 1;
  // TermineEdition copies the edit back, and because layout 1 is the one shown, ColonnesAffichees
  // follows it.
  ChoisitPresentation(*c, 1);
  EditionStructure s = CommenceEdition(*c, 1);
  s.courante = 2;
  ASSERT_EQ(InsereColonne(s), std::nullopt);
  PoseColonne(s, Colonne::Justificatif);
  TermineEdition(*c, s);
  EXPECT_TRUE(c->Modifs.StructureModifiee);
  EXPECT_EQ(c->ColonnesAffichees[2], Colonne::Justificatif);  // the layout shown follows
  // Expense index 27 is column 28, which is the label checked after reading the file back.
  ModifieLibelle(*c, ModeLibelle::Depense, 27, "Formation");
  ASSERT_EQ(EcritStructure(*c, d / "Cabinet"), std::nullopt);

  auto relu = test::JournalVide();
  // lu() reports that the structure file was read.
  ASSERT_TRUE(ChargeStructure(*relu, d / "Cabinet").lu());
  EXPECT_EQ(relu->Presentations[1], c->Presentations[1]);
  EXPECT_EQ(relu->LibellesColonnes[28], "Formation");
  // Written again unchanged, the file is the same, byte for byte.
  EXPECT_EQ(ContenuStructure(*relu), test::LitTout(d / "Cabinet.qjs"));
}

TEST(EditionStructure, RecupererLesStructuresDUnAutreLivre) {
  test::DossierTemporaire d;
  auto autre = test::JournalVide();
  PrepareNouvelleCompta(*autre, d / "Autre", {});
  autre->LibellesColonnes[6] = "Loyer du cabinet";
  autre->Presentations[0][0] = 91;
  ASSERT_EQ(EcritStructure(*autre, d / "Autre"), std::nullopt);

  auto c = test::JournalVide();
  PrepareNouvelleCompta(*c, d / "Moi", {});
  // The flags are cleared so that any change made by a refused recovery would show.
  c->Modifs = {};
  const auto avant = c->LibellesColonnes;
  // A template name, then a journal without structure file: refused, nothing changes.
  EXPECT_EQ(RecupereStructureDe(*c, d / "Structure1.qjk").erreur, "Ne pas utiliser 'structure'");
  EXPECT_EQ(RecupereStructureDe(*c, d / "Absent.qjk").erreur, MessagePasDeStructure(d / "Absent"));
  // A structure file cut after its first line is refused as incomplete, and nothing is copied from
  // it.
  test::EcritTout(d / "Coupe.qjs", "Achats\r\n");
  EXPECT_EQ(RecupereStructureDe(*c, d / "Coupe.qjk").erreur,
            "Le fichier Coupe.qjs est incomplet : les structures n'ont pas été récupérées.");
  EXPECT_EQ(c->LibellesColonnes, avant);
  EXPECT_FALSE(c->Modifs.StructureModifiee);

  // The upper-case extension is accepted. Labels and layouts both come over and mark the structure
  // modified.
  EXPECT_EQ(RecupereStructureDe(*c, d / "Autre.QJK").erreur, std::nullopt);
  EXPECT_EQ(c->LibellesColonnes[6], "Loyer du cabinet");
  EXPECT_EQ(c->ColonnesAffichees[0], 91);
  EXPECT_TRUE(c->Modifs.StructureModifiee);
}

}  // namespace
}  // namespace qjk
