// The turnover window without its widgets: a working copy of each associate's turnover by month
// and of the journal's sharing settings (the default mode and each destination's mode), the
// twelve month boxes read and totalled, and the copy stored back when the window says "Ok".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/workspace/compta.h"

namespace qjk {

// What the window edits. ChiffreAffaires is [month 0..11][associate 1..10], as in the journal.
struct ParametresPartage {
  std::array<std::array<Monnaie, NombreMedecins + 1>, NombreMois> ChiffreAffaires{};
  std::int16_t RepartitionDefaut = 0;
  std::array<std::int16_t, 101> RepartitionColonne{};
  bool operator==(const ParametresPartage&) const = default;
};

ParametresPartage CopieParametresPartage(const Compta& c);
// Stores p into c; only a change marks the structure modified. Returns whether something changed.
bool EnregistreParametresPartage(Compta& c, const ParametresPartage& p);

using MoisSaisis = std::array<std::string, NombreMois>;
// The twelve boxes of associate a (1..10), as a box shows amounts.
MoisSaisis ChiffresAffiches(const ParametresPartage& p, int a, char separateur);
// Reads the twelve boxes into associate a's turnover (blank is 0). On a box that holds no
// amount nothing is stored and its month (0..11) is returned.
std::optional<int> LitChiffres(ParametresPartage& p, int a, const MoisSaisis& boites);
// "Total:": the sum of the boxes that hold an amount, to cents.
std::string TotalChiffres(const MoisSaisis& boites, char separateur);

// Captions of the default modes 0..4 and of a destination's modes 0..3.
inline constexpr std::array<std::string_view, 5> LibellesRepartitionDefaut = {
    "A part égale               (Frais/Nb médecins)", "En fonction du type de frais",
    "Proportionnel à l'activité mensuel", "Proportionnel à l'activité trimestrielle",
    "Proportionnel à l'activité annuelle"};
inline constexpr std::array<std::string_view, 4> LibellesRepartitionColonne = {
    "Répartition égale", "Répartition // activité mois", "Répartition // activité trimestre",
    "Répartition // activité année"};
// The default mode with a destination's mode, "En fonction du type de frais".
inline constexpr std::int16_t RepartitionParColonne = 1;

inline constexpr std::string_view MoisChiffres[NombreMois] = {
    "Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Aout", "Septembre", "Octobre", "Novembre", "Décembre"};
inline constexpr std::string_view ChiffreNonValide = "Chiffre d'affaires non valide";

}  // namespace qjk
