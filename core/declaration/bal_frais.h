// The exchange file "Bal.bal" of the journals folder: the year's expense totals of one journal
// (or of one associate of a group journal), written by the annual results windows for another
// journal to import. Windows-1252, CR LF, one value per line: the journal's name, the kind of
// totals, then for each expense column 1..49 its number, its label (commas written as "£") and
// its total in whole euros. Writing replaces the previous file, whichever journal wrote it.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/workspace/monnaie.h"

namespace qjk {

inline constexpr std::string_view NomFichierBal = "Bal.bal";

// What "Bal.bal" carries besides the journal's name.
struct TotauxFraisExportes {
  std::string genre;                     // "FRAIS ", or "FRAIS de " and the associate's name
  std::array<std::string, 50> libelles;  // expense columns 1..49
  std::array<Monnaie, 50> totaux{};      // whole euros, columns 1..49
};

// The file's bytes.
std::string ContenuBal(std::string_view nomCompta, const TotauxFraisExportes& t);
// Writes dossier/Bal.bal, in place of any previous one; the error message when it could not be
// written.
std::optional<std::string> ExporteBalFrais(const std::filesystem::path& dossier, std::string_view nomCompta,
                                           const TotauxFraisExportes& t);

}  // namespace qjk
