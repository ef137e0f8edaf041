// A whole journal: loading its files into a slot as opening does, and saving every file of it
// (EnregistreCompta) in the fixed order. Files are NomCompta + extension.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/entry/fichier_aides.h"
#include "core/workspace/compta.h"
#include "core/workspace/donnees.h"
#include "core/workspace/fichier_biens.h"
#include "core/workspace/fichier_lignes.h"
#include "core/workspace/structure.h"

namespace qjk {

struct RapportOuverture {
  RapportStructure structure;
  RapportLignes lignes;
  RapportBiens biens;
  RapportDonnees donnees;
  RapportAides aides;
  // Set when the journal cannot be opened (its structure file is missing or unreadable): the
  // message to show; nothing else was read.
  std::optional<std::string> erreur;
  // French warnings naming each file found damaged or cut short (empty when all is well).
  std::vector<std::string> avertissements;
};

// Clears c and fills it from the files of the journal at base, as opening does: structure,
// lines, assets, data, then help texts (the defaults when there is no help-text file). The modified
// flags are cleared afterwards, except StructureModifiee, which says whether the structure
// reader filled in defaults.
RapportOuverture ChargeCompta(Compta& c, const std::filesystem::path& base);

// Writes every file of c under c.NomCompta (structure, lines, assets, data, help texts), each
// clearing its modified flag once written.
// Stops at the first failure and returns its message (files already written stay written).
std::optional<std::string> EnregistreCompta(Compta& c);
// Writes every file of c under base; c, its name and its flags stay as they are.
std::optional<std::string> EnregistreComptaVers(const Compta& c, const std::filesystem::path& base);

}  // namespace qjk
