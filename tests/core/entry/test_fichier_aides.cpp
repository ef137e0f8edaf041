// The help-text file: exact form of what is written, round trip of every table, what a file
// cut short keeps, the defaults of a journal without the file, and the recovery of the lists
// of another journal.
#include <gtest/gtest.h>

#include <memory>

#include "core/entry/aides.h"
#include "core/entry/fichier_aides.h"
#include "core/workspace/fichiers.h"
#include "core/main/journal.h"
#include "core/workspace/modeles.h"
#include "tests/support/fixtures.h"
#include "tests/support/journal.h"

namespace qjk {
namespace {

// Reads the bytes back line by line with LecteurLignes until fin(), so a test can index one line
// of the written file by its position.
std::vector<std::string> Lignes(std::string_view octets) {
  std::vector<std::string> v;
  LecteurLignes f(octets);
  while (!f.fin()) v.emplace_back(f.suivante());
  return v;
}

// A journal whose every table holds something, commas included.
std::unique_ptr<Compta> Remplie() {
  // The tables are filled at their first and last indexes, with commas, accents, negative
  // positions and amounts, so that every edge of the layout is written.
  auto c = test::JournalVide();
  c->AidesRecettes[0] = {TexteFixe<30>("Dépôt chèques"), 1};
  c->AidesRecettes[5] = {TexteFixe<30>("Visites, à domicile"), 3};
  c->AidesDepenses[0] = {TexteFixe<30>("Loyer, charges"), 10};
  c->AidesDepenses[99] = {TexteFixe<30>("Dernière"), -2};
  // Reserve records hold day, label, mode, amount and month, the same five fields as a gain, in
  // that order.
  c->ReservesAides[0][4] = {3, "Réserve, un", "X", Monnaie::depuisDixMilliemes(-12345), 7};
  c->ReservesAides[1][99] = {31, "Fin", "", Monnaie::depuisEntier(1), 12};
  c->GainsDivers[0] = {12, "Vente, fauteuil", "C", Monnaie::depuisDixMilliemes(1502500), 3};
  c->GainsDivers[199] = {1, "Indemnité", "V", Monnaie::depuisEntier(1000000), 12};
  return c;
}

TEST(FichierAides, FormeDesLignesEcrites) {
  auto c = Remplie();
  const std::string octets = ContenuAides(*c);
  const auto l = Lignes(octets);
  // 4 header lines, two lists of 100 records at 2 lines each (400), two reserve tables of 100
  // records at 5 lines (1000), and 200 gains at 5 lines (1000): 2404 lines in all.
  ASSERT_EQ(l.size(), 4u + 2 * 200 + 5 * 100 * 2 + 5 * 200);
  // The header is exactly four lines, each ended by CRLF.
  EXPECT_EQ(octets.substr(0, 16), "1\r\n1\r\nqja\r\nqja\r\n");
  // Windows-1252, the comma as "£", padded to 30 characters.
  EXPECT_EQ(l[4], "D\xE9p\xF4t ch\xE8ques                 ");
  // A position is written with a space on each side, and a negative one with its sign and a
  // trailing space (see "-2 " below).
  EXPECT_EQ(l[5], " 1 ");
  EXPECT_EQ(l[4 + 2 * 5], "Visites\xA3 \xE0 domicile           ");
  // The position of the last expense record: 4 header lines, 200 receipt lines, then 2 lines for
  // each of the 99 records before it, plus 1 for its second line.
  EXPECT_EQ(l[4 + 200 + 2 * 99 + 1], "-2 ");
  // Gains begin after the header, the two lists (400 lines) and the two reserve tables (1000
  // lines).
  const std::size_t gains = 4 + 400 + 1000;
  EXPECT_EQ(l[gains], " 12 ");
  EXPECT_EQ(l[gains + 1], "Vente\xA3 fauteuil");
  EXPECT_EQ(l[gains + 2], "C");
  // 1502500 ten-thousandths is written " 150.25": a leading space for a positive value, a point as
  // the separator, and no trailing zeros.
  EXPECT_EQ(l[gains + 3], " 150.25");
  EXPECT_EQ(l[gains + 4], " 3 ");
  EXPECT_EQ(l[4 + 400 + 5 * 4 + 3], "-1.2345");
}

TEST(FichierAides, AllerRetourDeToutesLesTables) {
  auto c = Remplie();
  auto relu = test::JournalVide();
  // A complete file is read into an empty journal without being reported as truncated, and every
  // table comes back equal.
  const RapportAides r = LitContenuAides(*relu, ContenuAides(*c));
  EXPECT_FALSE(r.tronque);
  EXPECT_EQ(relu->AidesRecettes, c->AidesRecettes);
  EXPECT_EQ(relu->AidesDepenses, c->AidesDepenses);
  EXPECT_EQ(relu->ReservesAides, c->ReservesAides);
  EXPECT_EQ(relu->GainsDivers, c->GainsDivers);
  // The text stays padded to 30 characters in memory. Once the trailing spaces are trimmed, the
  // comma that was written as "£" is back.
  EXPECT_EQ(relu->AidesRecettes[5].Texte.sansEspacesFin(), "Visites, à domicile");
}

TEST(FichierAides, LesTextesLusSontNettoyes) {
  auto c = test::JournalVide();
  // The file holds only the header and the first receipt record. The leading spaces of the text
  // are dropped, "£" becomes a comma again, and " 10 " reads as 10.
  std::string octets = "1\r\n1\r\nqja\r\nqja\r\n   Loyer\xA3 charges   \r\n 10 \r\n";
  LitContenuAides(*c, octets);
  EXPECT_EQ(c->AidesRecettes[0].Texte.sansEspacesFin(), "Loyer, charges");
  EXPECT_EQ(c->AidesRecettes[0].Position, 10);
}

// Cut after n lines: what was fully read stays, the record cut in its middle is dropped.
TEST(FichierAides, FichierCoupe) {
  // The complete file of the filled journal, split into lines so that any prefix can be rebuilt
  // with AjouteLigne.
  const std::string complet = ContenuAides(*Remplie());
  const auto l = Lignes(complet);
  auto coupe = [&l](std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) AjouteLigne(s, l[i]);
    return s;
  };
  const std::size_t gains = 4 + 400 + 1000;
  struct Cas {
    std::size_t lignes;
    bool recette5, depense0, reserve, gain0;
  };
  // 2 lines cut the header; 15 lines hold receipt 5's text but not its position; 16 complete it;
  // 206 complete expense 0; gains+4 complete every reserve but lack gain 0's last line; gains+5
  // complete gain 0.
  for (const Cas& k : {Cas{2, false, false, false, false}, Cas{4 + 2 * 5 + 1, false, false, false, false},
                       Cas{4 + 2 * 6, true, false, false, false}, Cas{4 + 200 + 2, true, true, false, false},
                       Cas{gains + 4, true, true, true, false}, Cas{gains + 5, true, true, true, true}}) {
    auto c = test::JournalVide();
    // Every one of these cuts is reported as truncated, even when the records checked are whole.
    EXPECT_TRUE(LitContenuAides(*c, coupe(k.lignes)).tronque) << k.lignes;
    EXPECT_EQ(c->AidesRecettes[5].estVide(), !k.recette5) << k.lignes;
    // The position 3 appears only when receipt 5 is complete. A half-read record leaves its slot
    // at 0.
    EXPECT_EQ(c->AidesRecettes[5].Position, k.recette5 ? 3 : 0) << k.lignes;
    EXPECT_EQ(c->AidesDepenses[0].estVide(), !k.depense0) << k.lignes;
    EXPECT_EQ(c->ReservesAides[0][4].Libelle.empty(), !k.reserve) << k.lignes;
    EXPECT_EQ(c->GainsDivers[0].Libelle.empty(), !k.gain0) << k.lignes;
    // Gain 199 lies past every cut, so it is never read.
    EXPECT_TRUE(c->GainsDivers[199].Libelle.empty());
  }
}

TEST(FichierAides, OuvertureSansFichierDonneLesTextesParDefaut_EnregistrementLEcritEnDernier) {
  // A journal is written without any help file, so that opening it takes the default texts.
  test::DossierTemporaire d;
  auto c = test::JournalVide();
  ChargeModele(*c, Modele::Professionnel);
  c->NomCompta = (d / "J").string();
  // A false return means the write succeeded.
  ASSERT_FALSE(EcritStructure(*c, d / "J"));

  auto ouverte = test::JournalVide();
  RapportOuverture r = ChargeCompta(*ouverte, d / "J");
  // A missing help file is reported through aides.absent, adds no warning, and leaves the opened
  // journal unmodified.
  EXPECT_TRUE(r.aides.absent);
  EXPECT_TRUE(r.avertissements.empty());
  EXPECT_EQ(ouverte->AidesDepenses[14].Texte.sansEspacesFin(), "Loyer cabinet");
  EXPECT_EQ(ouverte->AidesRecettes[0].Texte.sansEspacesFin(), "Dépôt Chèques");
  EXPECT_FALSE(ouverte->modifie());

  ouverte->NomCompta = (d / "J").string();
  ouverte->GainsDivers[0] = {2, "Vente", "E", Monnaie::depuisEntier(80), 5};
  // The flag is set by hand so that the save writes the help file; the save then clears it.
  ouverte->Modifs.AidesModifiees = true;
  ASSERT_FALSE(EnregistreCompta(*ouverte));
  EXPECT_FALSE(ouverte->Modifs.AidesModifiees);
  const std::string premier = test::LitTout(d / "J.qja");
  // A second save, with nothing changed, leaves J.zja holding the bytes J.qja held after the first
  // save.
  ASSERT_FALSE(EnregistreCompta(*ouverte));
  EXPECT_EQ(test::LitTout(d / "J.zja"), premier);

  auto relue = test::JournalVide();
  r = ChargeCompta(*relue, d / "J");
  // After the saves the file exists, and it gives back the lists and the added gain.
  EXPECT_FALSE(r.aides.absent);
  EXPECT_EQ(relue->AidesDepenses, ouverte->AidesDepenses);
  EXPECT_EQ(relue->GainsDivers[0], ouverte->GainsDivers[0]);
}

TEST(FichierAides, OuvertureDUnFichierCoupeAvertit) {
  test::DossierTemporaire d;
  auto c = test::JournalVide();
  ChargeModele(*c, Modele::Professionnel);
  ASSERT_FALSE(EcritStructure(*c, d / "J"));
  const std::string complet = ContenuAides(*Remplie());
  // Half the bytes of a full file: enough to hold the expense list, but not the gains.
  test::EcritTout(d / "J.qja", complet.substr(0, complet.size() / 2));
  auto ouverte = test::JournalVide();
  RapportOuverture r = ChargeCompta(*ouverte, d / "J");
  EXPECT_TRUE(r.aides.tronque);
  // A truncated file gives exactly one warning, which names the file.
  ASSERT_EQ(r.avertissements.size(), 1u);
  EXPECT_NE(r.avertissements[0].find("J.qja est incomplet"), std::string::npos);
  EXPECT_EQ(ouverte->AidesDepenses[0].Texte.sansEspacesFin(), "Loyer, charges");  // what was read stays
}

TEST(FichierAides, RecupererRemplaceLesDeuxListesSeulement) {
  test::DossierTemporaire d;
  auto autre = Remplie();
  // Writes the other journal's help file under the name "Autre", from which RecupereAides reads.
  ASSERT_FALSE(EcritAides(*autre, d / "Autre"));

  auto c = test::JournalVide();
  c->AidesDepenses[3] = {TexteFixe<30>("A effacer"), 4};
  c->GainsDivers[0] = {1, "Mon gain", "E", Monnaie::depuisEntier(5), 1};
  // Only the receipt and expense lists are taken. The expense record that was there is replaced,
  // while this journal's gains and empty reserves stay as they were, though the other file has
  // reserves.
  EXPECT_FALSE(RecupereAides(*c, d / "Autre").tronque);
  EXPECT_EQ(c->AidesRecettes, autre->AidesRecettes);
  EXPECT_EQ(c->AidesDepenses, autre->AidesDepenses);
  EXPECT_EQ(c->GainsDivers[0].Libelle, "Mon gain");
  EXPECT_TRUE(c->ReservesAides[0][4].Libelle.empty());
  // Taking the lists marks the help data as modified, so the next save writes it.
  EXPECT_TRUE(c->Modifs.AidesModifiees);
}

TEST(FichierAides, RecupererNeChangeRienSansFichierOuSiLesListesSontCoupees) {
  test::DossierTemporaire d;
  auto c = test::JournalVide();
  c->AidesDepenses[0] = {TexteFixe<30>("Garde"), 4};
  const TableAides avant = c->AidesDepenses;
  // With no file, the result says absent and nothing changes.
  EXPECT_TRUE(RecupereAides(*c, d / "Absent").absent);

  const auto l = Lignes(ContenuAides(*Remplie()));
  auto debut = [&l](std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) AjouteLigne(s, l[i]);
    return s;
  };
  // 254 lines end inside the expense list. Neither list is taken, not even the receipt list, which
  // was whole.
  test::EcritTout(d / "Coupe.qja", debut(4 + 200 + 50));  // inside the expense list
  EXPECT_TRUE(RecupereAides(*c, d / "Coupe").tronque);
  EXPECT_EQ(c->AidesDepenses, avant);
  EXPECT_TRUE(c->AidesRecettes[0].estVide());
  // A refused recovery does not set the modified flag.
  EXPECT_FALSE(c->Modifs.AidesModifiees);

  // Cut after the lists: they are whole, so they are taken.
  test::EcritTout(d / "Listes.qja", debut(4 + 400));
  // A file that ends right after the two lists is not reported as truncated by RecupereAides, even
  // though the reserves and gains are missing.
  EXPECT_FALSE(RecupereAides(*c, d / "Listes").tronque);
  EXPECT_EQ(c->AidesDepenses[0].Texte.sansEspacesFin(), "Loyer, charges");
}

}  // namespace
}  // namespace qjk
