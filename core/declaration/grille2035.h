// The content of the 2035 window's grid as data (cell texts and backgrounds, laid out like the
// form), in its two modes: the amounts of the annex, or which expense column feeds which line
// (correspondence). Also what typing in a cell does, and the francs shown for the current cell.
// The window only draws it. Another version than 0 and 2004 shows a blank grid.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/declaration/declaration2035.h"
#include "core/declaration/remplissage2035.h"

namespace qjk {

enum class Mode2035 { Annexe, Correspondance };

struct Case2035 {
  std::string texte;
  std::int32_t fond = 0;  // a CouleurRGB value; 0: the grid's own background
  bool operator==(const Case2035&) const = default;
};

struct Grille2035 {
  static constexpr int Colonnes = 6;  // number, heading, detail, label, box, amount
  static constexpr int Rangees = 107;
  static constexpr std::array<int, Colonnes> Largeurs{300, 2400, 800, 2800, 400, 800};  // twips
  static constexpr int ColonneDetail = 2;
  static constexpr int ColonneMontant = 5;

  // Default-initialised: every Case2035 has its own initialisers (a {} here crashes clang 14).
  std::array<std::array<Case2035, Colonnes>, Rangees> cases;

  static bool Valide(int rangee, int colonne) {
    return rangee >= 0 && rangee < Rangees && colonne >= 0 && colonne < Colonnes;
  }
  Case2035& at(int rangee, int colonne) { return cases[rangee][colonne]; }
  const Case2035& at(int rangee, int colonne) const { return cases[rangee][colonne]; }
};

// The grid of the table as laid out (records 1..99 that have a row): numbers, headings, labels,
// boxes and backgrounds; then, in annex mode, the amounts of the light-green and light-yellow
// cells; in correspondence mode, each expense kind k written in the row of the record it feeds.
Grille2035 ConstruitGrille2035(const Table2035& t, std::int16_t version, Mode2035 mode,
                               const TableCorrespondance2035& c);

// Before the correspondence is shown: an empty one (entries 1..99) takes the version's default.
bool PrepareCorrespondance2035(TableCorrespondance2035& c, std::int16_t version, const LibellesColonnes2035& libelles);

// "Annexe à la 2035 de " or "Correspondance frais=>ligne 2035 pour " followed by the name.
std::string Titre2035(Mode2035 mode, std::string_view nomJournal);

// The expense columns listed beside the correspondence grid: "Cpt: n ..." items of the
// destination list for the columns 1..46 that have a label, each with its column kind.
struct ElementFrais2035 {
  std::string texte;
  std::int16_t type = 0;
  bool operator==(const ElementFrais2035&) const = default;
};
std::vector<ElementFrais2035> ListeFrais2035(const std::array<std::string, 51>& listeDestinations,
                                             const LibellesColonnes2035& libelles);

// Only light-green cells can be typed in, in both modes.
bool CaseSaisissable2035(const Grille2035& g, int rangee, int colonne);
// The edit box text when it opens: the typed character, which replaces the value as in the
// ledger grid (appended, "-150" typed on 0 would read 0); for a double-click or Enter (tape
// empty), the cell's text to correct.
std::string TexteOuverture2035(const Grille2035& g, int rangee, int colonne, std::string_view tape);

struct ResultatSaisie2035 {
  std::vector<Message2035> messages;
  bool donneesModifiees = false;    // DonneesModifiees
  bool structureModifiee = false;   // StructureModifiee: the correspondence changed
};
// Enter in the edit box on a light-green cell. A text with "," or "." is refused, and so is a
// number too large for an amount. Annex mode: the record of the row receives the value read as a
// number (MontantLigne in the amount column, else MontantDetail), the table is computed and the
// grid rebuilt. Correspondence mode: the typed
// kind 0..100 feeds the record of the row, and the cell shows the text.
ResultatSaisie2035 ValideSaisie2035(Grille2035& g, Table2035& t, std::int16_t version, TableCorrespondance2035& c,
                                    Mode2035 mode, int rangee, int colonne, std::string_view texte);

// The francs of an amount cell holding a number other than 0 ("7871,48 F"); empty otherwise.
std::string TexteFrancs2035(const Grille2035& g, int rangee, int colonne, char separateur);

// Shown when the window closes: the table reaches the file with the journal's next save.
inline constexpr std::string_view MessageQuitter2035 = "Pour enregistrer définitivement sur disque: enregistrer la COMPTA.";

}  // namespace qjk
