// Reading a bank statement file: the reader is chosen by the end of the file name, the bytes
// are turned into UTF-8, then read. Also the plain description the command line prints.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/bank/lecteur_qif.h"
#include "core/bank/ligne_banque.h"

namespace qjk {

// Bank files are small (a year of a busy account is well under a megabyte).
inline constexpr std::size_t TailleMaxFichierBanque = 16u << 20;

// The last three characters of the name, in any letter case: "dat", "ofc", "ofx" and "qfx" are
// read by the tag reader, "qif" by the QIF reader, "csv" by the CSV reader; anything else
// (".ocx", ".tsv" that the open dialog also offers) is not read.
FormatBanque FormatDuFichier(std::string_view nom);

// Reads the bytes of a file called nom. reponse is asked only for a QIF file whose dates leave
// their order open; without it the order is day first.
ReleveBanque LitContenuBanque(std::string_view nom, std::string_view octets, const ReponseOrdreDates& reponse);
// Same from the file on disk. A file that cannot be read, or is larger than
// TailleMaxFichierBanque, fails with MessageErreurFormat.
ReleveBanque LitReleveBanque(const std::filesystem::path& chemin, const ReponseOrdreDates& reponse);

// What `qjk-cli banque` prints: the header boxes and, per line, its date, label, the amount as
// the window shows it ("1250,00" for a credit, "- 45.5" for a debit) and whether it is a credit.
struct LigneDecrite {
  std::int16_t jour = 0, mois = 0, annee = 0;
  std::string libelle;
  std::string montant;
  bool credit = false;
  bool operator==(const LigneDecrite&) const = default;
};
struct DescriptionReleve {
  EnteteBanque entete;
  std::vector<LigneDecrite> lignes;
};
DescriptionReleve DecritReleve(const ReleveBanque& r);

}  // namespace qjk
