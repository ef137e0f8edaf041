// The 2035 table of a journal: the two layouts of the form (old, Version2035 0, and 2004), the
// computed lines, the default correspondence expense column -> record, the version chosen when
// the table is opened, and erasing. Any other version has no layout and computes nothing; its
// stored texts and amounts are kept as they are.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/workspace/donnees.h"
#include "core/workspace/limites.h"

namespace qjk {

using Table2035 = std::array<Ligne2035, 151>;              // records 0..150; 1..50 carry the form
using TableCorrespondance2035 = std::array<std::int16_t, 101>;  // column kind 0..100 -> record
using LibellesColonnes2035 = std::array<std::string, NombreTypesColonnes>;  // the structure's labels

inline constexpr std::int16_t Version2035Ancienne = 0;
inline constexpr std::int16_t Version2035_2004 = 2004;
inline constexpr bool VersionAvecModele(std::int16_t v) { return v == Version2035Ancienne || v == Version2035_2004; }

// Colours of the table as the colour fields hold them: Windows values, red + 256 green + 65536 blue.
constexpr std::int32_t CouleurRGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }
inline constexpr std::int32_t CouleurSaisie = CouleurRGB(192, 255, 192);  // light green: typed or filled
inline constexpr std::int32_t CouleurCalcul = CouleurRGB(255, 255, 192);  // light yellow: computed
inline constexpr std::int32_t CouleurGris = CouleurRGB(224, 224, 224);
inline constexpr std::int32_t CouleurCyan = CouleurRGB(192, 255, 255);
inline constexpr std::int32_t CouleurRose = CouleurRGB(255, 192, 255);
// A colour field left at 0 means "the grid's own background".

// Grid row of record i: empty rows between the sections of the form.
std::int16_t RangeeRecord2035(int i);

// Set the layout fields (row, number, heading, label, box, colours) of records 0..99; records
// outside the layout get empty texts. Amounts are not touched.
void Initialise2035_2004(Table2035& t);
void Initialise2035_old(Table2035& t);

// Recompute the computed lines from the typed and filled ones.
void Calcule2035_2004(Table2035& t);
void Calcule2035_old(Table2035& t);
// The computation of the version; nothing for another version.
void calcule2035(Table2035& t, std::int16_t version);

// A detail line: its amount goes into MontantDetail (its detail cell is light green).
inline bool EstLigneDetail(const Ligne2035& l) { return l.CouleurDetail == CouleurSaisie; }

// The default correspondence of the version: every kind 0..100 set, unlisted kinds to 0; in the
// 2004 layout the first expense column labelled exactly "CSG déduct" also feeds "CSG
// déductible". False (nothing changes) for another version.
bool CorrespondanceParDefaut(TableCorrespondance2035& c, std::int16_t version, const LibellesColonnes2035& libelles);
// True when entries premier..dernier are all 0.
bool CorrespondanceVide(const TableCorrespondance2035& c, int premier, int dernier);

// Opening the table: a table whose MontantLigne (records 0..100) are all 0 takes the 2004
// layout, otherwise the stored version stays; then the version's layout is set up. Another
// version keeps its stored texts and amounts, with no row, number, box or colour. Returns true
// when the version changed.
bool Ouvre2035(Table2035& t, std::int16_t& version);

// "Effacer": the amounts of records 0..99 and entries 0..99 of the correspondence become 0, so
// that the next fill starts from the default correspondence.
void Efface2035(Table2035& t, TableCorrespondance2035& c);

}  // namespace qjk
