// The spreadsheet export of a journal: one semicolon-separated line per journal line, months 1
// to 12 in stored order, after a header line. Windows-1252, CR LF, amounts to cents with the
// desktop's decimal separator, so that a spreadsheet of the user's language reads the numbers.
// No text field can hold a ";" (it would shift the columns): it becomes a space.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/workspace/compta.h"

namespace qjk {

// The file's bytes for c; separateur is the decimal separator of the amounts.
std::string ContenuExportTableur(const Compta& c, char separateur);
// Writes the export of c to fichier, in place of any file of that name; the French error
// message when it could not be written (the previous file, if any, is then as it was).
std::optional<std::string> ExporteTableur(const Compta& c, const std::filesystem::path& fichier, char separateur);

}  // namespace qjk
