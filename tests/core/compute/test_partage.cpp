// Sharing a group journal's lines among its associates, through the central computation: every
// mode, the journal's and the column's defaults, missing and cancelling turnovers, manual
// shares and receipts deposited by one associate.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/compute/calcul_compta.h"
#include "core/compute/partage.h"
#include "tests/core/compute/journal_essai.h"

namespace qjk {
namespace {

using test::Depense;
using test::Mt;
using test::Recette;

// Associates are numbered from 1 to n; slot 0 is never read.
std::vector<std::string> Parts(const ParMedecin& p, int n) {
  std::vector<std::string> r;
  for (int a = 1; a <= n; ++a) r.push_back(FormatCourt(p[a]));
  return r;
}

// Three associates, every turnover 1000 unless a case changes it.
std::unique_ptr<test::Journal> Groupe3() {
  // ChiffreAffaires is indexed by month (0 for January to 11 for December, as the cases below use
  // it), then by associate from 1.
  auto c = test::JournalCalcule();
  test::FaitGroupe(*c, {"Anne", "Bruno", "Chloé"});
  for (auto& mois : c->ChiffreAffaires)
    for (int a = 1; a <= 3; ++a) mois[a] = Mt("1000");
  return c;
}

// Takes the line by value and returns a copy with the mode set; the cases use 1 to 5 and an
// unknown 9.
Ecriture AvecMode(Ecriture e, int mode) {
  e.ModeRepartition = static_cast<std::int16_t>(mode);
  return e;
}

// Manual shares are stored from index 0 in the order given, one per associate.
Ecriture Manuelle(const char* pourcent, std::initializer_list<const char*> parts) {
  Ecriture e = AvecMode(Depense(4, 2, "100", 5, 60, pourcent), 5);
  int i = 0;
  for (auto p : parts) e.PartsManuelles[i++] = Mt(p);
  return e;
}

// Each case builds a fresh group, applies its setting, computes the journal and reads the shares
// of the one added line in its month. Worked, the missing-turnover case: 2000 + 1000 + 1 = 3001,
// so 100 × 2000 / 3001 = 66.6445 and 100 × 1 / 3001 = 0.0333. Worked, the quarter case (May, so
// indices 3 to 5): the turnovers are 5000, 9000 and 4000 out of 18000, giving 27.7778, 50 and
// 22.2222, with January's 90000 left out.
TEST(Partage, ModesDeRepartition) {
  struct Cas {
    const char* nom;
    std::function<void(Compta&)> reglage;
    Ecriture ligne;
    std::vector<std::string> parts;
    std::vector<std::string> partsPro;
    std::int16_t manquant;
  } cas[] = {
      {"égal", {}, AvecMode(Depense(3, 3, "100", 5, 60, "60"), 1),
       {"33.3333", "33.3333", "33.3333"}, {"20", "20", "20"}, 0},
      {"mois, un chiffre manquant compte 1",
       [](Compta& c) { c.ChiffreAffaires[2][1] = Mt("2000"); c.ChiffreAffaires[2][3] = {}; },
       AvecMode(Depense(3, 3, "100", 5), 2), {"66.6445", "33.3222", "0.0333"}, {"66.6445", "33.3222", "0.0333"}, -1},
      {"trimestre d'une ligne de mai: avril, mai et juin",
       [](Compta& c) {
         c.ChiffreAffaires[3][2] = Mt("5000");  // avril
         c.ChiffreAffaires[4][1] = Mt("3000");  // mai
         c.ChiffreAffaires[4][2] = Mt("3000");
         c.ChiffreAffaires[5][3] = Mt("2000");  // juin
         c.ChiffreAffaires[0][1] = Mt("90000"); // janvier, hors trimestre
       },
       AvecMode(Depense(20, 5, "100", 5), 3), {"27.7778", "50", "22.2222"}, {"27.7778", "50", "22.2222"}, 0},
      {"année", [](Compta& c) { c.ChiffreAffaires[11][1] = Mt("13000"); },
       AvecMode(Depense(1, 7, "120", 5, 60, "50"), 4), {"60", "30", "30"}, {"30", "15", "15"}, 0},
      {"manuelle", {}, Manuelle("50", {"70", "20", "10"}), {"70", "20", "10"}, {"35", "10", "5"}, 0},
      {"manuelle, part pro en montant", {}, Manuelle("-40", {"70", "20", "10"}),
       {"70", "20", "10"}, {"28", "8", "4"}, 0},
      {"recette déposée par le 2e associé", {}, [] { Ecriture e = Recette(2, 2, "90"); e.Medecin = 2; return e; }(),
       {"0", "90", "0"}, {"0", "0", "0"}, 0},
      {"recette sans associé", {}, Recette(2, 2, "90"), {"30", "30", "30"}, {"0", "0", "0"}, 0},
      // Valued as an expense, a line of neither kind is shared as one, professional part included.
      {"ligne sans genre", {}, Depense(2, 2, "90", 0, 60), {"30", "30", "30"}, {"30", "30", "30"}, 0},
      {"défaut du carnolet: par trimestre", [](Compta& c) {
         c.RepartitionDefaut = 3;
         c.ChiffreAffaires[1][1] = Mt("4000");
       },
       Depense(1, 2, "100", 5), {"50", "25", "25"}, {"50", "25", "25"}, 0},
      {"défaut de la colonne: par trimestre", [](Compta& c) {
         c.RepartitionDefaut = 1;
         // The column's own setting wins over the journal's equal default, giving the same
         // quarterly split as the case above.
         c.RepartitionColonne[5] = 2;
         c.ChiffreAffaires[1][1] = Mt("4000");
       },
       Depense(1, 2, "100", 5), {"50", "25", "25"}, {"50", "25", "25"}, 0},
      {"défaut de la colonne: égal", [](Compta& c) {
         c.RepartitionDefaut = 1;
         c.ChiffreAffaires[1][1] = Mt("4000");
       },
       Depense(1, 2, "90", 5), {"30", "30", "30"}, {"30", "30", "30"}, 0},
      {"mode inconnu: pas de part", {}, AvecMode(Depense(1, 2, "90", 5), 9), {"0", "0", "0"}, {"0", "0", "0"}, 0},
      {"chiffres qui s'annulent: parts égales", [](Compta& c) {
         c.ChiffreAffaires[2][1] = Mt("500");
         c.ChiffreAffaires[2][2] = Mt("-1500");
       },
       AvecMode(Depense(3, 3, "90", 5), 2), {"30", "30", "30"}, {"30", "30", "30"}, -1},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.nom);
    auto c = Groupe3();
    // Cases with no setting leave reglage empty, so it is only called when set.
    if (k.reglage) k.reglage(*c);
    test::Ajoute(*c, k.ligne);
    CalculeCompta(*c);
    // Results are indexed by the line's month; the one added line is read at [0].
    const int m = k.ligne.Mois;
    EXPECT_EQ(Parts(c->Resultats.PartLigneMedecin[m][0], 3), k.parts);
    EXPECT_EQ(Parts(c->Resultats.PartProLigneMedecin[m][0], 3), k.partsPro);
    EXPECT_EQ(c->Resultats.ChiffreAffairesManquant, k.manquant);
  }
}

// NombreAssocies counts names from slot 1 up to the first blank one. A name made only of spaces
// counts as blank, and later names are ignored.
TEST(Partage, AssociesJusquAuPremierNomVide) {
  struct Cas {
    std::vector<std::string> noms;
    int n;
  } cas[] = {
      {{}, 0},
      {{"Anne"}, 1},
      {{"Anne", "   ", "Chloé"}, 1},  // a name of spaces ends the list
      {{"Anne", "Bruno", "Chloé", "D", "E", "F", "G", "H", "I", "J"}, 10},
  };
  for (const auto& k : cas) {
    auto c = test::JournalCalcule();
    // Names go in from slot 1, the first associate's slot.
    for (std::size_t i = 0; i < k.noms.size(); ++i) c->NomsMedecins[i + 1] = k.noms[i];
    EXPECT_EQ(NombreAssocies(*c), k.n);
  }
}

// With the second name blank, Anne is the only associate. She takes the whole 90 under the monthly
// mode, and Chloé gets nothing although named.
TEST(Partage, UnNomFaitDEspacesNEstPasUnAssocie) {
  auto c = test::JournalCalcule();
  test::FaitGroupe(*c, {"Anne", "  ", "Chloé"});
  for (auto& mois : c->ChiffreAffaires) mois[1] = Mt("1000");
  c->SoldeInitialMedecin[2] = Mt("500");
  test::Ajoute(*c, AvecMode(Depense(1, 1, "90", 5), 2));
  CalculeCompta(*c);
  const auto& r = c->Resultats;
  EXPECT_EQ(r.PartLigneMedecin[1][0][1], Mt("90"));
  EXPECT_EQ(r.PartLigneMedecin[1][0][2], Monnaie{});
  EXPECT_EQ(r.PartLigneMedecin[1][0][3], Monnaie{});
  EXPECT_EQ(r.ChiffreAffairesManquant, 0);  // the blank name's turnover is not missing
  // Anne's balance falls from zero by the 90 line; the 500 set on the blank slot is not part of
  // it.
  EXPECT_EQ(r.SoldeLigneMedecin[1][1][1], Mt("-90"));
}

// Neither a group with no names nor a named journal that is not a group gives any share or missing
// turnover. The running balance still counts both lines: 40 − 90 = −50.
TEST(Partage, SansAssocieNiGroupePasDePart) {
  auto groupeSansNom = test::JournalCalcule();
  groupeSansNom->Groupe = true;
  auto seul = test::JournalCalcule();
  test::FaitGroupe(*seul, {"Anne"});
  seul->Groupe = false;
  for (test::Journal* c : {groupeSansNom.get(), seul.get()}) {
    test::Ajoute(*c, Depense(1, 1, "90", 5));
    test::Ajoute(*c, Recette(2, 1, "40"));
    CalculeCompta(*c);
    EXPECT_EQ(c->Resultats.PartLigneMedecin[1][0][1], Monnaie{});
    EXPECT_EQ(c->Resultats.PartLigneMedecin[1][1][1], Monnaie{});
    EXPECT_EQ(c->Resultats.ChiffreAffairesManquant, 0);
    EXPECT_EQ(c->Resultats.SoldeLigne[1][2], Mt("-50"));
  }
}

}  // namespace
}  // namespace qjk
