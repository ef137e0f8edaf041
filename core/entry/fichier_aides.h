// The help-text file NomCompta + ".qja": four header lines, the receipt and expense help texts
// (text, position), two reserved tables and the miscellaneous gains (five values each). The
// reader keeps what it could read and says what it met; a record cut short is dropped.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qjk {

struct Compta;

struct RapportAides {
  bool absent = false;     // no help-text file
  bool illisible = false;  // present but unreadable
  bool tronque = false;    // ends before its last gain, or too large
  bool lu() const { return !absent && !illisible; }
};

// Reads file content into c's help texts, reserved tables and gains (cleared before).
RapportAides LitContenuAides(Compta& c, std::string_view octets);
// Reads base + ".qja" into c; when it cannot be read, c gets the default help texts.
RapportAides ChargeAides(Compta& c, const std::filesystem::path& base);
// The French warnings for what the reader met in the file named fichier (none when all is well
// or the file is simply absent).
std::vector<std::string> AvertissementsAides(const RapportAides& r, const std::string& fichier);

// The file content of c's help texts, reserved tables and gains.
std::string ContenuAides(const Compta& c);
// Writes base + ".qja" (previous version kept as ".zja"); the error message on failure.
std::optional<std::string> EcritAides(const Compta& c, const std::filesystem::path& base);

// Replaces c's two help lists by those of the content or of base + ".qja" and sets
// AidesModifiees. Nothing changes when the file is absent, unreadable or ends inside the lists.
RapportAides RecupereContenuAides(Compta& c, std::string_view octets);
RapportAides RecupereAides(Compta& c, const std::filesystem::path& base);

}  // namespace qjk
