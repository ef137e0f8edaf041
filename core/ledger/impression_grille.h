// Printing the ledger grid as fixed-pitch text: every cell at a character column worked out
// from the column headings, closed by "|". Two layouts: pages of C columns and L lines, or a
// single page of eight columns and 24 lines. Always landscape, the whole print one document.
#pragma once

#include <string>
#include <string_view>

#include "core/ledger/grille.h"
#include "core/workspace/imprimante.h"

namespace qjk {

enum class MiseEnPageGrille { Pages, HuitColonnes };

struct ReglagesImpressionGrille {
  MiseEnPageGrille miseEnPage = MiseEnPageGrille::Pages;
  int colonnesParPage = 11;  // below 1 refused, above 55 taken as 55
  int lignesParPage = 30;    // rows 2 to lignesParPage + 2, as far as the grid goes
};

inline constexpr std::string_view MessageColonnesGrille = "Attention, saisir au moins 1 colonne par page";

// Prints g (row 1 the headings, the lines from row 2) under the title made of the window's
// caption and its month label ("Totaux" for the year summary). Returns the refusal or the
// printer's error; empty when printed.
std::string ImprimeGrille(Imprimante& p, const ContenuGrille& g, std::string_view legende, std::string_view mois,
                          const ReglagesImpressionGrille& r);

}  // namespace qjk
