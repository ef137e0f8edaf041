// The structure editor and the label editor, without any window: the catalogue of the column
// kinds a layout can show, the editing of a copy of one layout (place, insert, delete a column,
// at most 55 columns), the labels of the expense columns and receipt origins, and the recovery
// of another journal's layouts.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/workspace/compta.h"

namespace qjk {

// Positions a layout edits, and how many of them may hold a column.
inline constexpr int PositionsEditees = 100;
inline constexpr int ColonnesMax = 55;

struct ElementCatalogue {
  std::string texte;
  int type = 0;
};
// The catalogue list of the structure editor, in its order; expense columns 1..49 and origins
// appear when labelled, associates when named.
std::vector<ElementCatalogue> CatalogueColonnes(const Compta& c);

// A copy of layout n being edited and the current position (0-based).
struct EditionStructure {
  int presentation = 0;
  std::array<std::int16_t, PositionsEditees> positions{};
  int courante = 0;
};

EditionStructure CommenceEdition(const Compta& c, int presentation);
// The current position receives kind k.
void PoseColonne(EditionStructure& s, int k);
// Inserts an empty column before the current position: the message when the layout already
// holds 55 columns (nothing changes then).
std::optional<std::string> InsereColonne(EditionStructure& s);
// Removes the current position; the following ones move left.
void SupprimeColonne(EditionStructure& s);
// The labels of the kinds at the previous, current and next positions (blank at the ends).
std::array<std::string, 3> LibellesAutour(const Compta& c, const EditionStructure& s);
// "Ok": the copy replaces the layout, the structure is marked modified and the layout shown is
// copied again.
void TermineEdition(Compta& c, const EditionStructure& s);

enum class ModeLibelle { Depense, Recette };
// The list of the label editor: "Destination : " + the labels of the expense columns 1..49,
// or "Recettes par: " + the six receipt origins (empty ones included).
std::vector<std::string> ListeLibelles(const Compta& c, ModeLibelle mode);
// The label of item `element` of that list, as the edit box receives it.
std::string LibelleElement(const Compta& c, ModeLibelle mode, int element);
// Saves the trimmed text as the label of item `element`; the derived lists are rebuilt and the
// structure marked modified. False when the item does not exist.
bool ModifieLibelle(Compta& c, ModeLibelle mode, int element, std::string_view texte);

struct RecuperationStructure {
  std::optional<std::string> erreur;  // nothing recovered: why
};
// Reads the labels, layouts and 2035 correspondence of the journal of `fichier` (its .qjk file
// as chosen) into c; a template name, a missing or damaged structure file is refused and c
// stays as it was.
RecuperationStructure RecupereStructureDe(Compta& c, const std::filesystem::path& fichier);

}  // namespace qjk
