// Data file: round trip of every table, notes with commas and line breaks, a file cut short,
// a missing file.
#include <gtest/gtest.h>

#include <memory>

#include "core/workspace/compta.h"
#include "core/workspace/fichiers.h"
#include "tests/support/fixtures.h"
#include "tests/support/journal.h"

namespace qjk {
namespace {

// Amounts are counted in ten-thousandths, so M(12345000) is 1234.5.
Monnaie M(std::int64_t dixMilliemes) { return Monnaie::depuisDixMilliemes(dixMilliemes); }

Ligne2035 L(std::string titre, Monnaie detail, std::string intitule, Monnaie ligne) {
  Ligne2035 l;
  l.Titre = std::move(titre);
  l.MontantDetail = detail;
  l.Intitule = std::move(intitule);
  l.MontantLigne = ligne;
  return l;
}

ReserveDonnee R(std::int16_t n1, std::string t1, std::string_view t40, Monnaie m, std::string t2, std::int16_t n2,
                std::int16_t n3) {
  ReserveDonnee r;
  r.Nombre1 = n1;
  r.Texte1 = std::move(t1);
  r.Texte40 = t40;
  r.Montant = m;
  r.Texte2 = std::move(t2);
  r.Nombre2 = n2;
  r.Nombre3 = n3;
  return r;
}

// Slots near the ends of each table (1 and 49, 8 and 149, 0 and 149, 0, 95 and 99) hold commas, a
// CR LF, non-ASCII text, negative amounts and 32767. These exercise how the file stores texts and
// numbers.
std::unique_ptr<Compta> Remplie() {
  auto c = test::JournalVide();
  c->Version2035 = 2004;
  c->FraisImportes[1] = {3, "Achats, divers", M(-1500000)};
  c->FraisImportes[49] = {0, "Dernier", M(1)};
  c->Declaration2035[8] = L("DEPENSES PROF:", M(0), "Achats", M(12345000));
  c->Declaration2035[149] = L("Fin", M(-25), "", M(0));
  c->ReserveDonnees[0] = R(-7, "brut, avec virgule", "fixe, aussi", M(99999), "#|£", 1, -1);
  c->ReserveDonnees[149] = R(1, "", "", M(0), "dernier", 0, 32767);
  c->Regularisations[0] = {1, "zéro", M(10000)};
  c->Regularisations[95] = {0, "", M(-1500000)};
  c->Regularisations[99] = {2, "Fin, vraiment", M(5)};
  c->NotesMois[0] = "Janvier";
  c->NotesMois[3] = "Appeler le comptable, avant le 15\r\nPuis l'AGA";
  c->NotesMois[13] = "Treize";
  return c;
}

// Writing, reading into an empty journal and writing again gives the same bytes. In a note, the
// comma is stored as byte A3 and the CR LF as "#|", so the note stays on one file line. 12345000
// ten-thousandths is written as " 1234.5", with a point. The reserved Texte1 keeps its comma as
// written.
TEST(Donnees, RelectureOctetPourOctet) {
  auto source = Remplie();
  const std::string octets = ContenuDonnees(*source);
  auto c = test::JournalVide();
  RapportDonnees r = LitContenuDonnees(*c, octets);
  EXPECT_FALSE(r.tronque);
  EXPECT_EQ(c->Version2035, 2004);
  EXPECT_EQ(c->FraisImportes, source->FraisImportes);
  EXPECT_EQ(c->Regularisations, source->Regularisations);
  EXPECT_EQ(c->Declaration2035[8].MontantLigne, M(12345000));
  EXPECT_EQ(c->Declaration2035, source->Declaration2035);
  EXPECT_EQ(c->ReserveDonnees, source->ReserveDonnees);
  EXPECT_EQ(c->NotesMois, source->NotesMois);
  EXPECT_EQ(ContenuDonnees(*c), octets);
  // The note keeps to one line of the file; the amount has a point.
  EXPECT_NE(octets.find("\r\nAppeler le comptable\xA3 avant le 15#|Puis l'AGA\r\n\r\n\r\n"), std::string::npos);
  EXPECT_NE(octets.find("\r\n 1234.5\r\n"), std::string::npos);
  EXPECT_NE(octets.find("\r\nbrut, avec virgule\r\n"), std::string::npos);
}

// The cut keeps the CR LF ending the line before "dernier". Fields read before the cut are kept,
// such as ReserveDonnees[149].Nombre1 = 1. Everything after it is left clear: Texte2, the last
// regularisation and the notes.
TEST(Donnees, FichierCoupe) {
  const std::string octets = ContenuDonnees(*Remplie());
  // Cut inside the reserved table: the 2035 and what came before is read, the rest stays clear.
  const std::size_t coupe = octets.find("\r\ndernier\r\n");
  ASSERT_NE(coupe, std::string::npos);
  auto c = test::JournalVide();
  RapportDonnees r = LitContenuDonnees(*c, octets.substr(0, coupe + 2));
  EXPECT_TRUE(r.tronque);
  EXPECT_EQ(c->Declaration2035[149].Titre, "Fin");
  EXPECT_EQ(c->ReserveDonnees[0].Texte1, "brut, avec virgule");
  EXPECT_EQ(c->ReserveDonnees[149].Nombre1, 1);
  EXPECT_EQ(c->ReserveDonnees[149].Texte2, "");
  EXPECT_EQ(c->Regularisations[99], TotalColonne{});
  EXPECT_EQ(c->NotesMois[3], "");
}

// A missing file is reported as absent and empty content as cut short; neither changes Version2035
// from 0.
TEST(Donnees, FichierAbsentOuVide) {
  test::DossierTemporaire d;
  auto c = test::JournalVide();
  EXPECT_TRUE(ChargeDonnees(*c, d / "J").absent);
  EXPECT_EQ(c->Version2035, 0);
  EXPECT_TRUE(LitContenuDonnees(*c, "").tronque);
  EXPECT_EQ(c->Version2035, 0);
}

// A false result from EcritDonnees is taken here as a successful write; reading the file back
// brings the notes back unchanged.
TEST(Donnees, EcritureSurDisque) {
  test::DossierTemporaire d;
  auto c = Remplie();
  ASSERT_FALSE(EcritDonnees(*c, d / "J"));
  auto relu = test::JournalVide();
  EXPECT_FALSE(ChargeDonnees(*relu, d / "J").tronque);
  EXPECT_EQ(relu->NotesMois, c->NotesMois);
}

}  // namespace
}  // namespace qjk
