// Subcommands of qjk-cli. Each file defines one and registers it with a static Enregistrement:
//   static const qjk::cli::Enregistrement e{{"lignes", "JOURNAL", "description", &Lignes}};
// A subcommand prints its result on out and returns 0; on error it writes a French message on
// err and returns a non-zero status.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/workspace/compta.h"
#include "core/workspace/monnaie.h"

namespace qjk::cli {

using Arguments = std::vector<std::string>;
using Json = nlohmann::ordered_json;

struct Commande {
  std::string nom;
  std::string usage;        // the arguments, e.g. "JOURNAL --vers AUTRE"
  std::string description;
  int (*executer)(const Arguments& args, std::ostream& out, std::ostream& err);
};

struct Enregistrement {
  explicit Enregistrement(Commande c);
};
const std::vector<Commande>& Commandes();

// Statuses: 1 for a failure of the work, 2 for bad arguments.
inline constexpr int EchecTravail = 1;
inline constexpr int MauvaisArguments = 2;
// Writes "qjk-cli <nom> : usage : qjk-cli <nom> <usage>" and returns MauvaisArguments.
int Usage(std::string_view nom, std::ostream& err);

// The value of option "--nom VALEUR" in args (removed from args), or nullopt.
std::optional<std::string> ExtraitOption(Arguments& args, std::string_view nom);

// Amounts in JSON: "1150.0000".
inline std::string JsonMontant(Monnaie m) { return FormatQuatreDecimales(m); }

// A Compta on the heap (several megabytes).
std::unique_ptr<Compta> NouvelleCompta();
// Loads the journal at base as opening does into c; false (message on err) when it cannot.
bool OuvreJournal(Compta& c, const std::string& base, std::string_view commande, std::ostream& err);

// Prints j indented by two spaces, then a line feed.
void Imprime(std::ostream& out, const Json& j);

}  // namespace qjk::cli
