// The balance hand-over file "Bals.bal" of the journals folder: a journal's balances after
// December's last line (each associate's, then the professional account's), for another
// journal to take as its balances at 1 January. Windows-1252, CR LF, one value per line: the
// journal's name, the ten associates' balances, the account's balance, in the number form of
// the journal files. Writing replaces the previous file, whichever journal wrote it.
// The reader takes the whole file before anything changes: a damaged file changes nothing.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/compute/resultats.h"
#include "core/workspace/compta.h"

namespace qjk {

struct SoldesFinAnnee {
  std::string nom;  // NomCompta of the journal that wrote them
  std::array<Monnaie, NombreMedecins> medecins{};  // associates 1..10
  Monnaie compte;
};

// The balances after December's last line of a computed journal (those carried into December
// when it has no line).
SoldesFinAnnee SoldesAu31Decembre(const Compta& c, const ResultatsCalcul& r);

std::string ContenuBals(const SoldesFinAnnee& s);
// nullopt when the content is damaged: a line missing, or a balance that is not a number.
std::optional<SoldesFinAnnee> LitBals(std::string_view octets);

// dossier/Bals.bal, written and read.
std::optional<std::string> ExporteSoldes(const std::filesystem::path& dossier, const SoldesFinAnnee& s);
std::optional<SoldesFinAnnee> LitFichierBals(const std::filesystem::path& dossier);

// Makes the balances c's balances at 1 January, and marks them to be saved.
void ImporteSoldes(Compta& c, const SoldesFinAnnee& s);

// "Exportation des soldes au 31/1 de ... effectuée." and the rest of the message.
std::string MessageExportSoldes(std::string_view nomCompta);

}  // namespace qjk
