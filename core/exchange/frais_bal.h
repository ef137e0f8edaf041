// Reading the expense-totals exchange file "Bal.bal" of the journals folder (written by the
// annual results windows) and taking its totals as a journal's imported expense totals. The
// whole file is read before anything changes: a damaged file changes nothing.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/workspace/compta.h"

namespace qjk {

struct FraisALImport {
  std::string nom;    // NomCompta of the journal that wrote them
  std::string genre;  // "FRAIS ", or "FRAIS de " and an associate's name
  std::array<TotalColonne, 50> frais{};  // expense columns 1..49: code, label, amount
};

// nullopt when the content is damaged: a line missing, or a code or an amount that is not a
// number.
std::optional<FraisALImport> LitBal(std::string_view octets);
// dossier/Bal.bal.
std::optional<FraisALImport> LitFichierBal(const std::filesystem::path& dossier);

// "Voulez vous importer les <genre> venant de <nom>".
std::string QuestionImportFrais(const FraisALImport& f);
// Makes the totals c's imported expense totals 1..49, and marks them to be saved.
void ImporteFrais(Compta& c, const FraisALImport& f);

}  // namespace qjk
