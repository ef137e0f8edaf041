// Sharing of a group journal's lines among its associates: equal parts, by turnover of the
// month, quarter or year, or by hand; receipts go to the associate who deposited them.
#pragma once

#include <array>
#include <string_view>

#include "core/compute/calcul_ligne.h"
#include "core/compute/resultats.h"

namespace qjk {

// A name of spaces is an empty name.
bool NomVide(std::string_view nom);
// The associates are the names from 1 up to the first empty one.
int NombreAssocies(const Compta& c);

enum class ModePartage { Aucun, Egal, Mois, Trimestre, Annee, Manuel };
// The mode that applies to an expense: its own, or the journal's default, or its column's.
ModePartage ModeDePartage(const Compta& c, const Ecriture& e);

// Turnovers of one computation, summed once for every line. A missing turnover (0) of an
// associate counts as 1 and sets manquant; the stored turnover is left alone.
struct TableChiffres {
  int n = 0;
  std::array<std::array<double, NombreMedecins + 1>, NombreMois> mois{};  // [month 0..11][associate]
  std::array<std::array<double, NombreMedecins + 1>, 4> trimestre{};
  std::array<double, NombreMedecins + 1> annee{};
  std::array<double, NombreMois> sommeMois{};
  std::array<double, 4> sommeTrimestre{};
  double sommeAnnee = 0;
  bool manquant = false;
};
TableChiffres PrepareChiffres(const Compta& c);

// Writes the shares of line e of month m (1..12) into part and partPro, which come cleared.
// Returns false when a turnover sharing met a sum of turnovers of 0:
// the line was then shared in equal parts.
bool PartageLigne(const Compta& c, const TableChiffres& t, const Ecriture& e, int m, const ValeurLigne& v,
                  ParMedecin& part, ParMedecin& partPro);

}  // namespace qjk
