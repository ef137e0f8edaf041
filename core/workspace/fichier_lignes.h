// The lines file NomCompta + ".qjk": opening balances, then every line of months 1..12 as 29
// text lines (Windows-1252, CR LF). The reader keeps what it could read and says what it met,
// so that opening can warn before anything is saved over the last good copy:
//  - a record whose Mois is not 1..12 or whose Jour is not 1..31 is dropped (it would end its
//    month early and the next save would lose the rest of the month);
//  - a column kind, associate or sharing mode out of its range reads as 0;
//  - a record cut short by the end of the file is dropped.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/workspace/compta.h"

namespace qjk {

struct RapportLignes {
  bool absent = false;              // no lines file
  bool illisible = false;           // present but unreadable
  bool tronque = false;             // last record cut short, or file too large
  int enregistrementsIgnores = 0;   // month or day out of range
  int lignesRefusees = 0;           // month already holding 250 lines
  int valeursCorrigees = 0;         // out-of-range values read as 0

  bool complet() const {
    return !absent && !illisible && !tronque && enregistrementsIgnores == 0 && lignesRefusees == 0 &&
           valeursCorrigees == 0;
  }
};

// The French warnings for what the reader met in the file named fichier (none when complete).
std::vector<std::string> AvertissementsLignes(const RapportLignes& r, const std::string& fichier);

// Reads file content into c (cleared and with its structure read before). Sets LignesModifiees.
RapportLignes LitContenuLignes(Compta& c, std::string_view octets);
// Reads base + ".qjk" into c.
RapportLignes ChargeLignes(Compta& c, const std::filesystem::path& base);

// The file content of c's lines.
std::string ContenuLignes(const Compta& c);
// Writes base + ".qjk" (previous version kept as ".zjk"); the error message on failure.
std::optional<std::string> EcritLignes(const Compta& c, const std::filesystem::path& base);

}  // namespace qjk
