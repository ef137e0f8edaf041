// The lines file: exact bytes, round trip, what the reader does with damaged files, and the
// safe write that never loses the previous version.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/workspace/fichier_lignes.h"
#include "core/workspace/fichiers.h"
#include "core/main/journal.h"
#include "tests/support/fixtures.h"

namespace qjk {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::LitTout;

// Converts through depuisDouble and dereferences its optional at once, so this helper must only be
// given values that convert.
Monnaie M(double v) { return *Monnaie::depuisDouble(v); }

// The 29 file lines of a record whose fields are all zero/blank except day, month and wording.
std::vector<std::string> Enregistrement(const std::string& jour, const std::string& mois, const std::string& libelle) {
  // Field 13 is the payment mode and field 26 a 40-byte text. Both are text, so they stay blank
  // rather than " 0 ". Every other field reads as zero.
  std::vector<std::string> v(29, " 0 ");
  v[0] = jour;
  v[1] = mois;
  v[2] = libelle;
  v[13] = "";
  v[26] = "";
  return v;
}

// Eleven " 0" lines come first: the opening balance, then SoldeInitialMedecin[1] to [10], as the
// balance test below shows.
std::string Fichier(const std::vector<std::vector<std::string>>& enregistrements, int couperApres = -1) {
  std::string s;
  for (int i = 0; i < 11; ++i) s += " 0\r\n";
  for (std::size_t r = 0; r < enregistrements.size(); ++r) {
    for (std::size_t k = 0; k < enregistrements[r].size(); ++k) {
      // With couperApres = k, the last record stops before its field k, so only its first k fields
      // are written. The default -1 never matches a field index, so everything is written.
      if (r + 1 == enregistrements.size() && static_cast<int>(k) == couperApres) return s;
      s += enregistrements[r][k] + "\r\n";
    }
  }
  return s;
}

// Each test gets a fresh Compta and its own temporary folder. base has no extension; the writer
// adds .qjk for the file and .zjk for its backup.
class FichierLignes : public ::testing::Test {
 protected:
  std::unique_ptr<Compta> c = std::make_unique<Compta>();
  DossierTemporaire dossier;
  fs::path base = dossier / "Compta2026";

  std::vector<std::string> Libelles(int m) {
    std::vector<std::string> v;
    // A wording is written padded to 40 bytes: "Loyer, charges é€" is 17 characters plus 23 spaces
    // below. Trailing spaces are therefore removed before comparing.
    for (int p = 0; p < NombreLignes(*c, m); ++p) v.emplace_back(c->Lignes[m][p].Libelle.sansEspacesFin());
    return v;
  }
};

TEST_F(FichierLignes, OctetsExactsDUneLigneEtDesSoldes) {
  c->SoldeInitial = M(1234.5);
  c->SoldeInitialMedecin[10] = M(-12.25);
  // SoldeInitial comes first, then SoldeInitialMedecin[1] to [10], so the -12.25 of index 10 is
  // the eleventh line. Amounts have a sign column and no trailing space.
  EXPECT_EQ(ContenuLignes(*c), " 1234.5\r\n" + std::string(" 0\r\n") + " 0\r\n 0\r\n 0\r\n 0\r\n 0\r\n 0\r\n 0\r\n 0\r\n-12.25\r\n");

  Ecriture e;
  e.Jour = 12;
  e.Mois = 3;
  e.Libelle = "Loyer, charges é€";
  e.Montant = M(1150);
  e.MontantHT = M(1150);
  e.NoJustificatif = 42;
  e.PourcentPro = M(33.33);
  e.Origine = 60;
  e.Destination = 6;
  e.Coche = true;
  e.ModePaiement = "CB";
  e.ModeRepartition = 5;
  e.PartsManuelles[0] = M(575);
  e.PartsManuelles[9] = M(-0.5);
  e.TauxTVA = 1960;
  InsereLigne(*c, e);
  // Whole numbers are written " n " with a space on both sides. Amounts like " 1150" have no
  // trailing space, and NoJustificatif is written bare. The payment mode is padded to 20 bytes
  // ("CB" plus 18 spaces), field 26 to 40 blank bytes, and "é" and "€" become the single bytes E9
  // and 80.
  const std::string attendu =
      " 12 \r\n 3 \r\nLoyer\xA3 charges \xE9\x80" + std::string(23, ' ') + "\r\n 1150\r\n 1150\r\n42\r\n 33.33 \r\n"
      " 60 \r\n 6 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\nCB" + std::string(18, ' ') + "\r\n 0 \r\n 5 \r\n 575\r\n"
      " 0\r\n 0\r\n 0\r\n 0\r\n 0\r\n 0\r\n 0\r\n 0\r\n-0.5\r\n" + std::string(40, ' ') + "\r\n 1960 \r\n 0 \r\n";
  // Searching for the day line after a line end skips the eleven balance lines. The +2 drops that
  // line end so the comparison starts at " 12 ".
  EXPECT_EQ(ContenuLignes(*c).substr(ContenuLignes(*c).find("\r\n 12 \r\n") + 2), attendu);

  // Read back: the same line, and a "£" typed by the user now reads as a comma.
  auto relu = std::make_unique<Compta>();
  EXPECT_TRUE(LitContenuLignes(*relu, ContenuLignes(*c)).complet());
  EXPECT_EQ(relu->Lignes, c->Lignes);
  EXPECT_EQ(relu->SoldeInitialMedecin, c->SoldeInitialMedecin);
  // NoJustificatifMax comes back from the line read, whose voucher number is 42.
  EXPECT_EQ(relu->NoJustificatifMax, 42);
}

TEST_F(FichierLignes, LectureDeFichiersEcritsAilleurs) {
  // Leading spaces of a wording are dropped on reading, so "    deuxieme" lists as "deuxieme".
  auto r1 = Enregistrement(" 20 ", " 5 ", "    deuxieme");
  auto r2 = Enregistrement(" 3 ", " 5 ", "premier\xA3 avec virgule");
  auto r3 = Enregistrement(" 20 ", " 5 ", "troisieme");
  r3[3] = " 50";  // Montant 50, MontantHT 0: a file from before VAT
  r3[27] = " 550 ";
  auto r4 = Enregistrement("7", "5", "sans espaces autour");
  // Lines are sorted by day, keeping file order among equal days: day 3, day 7, then the two
  // day-20 records in the order written. This puts r3 at index 3.
  auto rapport = LitContenuLignes(*c, Fichier({r1, r2, r3, r4}));
  EXPECT_TRUE(rapport.complet());
  EXPECT_EQ(Libelles(5), (std::vector<std::string>{"premier, avec virgule", "sans espaces autour", "deuxieme", "troisieme"}));
  const Ecriture& t = c->Lignes[5][3];
  // r3 has a Montant but a zero MontantHT. The reader takes MontantHT from Montant (50) and sets
  // the VAT rate to 0, although the file field holds 550.
  EXPECT_EQ(t.MontantHT, M(50));
  EXPECT_EQ(t.TauxTVA, 0);
}

// Month 13, day 0 and day 32 are skipped (three records in all), while the records after them
// still load.
TEST_F(FichierLignes, EnregistrementsHorsLimitesIgnoresSansPerdreLaSuite) {
  auto a = Enregistrement(" 1 ", " 2 ", "a");
  auto mois13 = Enregistrement(" 1 ", " 13 ", "mois 13");
  auto jour0 = Enregistrement(" 0 ", " 2 ", "jour 0");
  auto jour32 = Enregistrement(" 32 ", " 2 ", "jour 32");
  auto b = Enregistrement(" 2 ", " 2 ", "b");
  auto colonne = Enregistrement(" 3 ", " 2 ", "colonne 500");
  // Field 8 is Destination and field 14 Medecin. Both 500 and 11 are out of range and read as 0;
  // these are the two corrections counted below.
  colonne[8] = " 500 ";
  colonne[14] = " 11 ";
  auto rapport = LitContenuLignes(*c, Fichier({a, mois13, jour0, jour32, b, colonne}));
  EXPECT_EQ(rapport.enregistrementsIgnores, 3);
  EXPECT_EQ(rapport.valeursCorrigees, 2);
  // Skipped records and corrected values leave the report not complete.
  EXPECT_FALSE(rapport.complet());
  EXPECT_EQ(Libelles(2), (std::vector<std::string>{"a", "b", "colonne 500"}));
  EXPECT_EQ(c->Lignes[2][2].Destination, 0);
  EXPECT_EQ(c->Lignes[2][2].Medecin, 0);
}

TEST_F(FichierLignes, SeulUnCocheAUnEstUneLigneCochee) {
  // The grid shows only 1 as ticked; a stray value reads unticked, so the balance on ticked
  // lines never counts a line the user sees unticked, and it is written back as such.
  std::vector<std::vector<std::string>> lignes;
  // Each record's wording is its own tick value, and field 11 is the tick.
  for (const char* coche : {" 1 ", " -1 ", " 2 ", " 0 "}) {
    lignes.push_back(Enregistrement(" 1 ", " 2 ", coche));
    lignes.back()[11] = coche;
  }
  LitContenuLignes(*c, Fichier(lignes));
  ASSERT_EQ(NombreLignes(*c, 2), 4);
  EXPECT_TRUE(c->Lignes[2][0].Coche);
  for (int p : {1, 2, 3}) EXPECT_FALSE(c->Lignes[2][p].Coche) << p;
  const std::string ecrit = ContenuLignes(*c);
  // The wording " -1 " is padded to 40 bytes, so only a tick field written as -1 could match " -1
  // " followed by a line end.
  EXPECT_EQ(ecrit.find(" -1 \r\n"), std::string::npos);
}

TEST_F(FichierLignes, DernierEnregistrementTronque) {
  // The cuts fall after 20 fields, after 28 (only the last field missing) and after 1 (day only).
  // Each time, the incomplete second record is dropped whole and only "a" remains.
  // InitialiseCompta clears the journal between runs.
  for (int coupe : {20, 28, 1}) {
    InitialiseCompta(*c);
    auto rapport = LitContenuLignes(*c, Fichier({Enregistrement(" 1 ", " 1 ", "a"), Enregistrement(" 2 ", " 1 ", "b")}, coupe));
    EXPECT_TRUE(rapport.tronque) << coupe;
    EXPECT_EQ(Libelles(1), std::vector<std::string>{"a"}) << coupe;
  }
  InitialiseCompta(*c);
  // This file has three header lines only. The balances read before the cut are kept: SoldeInitial
  // 5, then SoldeInitialMedecin[1] and [2].
  auto rapport = LitContenuLignes(*c, " 5\r\n 1\r\n 2\r\n");
  EXPECT_TRUE(rapport.tronque);
  EXPECT_EQ(c->SoldeInitial, M(5));
  EXPECT_EQ(c->SoldeInitialMedecin[2], M(2));
}

TEST_F(FichierLignes, MoisTropPleinDansLeFichier) {
  std::vector<std::vector<std::string>> e;
  // With 251 records in one month, 250 are kept in file order and the 251st is refused and
  // counted, so the last kept wording is l249.
  for (int i = 0; i < 251; ++i) e.push_back(Enregistrement(" 4 ", " 8 ", "l" + std::to_string(i)));
  auto rapport = LitContenuLignes(*c, Fichier(e));
  EXPECT_EQ(rapport.lignesRefusees, 1);
  EXPECT_EQ(NombreLignes(*c, 8), 250);
  EXPECT_EQ(Libelles(8).back(), "l249");
}

TEST_F(FichierLignes, DeuxEnregistrementsGardentLaVersionPrecedente) {
  c->SoldeInitial = M(1);
  ASSERT_FALSE(EcritLignes(*c, base));
  const std::string premier = LitTout(dossier / "Compta2026.qjk");
  c->SoldeInitial = M(2);
  ASSERT_FALSE(EcritLignes(*c, base));
  // The second write moves the first version to .zjk. The folder then holds exactly two files,
  // with no temporary file left behind.
  EXPECT_EQ(LitTout(dossier / "Compta2026.zjk"), premier);
  EXPECT_EQ(LitTout(dossier / "Compta2026.qjk").substr(0, 4), " 2\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier.chemin()), fs::directory_iterator()), 2);
}

TEST_F(FichierLignes, EcritureEchoueeALaMoitieLaisseLesFichiersIntacts) {
  c->SoldeInitial = M(1);
  ASSERT_FALSE(EcritLignes(*c, base));
  c->SoldeInitial = M(2);
  ASSERT_FALSE(EcritLignes(*c, base));
  const std::string qjk = LitTout(dossier / "Compta2026.qjk"), zjk = LitTout(dossier / "Compta2026.zjk");

  // 100 lines in each month make the file far larger than the 4096-byte limit set below, so the
  // write must fail part way.
  for (int m = 1; m <= NombreMois; ++m)
    for (int p = 0; p < 100; ++p) {
      Ecriture e;
      e.Jour = 1;
      e.Mois = static_cast<std::int16_t>(m);
      InsereLigne(*c, e);
    }
  // The file size limit makes the write fail after its first kilobytes.
  signal(SIGXFSZ, SIG_IGN);
  // With SIGXFSZ ignored just above, writing past the limit fails with an error rather than ending
  // the process. The old limit is restored right after the write.
  rlimit avant{};
  getrlimit(RLIMIT_FSIZE, &avant);
  rlimit petit = avant;
  petit.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &petit);
  auto erreur = EcritLignes(*c, base);
  setrlimit(RLIMIT_FSIZE, &avant);

  // The error names the file and the lines stay marked unsaved. Both the file and its backup keep
  // their earlier bytes, and no partial file is left in the folder.
  ASSERT_TRUE(erreur);
  EXPECT_NE(erreur->find("Compta2026.qjk"), std::string::npos) << *erreur;
  EXPECT_TRUE(c->Modifs.LignesModifiees);
  EXPECT_EQ(LitTout(dossier / "Compta2026.qjk"), qjk);
  EXPECT_EQ(LitTout(dossier / "Compta2026.zjk"), zjk);
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier.chemin()), fs::directory_iterator()), 2);
}

// Files with uppercase extensions are found on loading. Writing then leaves only lowercase names:
// the old .QJK content becomes the .zjk backup and the old .ZJK is gone.
TEST_F(FichierLignes, ExtensionEnMajusculesTrouveeEtRemplacee) {
  test::EcritTout(dossier / "Vieux.QJK", " 7\r\n");
  test::EcritTout(dossier / "Vieux.ZJK", "ancienne sauvegarde");
  auto rapport = ChargeLignes(*c, dossier / "Vieux");
  EXPECT_FALSE(rapport.absent);
  EXPECT_EQ(c->SoldeInitial, M(7));
  ASSERT_FALSE(EcritLignes(*c, dossier / "Vieux"));
  EXPECT_FALSE(fs::exists(dossier / "Vieux.QJK"));
  EXPECT_FALSE(fs::exists(dossier / "Vieux.ZJK"));
  EXPECT_EQ(LitTout(dossier / "Vieux.zjk"), " 7\r\n");
  EXPECT_TRUE(fs::exists(dossier / "Vieux.qjk"));
  // A journal with no file at all is reported absent.
  EXPECT_TRUE(ChargeLignes(*c, dossier / "Absent").absent);
}

}  // namespace
}  // namespace qjk
