// Subcommand convertir: franc/euro conversion of a typed amount.
#include <ostream>

#include "cli/commande.h"
#include "core/compute/arrondi.h"

namespace qjk::cli {
namespace {

int Convertir(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2 || (args[0] != "euro" && args[0] != "franc")) return Usage("convertir", err);
  Monnaie m = args[0] == "euro" ? ConvertitEuroFranc(args[1]) : ConvertitFrancEuro(args[1]);
  std::string s = FormatQuatreDecimales(m);
  out << s.substr(0, s.size() - 2) << '\n';
  return 0;
}

const Enregistrement convertir{{"convertir", "euro|franc TEXTE",
                                "Convertit un montant en euros vers les francs (euro) ou en francs vers les euros (franc).",
                                &Convertir}};

}  // namespace
}  // namespace qjk::cli
