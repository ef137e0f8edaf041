// The choice lists of the entry dialogs that help texts point into: the receipt dialog's
// Origine list and the expense dialog's destination list, in their order, each item with the
// code the line stores.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qjk {

struct Compta;

struct ElementListe {
  std::string Texte;
  std::int16_t Code = 0;  // TypeRecette for receipts, Destination for expenses
  bool operator==(const ElementListe&) const = default;
};

// Receipt origins 1 to 4 whose label is not blank, then origins 5 and 6 (always offered).
std::vector<ElementListe> ListeOriginesRecette(const Compta& c);
// The expense dialog's payment sources: every origin column 60..80 whose label is not blank,
// coded by its column kind.
std::vector<ElementListe> ListeOriginesDepense(const Compta& c);
// "Compte du Praticien", "Amortir", "Retrocéder", "Virement fond SCM", "Charges sociales
// facultatives", then each expense column whose label is not blank.
std::vector<ElementListe> ListeFraisDepense(const Compta& c);

}  // namespace qjk
