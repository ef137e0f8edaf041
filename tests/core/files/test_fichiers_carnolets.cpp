// Housekeeping of journal files: which files are a journal's, rename, delete, backup and
// restore, and the last folder remembered in "Config.qjx".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/files/fichiers_carnolets.h"
#include "tests/support/fixtures.h"

namespace qjk {
namespace {

namespace fs = std::filesystem;

// Collects the names of the entries directly in the folder, so the checks do not depend on listing
// order.
std::set<std::string> Noms(const fs::path& d) {
  std::set<std::string> s;
  for (const auto& e : fs::directory_iterator(d)) s.insert(e.path().filename().string());
  return s;
}

TEST(FichiersCarnolets, ExtensionExacteQuelleQueSoitLaCasse) {
  struct Cas {
    const char* nom;
    bool carnolet;
  };
  const Cas cas[] = {{"A.qjk", true},      {"B.ZJK", true},     {"x.QjS", true},       {"Année.qjd", true},
                     {"y.zja", true},      {".qjk", false},     {"Config.qjx", false}, {"a.qjkx", false},
                     {"notes.qjk.txt", false}, {"aqjk", false}, {"a.qjt ", false}};
  // The cases show that only the extension's case is ignored: an empty stem, a doubled or longer
  // extension, or a trailing space is refused.
  for (const Cas& c : cas) EXPECT_EQ(EstFichierCarnolet(c.nom), c.carnolet) << c.nom;
}

TEST(FichiersCarnolets, RenommeTousSesFichiers) {
  test::DossierTemporaire d;
  // Each file holds its own name as content, so later reads show which file ended up where.
  for (const char* f : {"Cab.QJK", "Cab.qjs", "Cab.ZJK", "Cab.qjd", "Cabx.qjs", "New.qjd"}) test::EcritTout(d / f, f);
  // Only files whose stem is exactly "Cab" move, so Cabx.qjs stays; the new names take lower-case
  // extensions, so Cab.QJK becomes New.qjk.
  const RapportFichiers r = RenommeCarnolet(d / "Cab", d / "New");
  EXPECT_FALSE(r.refuse);
  // Another journal's file under the new name is neither replaced nor lost.
  ASSERT_EQ(r.echecs.size(), 1u);
  EXPECT_EQ(r.echecs[0], "Cab.qjd (New.qjd existe déjà)");
  EXPECT_EQ(Noms(d.chemin()), (std::set<std::string>{"New.qjk", "New.qjs", "New.zjk", "New.qjd", "Cab.qjd", "Cabx.qjs"}));
  EXPECT_EQ(test::LitTout(d / "New.qjk"), "Cab.QJK");
  EXPECT_EQ(test::LitTout(d / "New.qjd"), "New.qjd");
  // With failures, the message lists each one under a heading; with none, it is just the text
  // given.
  EXPECT_EQ(MessageFinFichiers(r, "Renommage terminé!"),
            "Ces fichiers n'ont pas pu être traités :\n- Cab.qjd (New.qjd existe déjà)");
  EXPECT_EQ(MessageFinFichiers({}, "Renommage terminé!"), "Renommage terminé!");

  // No lines file, or one already under the new name: nothing moves.
  EXPECT_TRUE(RenommeCarnolet(d / "Cabx", d / "Autre").refuse);
  test::EcritTout(d / "Z.qjk", "");
  EXPECT_TRUE(RenommeCarnolet(d / "Z", d / "New").refuse);
  EXPECT_TRUE(fs::exists(d / "Z.qjk"));
}

TEST(FichiersCarnolets, SupprimeTousSesFichiers) {
  test::DossierTemporaire d;
  // Cabinet.qjk has another stem and Cab.txt another extension, so both must stay.
  for (const char* f : {"Cab.qjk", "Cab.QJS", "Cab.zjk", "Cab.zja", "Cabinet.qjk", "Cab.txt"}) test::EcritTout(d / f, "");
  const RapportFichiers r = SupprimeCarnolet(d / "Cab");
  EXPECT_FALSE(r.refuse);
  EXPECT_TRUE(r.echecs.empty());
  EXPECT_EQ(Noms(d.chemin()), (std::set<std::string>{"Cabinet.qjk", "Cab.txt"}));
  // Once its files are gone, the journal has no lines file left, and the second call is refused.
  EXPECT_TRUE(SupprimeCarnolet(d / "Cab").refuse);
}

TEST(FichiersCarnolets, DansLeDossier) {
  test::DossierTemporaire d;
  fs::create_directory(d / "sous");
  EXPECT_TRUE(EstDansDossier(d / "A.qjk", d.chemin()));
  // ".." is resolved before comparing, so this path lies directly in the folder.
  EXPECT_TRUE(EstDansDossier(d / "sous" / ".." / "A.qjk", d.chemin()));
  EXPECT_FALSE(EstDansDossier(d / "sous" / "A.qjk", d.chemin()));
  EXPECT_FALSE(EstDansDossier(d.chemin().parent_path() / "A.qjk", d.chemin()));
}

TEST(FichiersCarnolets, SauvegardePuisRestaurationIdentiques) {
  test::DossierTemporaire carnolets, sauvegarde, vide;
  // The explicit length 10 keeps the embedded NUL, so the copy is checked byte for byte.
  test::EcritTout(carnolets / "Cab.qjk", std::string("lignes\r\n\xE9\0", 10));
  test::EcritTout(carnolets / "Cab.QJS", "structure");
  test::EcritTout(carnolets / "Cab.ZJK", "ancien");
  test::EcritTout(carnolets / "Config.qjx", "/media/cle\r\n");
  test::EcritTout(carnolets / "notes.txt", "x");
  // A folder named like a journal file, Config.qjx and notes.txt are not copied, leaving a count
  // of 3.
  fs::create_directory(carnolets / "dossier.qjk");
  // An older file of the same name in the backup is overwritten.
  test::EcritTout(sauvegarde / "Cab.qjk", "sera remplacé");

  // The destination is refused when it resolves to the journals' folder, even when written with
  // "."; a missing folder is refused too.
  EXPECT_EQ(RefusCopie(carnolets.chemin(), carnolets / "." ),
            "Le répertoire choisi est celui des comptabilités : choisir un autre répertoire.");
  EXPECT_TRUE(RefusCopie(carnolets.chemin(), carnolets / "absent"));
  ASSERT_EQ(RefusCopie(carnolets.chemin(), sauvegarde.chemin()), std::nullopt);
  RapportCopie r = CopieCarnolets(carnolets.chemin(), sauvegarde.chemin());
  EXPECT_EQ(r.copies, 3);
  EXPECT_TRUE(r.echecs.empty());
  EXPECT_EQ(Noms(sauvegarde.chemin()), (std::set<std::string>{"Cab.qjk", "Cab.QJS", "Cab.ZJK"}));

  // Copying the backup into an empty folder restores the same names, with their case, and the same
  // bytes.
  r = CopieCarnolets(sauvegarde.chemin(), vide.chemin());
  EXPECT_EQ(r.copies, 3);
  EXPECT_EQ(Noms(vide.chemin()), (std::set<std::string>{"Cab.qjk", "Cab.QJS", "Cab.ZJK"}));
  for (const char* f : {"Cab.qjk", "Cab.QJS", "Cab.ZJK"}) EXPECT_EQ(test::LitTout(vide / f), test::LitTout(carnolets / f)) << f;

  // A file that cannot be written is named, the others are copied.
  test::DossierTemporaire source;
  test::EcritTout(source / "A.qjk", "a");
  test::EcritTout(source / "B.qjk", "b");
  // A folder sitting where A.qjk would go makes only that copy fail, with the reason in
  // parentheses after the name.
  fs::create_directory(vide / "A.qjk");
  r = CopieCarnolets(source.chemin(), vide.chemin());
  EXPECT_EQ(r.copies, 1);
  ASSERT_EQ(r.echecs.size(), 1u);
  EXPECT_TRUE(r.echecs[0].starts_with("A.qjk (")) << r.echecs[0];
  EXPECT_TRUE(MessageEchecsCopie(r).starts_with("Ces fichiers n'ont pas pu être copiés :\n- A.qjk ("));
  EXPECT_EQ(test::LitTout(vide / "B.qjk"), "b");
}

TEST(FichiersCarnolets, DernierRepertoire) {
  test::DossierTemporaire d;
  // No Config.qjx gives an empty folder name, and so does one holding only blanks.
  EXPECT_EQ(LitDernierRepertoire(d.chemin()), "");
  test::EcritTout(d / "Config.qjx", "   \r\n");
  EXPECT_EQ(LitDernierRepertoire(d.chemin()), "");
  ASSERT_EQ(EcritDernierRepertoire(d.chemin(), "/media/clé USB"), std::nullopt);
  // The folder is stored as one line ended by CRLF.
  EXPECT_EQ(test::LitTout(d / "Config.qjx"), "/media/clé USB\r\n");
  EXPECT_EQ(LitDernierRepertoire(d.chemin()), "/media/clé USB");

  // Blanks only, a missing folder and an existing folder give, in that order, two different
  // refusals and no refusal.
  EXPECT_EQ(RefusRepertoire("  "), "Choisir un disque ou un répertoire.");
  EXPECT_EQ(RefusRepertoire((d / "absent").string()), "Le répertoire " + (d / "absent").string() + " n'existe pas.");
  EXPECT_EQ(RefusRepertoire(d.chemin().string()), std::nullopt);
}

}  // namespace
}  // namespace qjk
