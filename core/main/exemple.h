// The example journal a newcomer finds on first start: a single doctor's professional journal
// of the given year with four months of ordinary lines (fees by cheque, card and cash, rent,
// insurance, car, telephone, social charges, a mixed-use expense, ticked lines).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/workspace/compta.h"

namespace qjk {

// "Exemple" + year.
std::string NomExemple(int annee);

// Creates the example journal in dossier (replacing nothing: an existing journal of that name
// is left alone and reported). Returns the error message, if any.
std::optional<std::string> CreeExemple(Compta& c, const std::filesystem::path& dossier, int annee);

// Adds the example's lines to c (a professional journal from the shipped template).
void RemplitLignesExemple(Compta& c);

}  // namespace qjk
