// The content of the ledger grid as data: for a journal, its results and what its window shows
// (month, view, year summary, colours), the text, colours, boldness and tick picture of every
// cell, the width of every column and which line each row shows. The window only draws it;
// qjk-cli prints it.
// The grid has 55 columns and at least 253 rows (two header rows, then the body); a month of
// 250 lines gets more rows so that its totals and recap rows still show.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/compute/resultats.h"
#include "core/workspace/compta.h"
#include "core/workspace/types_colonnes.h"

namespace qjk {

// The lines a month grid shows: all of them, the receipts only or the expenses only.
enum class Vue : std::uint8_t { Tout, Recettes, Depenses };
// "RD", "R", "D".
std::string_view TexteVue(Vue v);

// What a ledger window shows of its journal; none of it is saved.
struct VueTableau {
  Vue ModeAffichage = Vue::Tout;
  bool VueTotaux = false;            // the year summary is shown
  bool UneLigneSurDeux = true;       // alternate rows tinted
  bool ColoreLigneCourante = false;  // the current row is painted green
  std::int16_t DestinationSurbrillance = 0;  // the destination highlighted when Couleurs says so
};

// Which line of the month each body row of a built grid shows.
struct PlanGrille {
  bool annee = false;  // the year summary: no row shows a line
  int mois = 1;
  // Line index at each body row; -1 for a row without a line.
  std::array<std::int16_t, LignesParMois + 1> ligneDeRangee{};
};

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
  std::array<LargeurType, Colonnes> largeurs{};
  PlanGrille plan;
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

// Rebuilds g from c and its results r: the year summary when v.VueTotaux is set, else month
// c.MoisCourant in view v.ModeAffichage. Balances, totals and recap rows show in the full view
// of a journal computed automatically. g keeps its buffers from one build to the next, so that a
// redraw allocates little.
void ConstruitGrille(const Compta& c, const ResultatsCalcul& r, const VueTableau& v, const OptionsGrille& o,
                     ContenuGrille& g);

// Grid amounts: rounded to cents, "-12,50", "0,00", "0,50" (no thousands separator).
std::string FormatMontantGrille(Monnaie v, char separateur);
// The shortest decimal form: "12,5", "100", "-30".
std::string FormatNombreGrille(Monnaie v, char separateur);

// A column width in twips, for the small or the large font.
int LargeurEnTwips(LargeurType l, bool grand);

}  // namespace qjk
