// The comparison of two journals: month by month (professional receipts, professional
// expenses, the professional account's movement) or expense column by expense column, as a
// three-column grid (row title, first journal, second journal) and two chart series. Figures
// are whole numbers, rounded down. Nothing is written.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/workspace/compta.h"

namespace qjk {

enum class VueComparaison { Recettes = 1, Depenses = 2, Compte = 3, ParFrais = 4 };

struct Comparaison {
  std::string titre;      // what the view shows ("Recettes professionnelles.")
  std::string precision;  // what the figures include
  bool parMois = true;    // the "total jusqu'au mois" box applies
  // Row 0 is the heading (the two journals' names); then one row per month and "Total:", or one
  // row per column kind.
  std::vector<std::array<std::string, 3>> rangees;
  std::vector<std::string> categories;                // chart categories
  std::array<std::vector<std::int64_t>, 2> series;    // chart values of each journal
};

// Why two journals cannot be compared (nombreOuverts: the ledger windows open), or nothing.
// Title of the HT/TTC refusal: "Attention".
std::optional<std::string> RefusComparaison(int nombreOuverts, const Compta* a, const Compta* b);

// View v of journals a (first) and b (second); the labels and options named in the texts are
// those of active. moisTotal: last month of the total row (the box's text, rounded to a whole
// number; 0 when it holds no number).
Comparaison Compare(const Compta& a, const Compta& b, const Compta& active, VueComparaison v, int moisTotal);
// The month box's text as a month count: rounded to a whole number, 0 when it is no number.
int MoisDuTotal(std::string_view texte);

}  // namespace qjk
