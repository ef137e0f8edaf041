// The help lines of the column kinds (AidesColonnes), one set for every open journal.
#pragma once

#include <array>
#include <string>

#include "core/workspace/limites.h"
#include "core/workspace/types_colonnes.h"

namespace qjk {

struct Compta;

// Help line of each column kind, empty where a kind has none.
using AidesColonnes = std::array<std::string, NombreTypesColonnes>;

// The help lines; the receipt columns name the receipt labels of active (the active
// journal), and end right after "par " when no journal is open (nullptr).
AidesColonnes ConstruitAides(const Compta* active);

}  // namespace qjk
