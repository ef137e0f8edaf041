// The small journal of the 2035 tests, with the results of its computation, and a list of gains.
//
// Receipts: cheques (94) 40000, cash (95) 500.5, card (59) 200, a loan (93) 3000, other (58)
// 100, a transfer of funds (100) 999. Regularisations: 95 +1, 93 +7, 58 +3, column 3 -150.
// Expenses (professional parts): 3 1000, 5 40 (+60 imported), 8 120.5, 10 80 at 50 %, 14 60,
// 15 40, 22 300, 26 280.6, 27 450, 30 ("CSG déduct") 95; 52 2000 at 50 %; 57 700 at 50 %;
// 51 1500.
#pragma once

#include <memory>

#include "core/compute/calcul_compta.h"
#include "core/declaration/journal2035.h"
#include "tests/core/compute/journal_essai.h"

namespace qjk::test {

// Builds the journal, applies the ten receipt-option characters, then forces one computation at
// the end. Every line, regularisation and import is added before that computation, so its results
// include them all.
inline std::unique_ptr<Journal> Journal2035(std::string_view options = "0000000000") {
  auto c = JournalCalcule();
  const std::pair<int, const char*> libelles[] = {
      {3, "Charges soc"}, {5, "Impôts"},       {8, "Entretien"},   {10, "Outillage"},   {14, "Auto"},
      {15, "Déplacements"}, {22, "Taxe pro"},  {26, "CFE"},        {27, "Divers"},      {30, "CSG déduct"},
      {51, "Amortir"},    {52, "Retrocéder"},  {57, "Char Soc Fac"}, {58, "Autres rct"}, {59, "Carte bancair"},
      {93, "Emprunts"},   {94, "Chèques"},     {95, "Espèces"},    {96, "Virements"},   {100, "Virement SCM"}};
  // Column labels are set first so that the consumers of this journal can read them by column
  // kind.
  for (auto [k, l] : libelles) c->LibellesColonnes[k] = l;
  c->OptionsRecettes = std::string(options);

  Ajoute(*c, Recette(5, 1, "40000", 94));
  Ajoute(*c, Recette(3, 2, "500.5", 95));
  Ajoute(*c, Recette(2, 3, "200", 59));
  Ajoute(*c, Recette(1, 4, "3000", 93));
  Ajoute(*c, Recette(2, 4, "100", 58));
  Ajoute(*c, Recette(1, 5, "999", 100));
  // Regularisations are keyed by column kind and set before the forced computation below.
  c->Regularisations[95].Montant = Mt("1");
  c->Regularisations[93].Montant = Mt("7");
  c->Regularisations[58].Montant = Mt("3");

  Ajoute(*c, Depense(10, 1, "1000", 3));
  Ajoute(*c, Depense(11, 1, "40", 5));
  Ajoute(*c, Depense(12, 2, "120.5", 8));
  Ajoute(*c, Depense(13, 2, "80", 10, 60, "50"));
  Ajoute(*c, Depense(14, 3, "60", 14));
  Ajoute(*c, Depense(15, 3, "40", 15));
  Ajoute(*c, Depense(16, 6, "300", 22));
  Ajoute(*c, Depense(17, 6, "280.6", 26));
  Ajoute(*c, Depense(18, 7, "450", 27));
  Ajoute(*c, Depense(19, 9, "95", 30));
  Ajoute(*c, Depense(20, 10, "2000", 52, 60, "50"));
  Ajoute(*c, Depense(21, 11, "700", 57, 60, "50"));
  Ajoute(*c, Depense(22, 12, "1500", 51));
  c->Regularisations[3].Montant = Mt("-150");
  // The imported expense for column 5 adds 60 to the 40 line.
  c->FraisImportes[5].Montant = Mt("60");
  CalculeComptaForce(*c);
  return c;
}

// Four gains whose wordings include surrounding spaces and a wording of " 0 ", with the codes "C"
// and "V". They give the consumers trimming and edge cases.
inline std::array<GainDivers, 4> Gains() {
  return {{{1, "Vente", "C", Mt("100.5"), 3},
           {2, " Indemnité ", "V", Mt("50"), 4},
           {3, " 0 ", "C", Mt("999"), 5},
           {4, "Après la fin", "C", Mt("1"), 6}}};
}

}  // namespace qjk::test
