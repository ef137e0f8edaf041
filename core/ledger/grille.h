// The content of the ledger grid as data: for a journal and its display state (month, view,
// year summary, colours), the text, colours, boldness and tick picture of every cell, and the
// width of every column. The window only draws it; qjk-cli prints it.
// The grid has 55 columns and at least 253 rows (two header rows, then the body); a month of
// 250 lines gets more rows so that its totals and recap rows still show.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/workspace/compta.h"

namespace qjk {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

enum class ImageCoche : std::uint8_t { Aucune, Cochee, NonCochee };

struct Cellule {
  std::string texte;
  std::optional<Monnaie> montant;  // the amount behind an amount cell (the status bar converts it)
  std::optional<Rgb> couleur;      // text colour; none: the grid's own
  std::optional<Rgb> fond;         // background; none: the grid's own
  bool gras = false;
  ImageCoche image = ImageCoche::Aucune;
};

struct ContenuGrille {
  static constexpr int Colonnes = 55;
  static constexpr int RangeesEnTete = 2;
  static constexpr int RangeesMinimum = 253;

  int rangees = RangeesMinimum;
  std::array<std::int16_t, Colonnes> types{};  // column kind of each grid column
  std::array<int, Colonnes> largeurs{};        // twips; 0 = the grid's default width
  std::vector<Cellule> cellules;               // rangees x Colonnes, row by row
  std::optional<Rgb> enTeteTexte, enTeteFond;  // colours of the two header rows

  Cellule& at(int rangee, int colonne) { return cellules[static_cast<std::size_t>(rangee) * Colonnes + colonne]; }
  const Cellule& at(int rangee, int colonne) const {
    return cellules[static_cast<std::size_t>(rangee) * Colonnes + colonne];
  }
  // Last grid row holding a text or a picture (1 when only the headers do).
  int derniereRangeeRemplie() const;
};

struct OptionsGrille {
  char separateur = ',';   // decimal separator of the user's settings
  bool classique = true;   // presentation style "Classique" (else "Fun")
};

// Rebuilds g from c: the year summary when c.VueTotaux is set, else month c.MoisCourant in
// view c.ModeAffichage ("RD", "R" or "D"). The filtered views fill c.LigneDeRangee. g keeps its
// buffers from one build to the next, so that a redraw allocates little.
void ConstruitGrille(Compta& c, const OptionsGrille& o, ContenuGrille& g);

// Grid amounts: rounded to cents, "-12,50", "0,00", "0,50" (no thousands separator).
std::string FormatMontantGrille(Monnaie v, char separateur);
// The shortest decimal form: "12,5", "100", "-30".
std::string FormatNombreGrille(Monnaie v, char separateur);

// Column widths in twips (small font / large font).
int LargeurStandard(bool grand);

}  // namespace qjk
