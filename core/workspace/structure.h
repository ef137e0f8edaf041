// The structure file NomCompta + ".qjs": column labels, the five layouts, the 2035
// correspondence, associates, their turnover and the journal's settings. The reader fills in
// the documented defaults (setting StructureModifiee), drops values out of their range, and
// rebuilds the lists derived from the labels.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/workspace/compta.h"

namespace qjk {

struct RapportStructure {
  bool absent = false;     // no structure file: the journal cannot be opened
  bool illisible = false;  // present but unreadable: same
  bool tronque = false;    // ends before its settings, or too large
  int valeursCorrigees = 0;  // column kinds, months, layouts... out of range, read as a default

  bool lu() const { return !absent && !illisible; }
};

// Reads file content into c. Sets StructureModifiee when it fills in a default.
RapportStructure LitContenuStructure(Compta& c, std::string_view octets);
// Reads base + ".qjs" into c.
RapportStructure ChargeStructure(Compta& c, const std::filesystem::path& base);

// The file content of c's structure.
std::string ContenuStructure(const Compta& c);
// Writes base + ".qjs" (previous version kept as ".zjs"); the error message on failure.
std::optional<std::string> EcritStructure(const Compta& c, const std::filesystem::path& base);

// Replaces c's labels, layouts 0..3 and 2035 correspondence by those of the content or file;
// associates, turnover, settings and layout 4 stay. Nothing changes when the file is absent
// or unreadable.
RapportStructure RecupereContenuStructure(Compta& c, std::string_view octets);
RapportStructure RecupereStructure(Compta& c, const std::filesystem::path& base);

// ListeOrigines, ListeDestinations and ListeRecettes from the labels.
void ConstruitListes(Compta& c);

// The message of a journal whose structure file is missing (base without extension).
std::string MessagePasDeStructure(const std::filesystem::path& base);

}  // namespace qjk
