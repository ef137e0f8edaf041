// The window that shows and edits a journal's imported expense totals and its regularisations,
// without its widgets: which table it edits, its captions, the grid it shows (one row per column
// kind) and what Enter in its edit box changes. The values are whole euros: a typed decimal
// separator is refused.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/workspace/compta.h"

namespace qjk {

enum class ModeTotauxImportes { FraisImportes, Regularisations };

struct CouleurFond {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const CouleurFond&) const = default;
};

struct RangeeTotauxImportes {
  int type = 0;  // the column kind whose entry the row edits
  std::string libelle;  // the journal's label of that column
  std::string valeur;   // the amount, in the desktop's number form
  std::string origine;  // imported totals: the label of the column the total came from
  bool operator==(const RangeeTotauxImportes&) const = default;
};

struct GrilleTotauxImportes {
  std::string titre;
  std::string label1;
  std::string label2;  // empty: hidden
  std::vector<std::string> entetes;
  std::vector<int> largeurs;  // twips
  CouleurFond fondValeur;     // the cells that can be typed in
  bool entetesGris = false;   // the fixed cells are grey
  std::vector<RangeeTotauxImportes> rangees;  // grid rows 1.. (row 0 holds the headings)
};

// The grid of mode m for c, captioned with the journal's name, amounts with the desktop's
// decimal separator.
GrilleTotauxImportes ConstruitGrilleTotauxImportes(const Compta& c, ModeTotauxImportes m, std::string_view nomJournal,
                                                   char separateur);

// The column kind grid row `rangee` (1..) edits in mode m; none beyond the last row.
// Imported totals: rows 1..49, kinds 1..49. Regularisations: rows 1..49 the expense kinds,
// 50..53 the receipt kinds 93..96, 54 and 55 the receipt kinds 58 and 59.
std::optional<int> TypeDeRangee(ModeTotauxImportes m, int rangee);

inline constexpr std::string_view MessageValeursEntieres = "Ne rentrer que des valeurs entieres.";
inline constexpr std::string_view MessageValeurTropGrande = "Valeur trop grande : elle n'a pas été prise.";

// The edit box text when it opens on a value cell: the typed character, which replaces the value
// as in the ledger grid (appended to the value, "5" typed on 100 would give 1005, and "-150"
// typed on 0 would give 0); for a double-click (tape empty), the cell's text to correct.
std::string TexteOuvertureTotal(std::string_view texteCellule, std::string_view tape);

struct SaisieTotalImporte {
  std::optional<std::string> message;  // the refusal; nothing changed
  bool change = false;                 // the entry received the value; DonneesModifiees is set
};
// Enter in the edit box of grid row `rangee`: a text holding "," or "." is refused, and so is a
// number beyond what an amount holds; otherwise the entry of the row's kind receives the text's
// leading number (0 for none).
SaisieTotalImporte ValideTotalImporte(Compta& c, ModeTotauxImportes m, int rangee, std::string_view texte);

}  // namespace qjk
