// A whole journal: loading its files into a slot as opening does, and saving every file of it
// (EnregistreCompta) in the fixed order. Files are NomCompta + extension.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/workspace/compta.h"
#include "core/workspace/fichier_lignes.h"

namespace qjk {

struct RapportOuverture {
  RapportLignes lignes;
  // French warnings naming each file found damaged or cut short (empty when all is well).
  std::vector<std::string> avertissements;
};

// Clears c and fills it from the files of the journal at base, as opening does; the modified
// flags are cleared afterwards.
RapportOuverture ChargeCompta(Compta& c, const std::filesystem::path& base);

// Writes every file of c under c.NomCompta, each clearing its modified flag once written.
// Stops at the first failure and returns its message (files already written stay written).
std::optional<std::string> EnregistreCompta(Compta& c);

}  // namespace qjk
