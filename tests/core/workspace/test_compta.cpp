// Lines of a journal: day order, full months, removal, clearing, layouts.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/workspace/compta.h"
#include "tests/support/journal.h"

namespace qjk {
namespace {

// Only the day, month, label and voucher number are set; every other field keeps its default.
Ecriture Ligne(int jour, int mois, const char* libelle, std::int32_t justificatif = 0) {
  Ecriture e;
  e.Jour = static_cast<std::int16_t>(jour);
  e.Mois = static_cast<std::int16_t>(mois);
  e.Libelle = libelle;
  e.NoJustificatif = justificatif;
  return e;
}

Insertion Insere(Compta& c, const Ecriture& e) { return InsereLigne(c, e); }

// Reads month m up to NombreLignes. Labels are fixed-width texts padded with spaces, so trailing
// spaces are trimmed before comparing.
std::vector<std::string> Libelles(const Compta& c, int m) {
  std::vector<std::string> v;
  for (int p = 0; p < NombreLignes(c, m); ++p) v.emplace_back(c.Lignes[m][p].Libelle.sansEspacesFin());
  return v;
}

// Each test gets its own empty journal from test::JournalVide. c refers into it and stays valid
// while journal lives.
class ComptaTest : public ::testing::Test {
 protected:
  std::unique_ptr<Compta> journal = test::JournalVide();
  Compta& c = *journal;
};

// Lines are kept in day order, and a new line goes after those of the same day. "c" (day 5)
// follows "b" (day 3) and "a" (day 5), so it lands at position 2. NoJustificatifMax keeps the
// highest voucher number seen: 12 rather than 7.
TEST_F(ComptaTest, InsertionParJourApresLesLignesDuMemeJour) {
  Insere(c, Ligne(5, 3, "a"));
  Insere(c, Ligne(3, 3, "b", 12));
  int position = -1;
  InsereLigne(c, Ligne(5, 3, "c", 7), &position);
  EXPECT_EQ(position, 2);
  Insere(c, Ligne(31, 3, "d"));
  Insere(c, Ligne(1, 3, "e"));
  EXPECT_EQ(Libelles(c, 3), (std::vector<std::string>{"e", "b", "a", "c", "d"}));
  EXPECT_EQ(c.NoJustificatifMax, 12);
  EXPECT_TRUE(c.Modifs.LignesModifiees);
  EXPECT_EQ(NombreLignes(c, 2), 0);
}

// Days cycle 1 to 28 to fill month 6 up to LignesParMois (250, as the message says). A further
// insert returns MoisPlein and changes neither the lines, the modified flag nor the voucher
// maximum. Slot 250 exists and stays empty after a full month.
TEST_F(ComptaTest, MoisPleinRefuseSansRienChanger) {
  for (int p = 0; p < LignesParMois; ++p) ASSERT_EQ(Insere(c, Ligne(1 + p % 28, 6, "x")), Insertion::Faite);
  c.Lignes[6][249].Libelle = "derniere";
  const auto avant = c.Lignes[6];
  c.Modifs.LignesModifiees = false;
  EXPECT_EQ(Insere(c, Ligne(1, 6, "de trop", 99)), Insertion::MoisPlein);
  EXPECT_EQ(c.Lignes[6], avant);
  EXPECT_FALSE(c.Modifs.LignesModifiees);
  EXPECT_NE(c.NoJustificatifMax, 99);
  EXPECT_TRUE(c.Lignes[6][250].estVide());
  EXPECT_EQ(MessageMoisPlein(6), "Le mois de JUIN contient déjà 250 lignes : ligne non ajoutée.");
}

// Removing position 0 moves the later lines up one place and clears the slot they leave.
TEST_F(ComptaTest, SuppressionReferme) {
  for (const char* l : {"a", "b", "c"}) Insere(c, Ligne(2, 1, l));
  c.Modifs.LignesModifiees = false;
  SupprimeLigne(c, 1, 0);
  EXPECT_EQ(Libelles(c, 1), (std::vector<std::string>{"b", "c"}));
  EXPECT_TRUE(c.Lignes[1][2].estVide());
  EXPECT_TRUE(c.Modifs.LignesModifiees);
  // A full month loses its last line and position 250 stays empty.
  for (int p = 0; p < LignesParMois; ++p) Insere(c, Ligne(9, 2, "x"));
  SupprimeLigne(c, 2, 249);
  EXPECT_EQ(NombreLignes(c, 2), 249);
  EXPECT_TRUE(c.Lignes[2][250].estVide());
}

// Lines, column labels, doctor names, balance, layouts and revenue options are cleared, and slot 0
// of NomsMedecins is set back to "Tous". Groupe and CalculCoche are kept, and a second journal is
// not touched.
TEST_F(ComptaTest, InitialiseNeToucheNiLesAutresJournauxNiLesReglages) {
  auto autreJournal = test::JournalVide();
  Compta& autre = *autreJournal;
  Insere(autre, Ligne(4, 4, "autre"));
  autre.LibellesColonnes[1] = "Achats";
  Insere(c, Ligne(4, 4, "moi"));
  c.LibellesColonnes[1] = "Loyer";
  c.NomsMedecins[1] = "Dr A";
  c.SoldeInitial = Monnaie::depuisEntier(100);
  c.Presentations[2][5] = 91;
  c.OptionsRecettes = "1111111111";
  c.Groupe = true;
  c.CalculCoche = true;
  InitialiseCompta(c);
  EXPECT_EQ(NombreLignes(c, 4), 0);
  EXPECT_EQ(c.LibellesColonnes[1], "");
  EXPECT_EQ(c.NomsMedecins[0], "Tous");
  EXPECT_EQ(c.NomsMedecins[1], "");
  EXPECT_TRUE(c.SoldeInitial.estNul());
  EXPECT_EQ(c.Presentations[2][5], 0);
  EXPECT_EQ(c.OptionsRecettes, "0000000000");
  EXPECT_TRUE(c.Groupe);
  EXPECT_TRUE(c.CalculCoche);
  EXPECT_EQ(Libelles(autre, 4), std::vector<std::string>{"autre"});
  EXPECT_EQ(autre.LibellesColonnes[1], "Achats");
}

// Only positions 0 to 99 of the chosen layout are copied into ColonnesAffichees, so slot 100 keeps
// -7.
TEST_F(ComptaTest, ChoisitPresentationCopieLesPositions0a99) {
  for (int p = 0; p < NombrePositions; ++p) c.Presentations[3][p] = static_cast<std::int16_t>(p + 1);
  c.ColonnesAffichees[100] = -7;
  ChoisitPresentation(c, 3);
  EXPECT_EQ(c.ColonnesAffichees[0], 1);
  EXPECT_EQ(c.ColonnesAffichees[99], 100);
  EXPECT_EQ(c.ColonnesAffichees[100], -7);
}

}  // namespace
}  // namespace qjk
