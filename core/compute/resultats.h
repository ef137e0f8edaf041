// What CalculeCompta computes for one journal: month, half-year and year totals per column kind,
// the running balances and each associate's share of every line. Fixed arrays at the journal's
// limits, so that a computation allocates nothing.
#pragma once

#include <array>
#include <cstdint>

#include "core/workspace/limites.h"
#include "core/workspace/monnaie.h"

namespace qjk {

// One value per associate, index 1..10 (0 and 11 unused).
using ParMedecin = std::array<Monnaie, NombreMedecins + 2>;
// [month 0..12][position 0..250][associate]
using ParLigneMedecin = std::array<std::array<ParMedecin, LignesParMois + 1>, NombreMois + 1>;

struct ResultatsCalcul {
  std::array<std::array<Monnaie, NombreTypesColonnes>, NombreMois + 1> TotauxMois{};  // [month][kind]
  std::array<Monnaie, NombreMois + 1> TotalRecettesMois{};
  std::array<Monnaie, NombreMois + 1> TotalToutesRecettesMois{};
  // [month][0]: balance before the month's first line; [month][j + 1]: after line j.
  std::array<std::array<Monnaie, LignesParMois + 1>, NombreMois + 1> SoldeLigne{};
  ParLigneMedecin SoldeLigneMedecin{};  // same positions as SoldeLigne
  ParLigneMedecin PartLigneMedecin{};   // [month][line][associate]
  ParLigneMedecin PartProLigneMedecin{};
  std::array<Monnaie, NombreTypesColonnes> TotauxAnnee{};
  std::array<Monnaie, NombreTypesColonnes> TotauxSemestre{};  // January to June
  std::int16_t ChiffreAffairesManquant = 0;  // -1: a turnover was missing and counted as 1
};

}  // namespace qjk
