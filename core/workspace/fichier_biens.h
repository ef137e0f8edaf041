// The asset file NomCompta + ".qjt" (Windows-1252, CR LF, one value per line): the practice
// company's allowance, the option string, three empty lines, then 371 lines per asset (21
// fields, then 50 table rows of 7 lines). The reader keeps what it could read and says what it
// met, like the other journal readers:
//  - an asset cut short by the end of the file keeps what was read (the file is reported cut);
//  - an asset without a nature is not an asset: it is left out, and the ones after it are kept;
//  - a number that does not fit its field, or a numeric line holding no number, reads as 0;
//  - beyond 100 assets, the rest of the file is kept as read and written back after the register.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/workspace/bien.h"

namespace qjk {

struct RapportBiens {
  bool absent = false;         // no asset file
  bool illisible = false;      // present but unreadable
  bool tronque = false;        // ends inside its header or an asset, or too large
  int biensSansNature = 0;     // records left out for want of a nature
  int biensEnSurplus = 0;      // assets beyond the 100th, kept as read
  int valeursCorrigees = 0;    // numbers out of range or unreadable, read as 0

  bool lu() const { return !absent && !illisible; }
};

// The French warnings for what the reader met in the file named fichier (none when all is well
// or the file is simply absent).
std::vector<std::string> AvertissementsBiens(const RapportBiens& r, const std::string& fichier);

// Reads file content into r, which it replaces entirely.
RapportBiens LitContenuBiens(RegistreBiens& r, std::string_view octets);
// Reads base + ".qjt" into r. When the file is absent or unreadable r is kept, except a blank
// OptionsCompta, which becomes "1111111111".
RapportBiens LireBiens(RegistreBiens& r, const std::filesystem::path& base);

// The file content of r: its assets up to the first free place, then BiensEnSurplus.
std::string ContenuBiens(const RegistreBiens& r);
// Writes base + ".qjt" (previous version kept as ".zjt"). Returns the error message on failure;
// the caller then keeps BiensModifies set.
std::optional<std::string> EcrireBiens(const RegistreBiens& r, const std::filesystem::path& base);

}  // namespace qjk
