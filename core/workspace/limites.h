// The fixed limits of a journal; every array of the model is sized by them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace qjk {

inline constexpr int NombreSlots = 4;
inline constexpr int NombreMois = 12;
inline constexpr int LignesParMois = 250;     // positions 0..249; 250 stays empty
inline constexpr int NombreMedecins = 10;
inline constexpr int NombreTypesColonnes = 201;  // kinds 0..200
inline constexpr int NombrePositions = 101;      // grid positions 0..100 (0..99 used)
inline constexpr int NombrePresentations = 5;

// Month names as the windows show them, index 1..12 (0 unused).
inline constexpr std::array<std::string_view, 13> NomsMois = {
    "",     "JANVIER", "FEVRIER", "MARS",      "AVRIL",   "MAI",      "JUIN",
    "JUILLET", "AOUT", "SEPTEMBRE", "OCTOBRE", "NOVEMBRE", "DECEMBRE"};

}  // namespace qjk
