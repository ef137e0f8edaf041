// Next year's journal: what it carries from the old year, what it clears, its opening balances,
// the repeating lines proposed for it, and the name typed for it.
#include <gtest/gtest.h>

#include <memory>

#include "core/main/carnolets.h"
#include "core/main/espace.h"
#include "core/year/annee_suivante.h"
#include "tests/support/fixtures.h"
#include "tests/support/journal.h"

namespace qjk {
namespace {

// Dereferences what depuisDouble returns without a check, so each amount handed to Mo here must be
// one it accepts.
Monnaie Mo(double v) { return *Monnaie::depuisDouble(v); }

// Builds a fully professional expense whose TTC and HT amounts are equal, sent to column 5
// (labelled Loyer in the first test) from origin 60; only the date, wording and amount vary
// between calls.
Ecriture Ligne(int jour, int mois, const char* libelle, double montant) {
  Ecriture e;
  e.Jour = static_cast<std::int16_t>(jour);
  e.Mois = static_cast<std::int16_t>(mois);
  e.Libelle = libelle;
  e.Montant = e.MontantHT = Mo(montant);
  e.PourcentPro = Mo(100);
  e.Destination = 5;
  e.Origine = 60;
  return e;
}

// Fills most parts of a grouped journal, then checks which parts the new year keeps, which it
// resets, and how its opening balances follow from the old balances and lines.
TEST(AnneeSuivante, ReporteStructureBiensEtSoldesEfface) {
  auto a = test::JournalVide();
  a->NomCompta = "/c/Cabinet2026";
  a->Groupe = true;
  a->CalculAuto = false;  // the balances are computed all the same
  a->LibellesColonnes[5] = "Loyer";
  for (int m = 1; m <= 10; ++m) {
    a->NomsMedecins[m] = "Dr " + std::to_string(m);
    a->SoldeInitialMedecin[m] = Mo(m * 100);
  }
  a->SoldeInitial = Mo(2000);
  Ecriture e = Ligne(20, 12, "Matériel", 300);
  e.ModeRepartition = 1;  // equal shares: 30 each
  e.NoJustificatif = 12;
  ASSERT_EQ(InsereLigne(*a, e), Insertion::Faite);
  // This rent line keeps the default sharing; the associate balances checked below expect it to
  // take 50 from each of the ten.
  ASSERT_EQ(InsereLigne(*a, Ligne(3, 6, "Loyer", 500)), Insertion::Faite);
  a->Registre.Biens[0].Nature = "Echographe";
  a->Registre.Biens[0].PrixTTC = Mo(12000);
  a->Declaration2035[3].Intitule = "Achats";
  a->Declaration2035[3].MontantDetail = Mo(8);
  a->Declaration2035[3].MontantLigne = Mo(800);
  a->Declaration2035[60].MontantLigne = Mo(9);
  a->FraisImportes[7] = {7, "Frais de Durand", Mo(70)};
  a->Regularisations[99] = {99, "Régul", Mo(5)};
  a->NotesMois[13] = "à revoir";
  a->GainsDivers[1].Libelle = "Vente";
  a->PresentationCourante = 3;
  a->MoisCourant = 12;

  auto n = test::JournalVide();
  PrepareAnneeSuivante(*n, *a, "/c/Cabinet2027");
  EXPECT_EQ(n->NomCompta, "/c/Cabinet2027");
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(NombreLignes(*n, m), 0) << m;
  EXPECT_EQ(n->NoJustificatifMax, 0);
  EXPECT_EQ(n->SoldeInitial, Mo(1200));  // 2000 - 500 - 300
  // For associate 3: 300 at the opening, less 30 for the equipment and 50 for the rent, gives 220.
  for (int m = 1; m <= 10; ++m) EXPECT_EQ(n->SoldeInitialMedecin[m], Mo(m * 100 - 30 - 50)) << m;
  EXPECT_TRUE(n->Groupe);
  EXPECT_FALSE(n->CalculAuto);
  EXPECT_EQ(n->NomsMedecins, a->NomsMedecins);
  EXPECT_EQ(n->LibellesColonnes, a->LibellesColonnes);
  EXPECT_EQ(n->Registre, a->Registre);
  EXPECT_EQ(n->Registre.Biens[0].Nature, "Echographe");
  EXPECT_EQ(n->Declaration2035[3].Intitule, "Achats");
  // Row 3 of the declaration keeps its title but loses both amounts, while row 60 keeps its amount
  // of 9, so the reset is expected to differ from row to row.
  EXPECT_EQ(n->Declaration2035[3].MontantLigne, Monnaie{});
  EXPECT_EQ(n->Declaration2035[3].MontantDetail, Monnaie{});
  EXPECT_EQ(n->Declaration2035[60].MontantLigne, Mo(9));
  EXPECT_EQ(n->FraisImportes[7], TotalColonne{});
  EXPECT_EQ(n->Regularisations[99], TotalColonne{});
  EXPECT_EQ(n->NotesMois[13], "");
  EXPECT_TRUE(n->GainsDivers[1].Libelle.empty());
  // The new journal starts on layout 0 and January, and every change flag is raised so that it
  // counts as unsaved.
  EXPECT_EQ(n->PresentationCourante, 0);
  EXPECT_EQ(n->MoisCourant, 1);
  EXPECT_EQ(n->Modifs, Modifications::Toutes());
  // The old journal is left as it was.
  EXPECT_EQ(NombreLignes(*a, 12), 1);

  // A single practitioner's journal carries no associate balance; a nil balance stays nil.
  a->Groupe = false;
  a->SoldeInitial = Mo(800);
  // The same n is reused: associate 1 held 20 from the first call and must be cleared, and 800
  // less the 500 and 300 of lines leaves exactly zero.
  PrepareAnneeSuivante(*n, *a, "/c/Seul");
  EXPECT_EQ(n->SoldeInitial, Monnaie{});
  EXPECT_EQ(n->SoldeInitialMedecin[1], Monnaie{});
}

// One proposal per repeating series is expected: the monthly rent and dues, the insurance every
// two months from August, and the phone bill despite its changed amount; the subscription, on
// another day each month, yields none.
TEST(AnneeSuivante, LignesRepetitivesProposees) {
  auto a = test::JournalVide();
  for (int m = 1; m <= 12; ++m) ASSERT_EQ(InsereLigne(*a, Ligne(5, m, "Loyer", 800)), Insertion::Faite);
  for (int m : {8, 10, 12}) ASSERT_EQ(InsereLigne(*a, Ligne(10, m, "Assurance", 120)), Insertion::Faite);
  for (int m : {9, 10, 11}) ASSERT_EQ(InsereLigne(*a, Ligne(15, m, "Cotisation", 60)), Insertion::Faite);
  // Same wording, another day: not the same line.
  ASSERT_EQ(InsereLigne(*a, Ligne(1, 11, "Abonnement", 9)), Insertion::Faite);
  ASSERT_EQ(InsereLigne(*a, Ligne(2, 12, "Abonnement", 9)), Insertion::Faite);
  // Another amount in December: proposed with November's.
  ASSERT_EQ(InsereLigne(*a, Ligne(28, 11, "Téléphone", 40)), Insertion::Faite);
  ASSERT_EQ(InsereLigne(*a, Ligne(28, 12, "Téléphone", 45)), Insertion::Faite);

  const LignesRepetitives r = TrouveLignesRepetitives(*a);
  struct Attendu {
    const char* libelle;
    int mois, periode;
    double montant;
  };
  // Expected from the latest starting month back to the earliest: November's two series, then
  // September's dues, then August's insurance.
  const Attendu attendus[] = {
      {"Loyer", 11, 1, 800}, {"Téléphone", 11, 1, 40}, {"Cotisation", 9, 1, 60}, {"Assurance", 8, 2, 120}};
  ASSERT_EQ(r.propositions.size(), std::size(attendus));
  for (std::size_t i = 0; i < std::size(attendus); ++i) {
    const PropositionRepetitive& p = r.propositions[i];
    EXPECT_EQ(p.ligne.Libelle.sansEspacesFin(), attendus[i].libelle) << i;
    EXPECT_EQ(p.ligne.Mois, attendus[i].mois) << i;
    EXPECT_EQ(p.periode, attendus[i].periode) << i;
    EXPECT_EQ(p.ligne.Montant, Mo(attendus[i].montant)) << i;
  }
  EXPECT_FALSE(r.limiteAtteinte);
}

// Each of the 250 wordings gives two series, one from November and one from September; with later
// starting months first, the 250 November proposals fill the start and the last of the 301 kept is
// a September one.
TEST(AnneeSuivante, TroisCentUnePropositionsAuPlus) {
  auto a = test::JournalVide();
  for (int p = 0; p < 250; ++p) {
    const std::string l = "Ligne " + std::to_string(p);
    // Months 9 and 10 get the wording with a trailing b and months 11 and 12 the plain one, hence
    // two distinct series per turn of the loop.
    for (int m : {9, 10, 11, 12}) ASSERT_EQ(InsereLigne(*a, Ligne(1, m, (l + (m < 11 ? "b" : "")).c_str(), 1)), Insertion::Faite);
  }
  const LignesRepetitives r = TrouveLignesRepetitives(*a);
  EXPECT_EQ(r.propositions.size(), 301u);
  EXPECT_TRUE(r.limiteAtteinte);
  EXPECT_EQ(r.propositions.back().ligne.Mois, 9);
}

// Each typed name is checked against the reserved word, the old journal's name, path separators,
// journals on disk and journals held only in memory; a name padded with spaces is accepted
// trimmed.
TEST(AnneeSuivante, NomDuNouveauCarnolet) {
  test::DossierTemporaire d;
  auto c = std::make_unique<Compta>();
  ASSERT_EQ(CreeCompta(*c, d / "Cabinet2026", OptionsCreation{}), std::nullopt);
  ASSERT_EQ(CreeCompta(*c, d / "Autre", OptionsCreation{}), std::nullopt);
  const auto ancienne = d / "Cabinet2026";
  auto espace = std::make_unique<Espace>();
  // A journal made in memory under the name, not yet saved.
  espace->compta(espace->Prend()).NomCompta = (d / "Enmemoire").string();
  struct Cas {
    const char* saisie;
    const char* refus;  // nullptr: accepted
  };
  const Cas cas[] = {{"structure", "Ne pas utiliser le nom 'structure'"},
                     {"Cabinet2026", "Ne pas donner le même nom!!"},
                     {"../Cabinet2027", "Nom non valide, redonner un nom"},
                     {"a/b", "Nom non valide, redonner un nom"},
                     {"Autre", "Un carnolet existe déjà avec ce nom"},
                     {"Enmemoire", "Un carnolet existe déjà avec ce nom"},
                     {" Cabinet2027 ", nullptr}};
  for (const Cas& k : cas) {
    const ExamenNomAnneeSuivante e = ExamineNomAnneeSuivante(d.chemin(), k.saisie, ancienne, *espace);
    EXPECT_FALSE(e.vide) << k.saisie;
    if (k.refus) EXPECT_EQ(e.refus, k.refus) << k.saisie;
    else {
      EXPECT_EQ(e.refus, std::nullopt) << k.saisie;
      // The spaces around the accepted entry are dropped: the base is the folder joined with
      // Cabinet2027.
      EXPECT_EQ(e.base, d / "Cabinet2027");
    }
  }
  // An entry made only of spaces is reported as empty rather than refused.
  EXPECT_TRUE(ExamineNomAnneeSuivante(d.chemin(), "  ", ancienne, *espace).vide);
}

}  // namespace
}  // namespace qjk
