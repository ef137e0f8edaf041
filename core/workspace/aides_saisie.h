// The records of the help-text file held in each slot: the entry help texts (a ready-made
// label and the list position it selects), the miscellaneous gains and the two reserved tables
// that share the gains' layout.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/workspace/monnaie.h"
#include "core/workspace/texte_fixe.h"

namespace qjk {

inline constexpr int NombreAides = 100;        // entries 0..99; entry 100 stays blank
inline constexpr int NombreGainsDivers = 200;  // records 0..199; record 200 stays blank
inline constexpr int NombreReservesAides = 100;

// A help text and the 0-based position it selects in the receipt dialog's Origine list or in
// the expense dialog's destination list. The position comes from the file: whoever selects it
// checks it against the list first.
struct AideSaisie {
  TexteFixe<30> Texte;
  std::int16_t Position = 0;
  bool estVide() const { return Texte.sansEspacesFin().empty(); }
  bool operator==(const AideSaisie&) const = default;
};

using TableAides = std::array<AideSaisie, NombreAides + 1>;

// A miscellaneous gain; the reserved tables use the same record.
struct GainDivers {
  std::int16_t Jour = 0;
  std::string Libelle;  // blank or "0" ends the list
  std::string Mode;     // "C" cheques, "E" cash, "V" transfer
  Monnaie Montant;
  std::int16_t Mois = 0;
  bool operator==(const GainDivers&) const = default;
};

using TableGainsDivers = std::array<GainDivers, NombreGainsDivers + 1>;
using TableReserveAides = std::array<GainDivers, NombreReservesAides + 1>;

}  // namespace qjk
