// Journals as wholes: names typed for a new journal, creation from the template, the same
// journal under two spellings, save as, and the example journal.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/main/carnolets.h"
#include "core/main/exemple.h"
#include "core/workspace/fichiers.h"
#include "core/workspace/modeles.h"
#include "tests/support/fixtures.h"

namespace qjk {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;

// Each typed name is classified against a folder holding one journal, Ancien.QJK. The expected
// base path is checked only for the cases that give one, Ok and Existe.
TEST(Carnolets, NomsTapesPourUnNouveauCarnolet) {
  DossierTemporaire d;
  // The extension is upper case, yet the "Ancien" case expects Existe, so the lookup must match it
  // across case.
  test::EcritTout(d / "Ancien.QJK", " 0\r\n");
  struct Cas { const char* saisie; EtatNom etat; const char* nom; };
  const Cas cas[] = {
      {"", EtatNom::Vide, ""},
      {"    ", EtatNom::Vide, ""},
      {"structure", EtatNom::Structure, ""},
      {"  Structure ", EtatNom::Structure, ""},  // the templates' name, whatever its case
      {"Structure2027", EtatNom::Structure, ""},
      {"Année 2026", EtatNom::Ok, "Année 2026"},
      {"../Fuite", EtatNom::Invalide, ""},
      {"sous/dossier", EtatNom::Invalide, ""},
      {"C:\\compta", EtatNom::Invalide, ""},
      {"..", EtatNom::Invalide, ""},
      {"a\tb", EtatNom::Invalide, ""},
      {"nul\x01", EtatNom::Invalide, ""},
      {"Ancien", EtatNom::Existe, "Ancien"},
  };
  for (const Cas& c : cas) {
    ExamenNom e = ExamineNomCarnolet(d.chemin(), c.saisie);
    EXPECT_EQ(e.etat, c.etat) << c.saisie;
    // An empty nom string marks the refused cases, which carry no base worth comparing.
    if (*c.nom) {
      EXPECT_EQ(e.base, d / c.nom) << c.saisie;
    }
  }
  // A name the file system refuses (too long) is invalid; nothing is left behind.
  EXPECT_EQ(ExamineNomCarnolet(d.chemin(), std::string(300, 'x')).etat, EtatNom::Invalide);
  // The folder still holds exactly one entry, Ancien.QJK, so examining the 300-character name
  // created nothing on disk.
  EXPECT_EQ(std::distance(fs::directory_iterator(d.chemin()), fs::directory_iterator()), 1);
}

TEST(Carnolets, CreationDepuisLeModele) {
  DossierTemporaire d;
  auto c = std::make_unique<Compta>();
  // CreeCompta returns nothing on success and an error otherwise, hence ASSERT_FALSE; the same
  // convention holds for OuvreCompta's erreur and for the save calls below.
  ASSERT_FALSE(CreeCompta(*c, d / "Cabinet", OptionsCreation{.professionnel = true, .seulMedecin = false, .tva = true}));
  for (const char* ext : {".qjs", ".qjk", ".qjt", ".qjd", ".qja"})
    EXPECT_TRUE(FichierJournalExiste(d / "Cabinet", ext)) << ext;
  EXPECT_TRUE(EstProfessionnel(*c));
  EXPECT_TRUE(c->GereTVA);
  EXPECT_TRUE(c->TVACreation);
  EXPECT_TRUE(c->Groupe);
  EXPECT_EQ(c->PresentationCourante, 0);
  // The columns shown are the first 100 entries of layout 0, the current layout.
  EXPECT_TRUE(std::equal(c->ColonnesAffichees.begin(), c->ColonnesAffichees.begin() + 100, c->Presentations[0].begin()));
  // Only the help texts are unsaved, so closing the new journal at once asks to save it.
  EXPECT_FALSE(c->Modifs.LignesModifiees);
  EXPECT_FALSE(c->Modifs.StructureModifiee);
  EXPECT_FALSE(c->Modifs.DonneesModifiees);
  EXPECT_TRUE(c->Modifs.AidesModifiees);
  std::string soldes;
  // A fresh .qjk file holds eleven lines of " 0" with CRLF endings, compared here byte for byte.
  for (int i = 0; i < 11; ++i) soldes += " 0\r\n";
  EXPECT_EQ(test::LitTout(d / "Cabinet.qjk"), soldes);

  // It opens as it was made, complete.
  auto relu = std::make_unique<Compta>();
  // The journal is reopened into a separate Compta, so nothing carries over from the object that
  // created it.
  RapportOuverture r = OuvreCompta(*relu, d / "Cabinet");
  ASSERT_FALSE(r.erreur);
  EXPECT_TRUE(r.avertissements.empty());
  EXPECT_EQ(relu->LibellesColonnes, c->LibellesColonnes);
  EXPECT_TRUE(relu->Groupe);
  EXPECT_FALSE(relu->Modifs.StructureModifiee);

  auto perso = std::make_unique<Compta>();
  // Only professionnel is given; the other options keep their defaults, and a personal journal
  // comes out with neither group nor VAT.
  ASSERT_FALSE(CreeCompta(*perso, d / "Maison", OptionsCreation{.professionnel = false}));
  EXPECT_FALSE(EstProfessionnel(*perso));
  EXPECT_EQ(perso->Groupe, 0);
  EXPECT_EQ(perso->GereTVA, 0);
}

TEST(Carnolets, MemeCarnoletSousDeuxEcritures) {
  DossierTemporaire d;
  // The subfolder must exist for the path sous/.. to resolve back to the folder.
  fs::create_directory(d / "sous");
  test::EcritTout(d / "A.qjk", "");
  test::EcritTout(d / "B.QJK", "");
  // The link names the same file as A.qjk, so the two journals are one.
  fs::create_symlink(d / "A.qjk", d / "Lien.qjk");
  // Journals are compared by base name without extension, covering both .qjk and .QJK files. A
  // name with no file, Nouveau, never matches.
  EXPECT_TRUE(MemeCarnolet(d / "A", d / "sous" / ".." / "A"));
  EXPECT_TRUE(MemeCarnolet(d / "A", d / "Lien"));
  EXPECT_TRUE(MemeCarnolet(d / "B", d / "B"));
  EXPECT_FALSE(MemeCarnolet(d / "A", d / "B"));
  EXPECT_FALSE(MemeCarnolet(d / "A", d / "Nouveau"));
}

TEST(Carnolets, EnregistrerSousGardeLeCarnoletASonNom) {
  DossierTemporaire d;
  auto c = std::make_unique<Compta>();
  ASSERT_FALSE(CreeCompta(*c, d / "Original", OptionsCreation{}));
  const std::string original = test::LitTout(d / "Original.qjk");
  Ecriture e;
  e.Jour = 3;
  e.Mois = 2;
  e.Libelle = "Loyer";
  InsereLigne(*c, e);
  // Save as writes the copy but keeps the journal's name and leaves its modified flags set,
  // because the original files are still behind.
  ASSERT_FALSE(EnregistreComptaVers(*c, d / "Copie"));
  EXPECT_EQ(c->NomCompta, (d / "Original").string());
  EXPECT_TRUE(c->Modifs.LignesModifiees);  // the original's files did not receive the line
  EXPECT_TRUE(c->Modifs.AidesModifiees);
  EXPECT_EQ(test::LitTout(d / "Original.qjk"), original);
  EXPECT_NE(test::LitTout(d / "Copie.qjk").find("Loyer"), std::string::npos);
  // A later save goes to the original name.
  ASSERT_FALSE(EnregistreCompta(*c));
  EXPECT_NE(test::LitTout(d / "Original.qjk").find("Loyer"), std::string::npos);
}

TEST(Exemple, CarnoletVivantQuiSOuvreSansAvertissement) {
  DossierTemporaire d;
  auto c = std::make_unique<Compta>();
  // The example journal's name is built from the year, giving Exemple2026 here.
  ASSERT_FALSE(CreeExemple(*c, d.chemin(), 2026));
  // No .zjk backup exists, because the example is written once and has no earlier file to back up.
  EXPECT_FALSE(fs::exists(d / "Exemple2026.zjk"));  // written once, no backup of an empty journal
  auto o = std::make_unique<Compta>();
  RapportOuverture r = OuvreCompta(*o, d / "Exemple2026");
  ASSERT_FALSE(r.erreur);
  EXPECT_TRUE(r.avertissements.empty());
  EXPECT_TRUE(EstProfessionnel(*o));
  // Every line of the twelve months is counted. Mixtes counts expense lines, those with
  // TypeRecette 0, whose professional share lies strictly between 0 and 100.
  int lignes = 0, cochees = 0, mixtes = 0, recettes = 0;
  for (int m = 1; m <= 12; ++m)
    for (int p = 0; p < NombreLignes(*o, m); ++p) {
      const Ecriture& e = o->Lignes[m][p];
      ++lignes;
      cochees += e.Coche == 1;
      recettes += e.TypeRecette != 0;
      mixtes += e.TypeRecette == 0 && e.PourcentPro > Monnaie{} && e.PourcentPro < Monnaie::depuisEntier(100);
      // The example only fills January to April.
      EXPECT_LE(m, 4);
      EXPECT_FALSE(e.Libelle.sansEspacesFin().empty());
    }
  EXPECT_GT(lignes, 60);
  EXPECT_GT(cochees, 0);
  EXPECT_LT(cochees, lignes);
  EXPECT_GT(recettes, 0);
  EXPECT_GT(mixtes, 0);
  // An existing journal of that name is never replaced.
  EXPECT_TRUE(CreeExemple(*c, d.chemin(), 2026));
}

}  // namespace
}  // namespace qjk
