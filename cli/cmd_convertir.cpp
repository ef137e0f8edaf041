// Subcommand convertir: franc/euro conversion of a typed amount.
#include <ostream>
#include <string>

#include "cli/commande.h"
#include "core/compute/arrondi.h"

namespace qjk::cli {
namespace {

struct ArgumentsConvertir {
  std::string sens;
  std::string montant;
};

void DeclareConvertir(CLI::App& s, ArgumentsConvertir& o) {
  s.add_option("euro|franc", o.sens, "euro : des euros vers les francs ; franc : des francs vers les euros")
      ->required()
      ->check(Parmi({"euro", "franc"}, "sens invalide"));
  s.add_option("TEXTE", o.montant, "le montant, lu comme dans une case (point décimal)")->required();
}

int Convertir(const ArgumentsConvertir& o, const Contexte& ctx) {
  // "euro" selects ConvertitEuroFranc. Any other value is "franc", because the option's check
  // admits only those two words.
  const Monnaie m = o.sens == "euro" ? ConvertitEuroFranc(o.montant) : ConvertitFrancEuro(o.montant);
  const std::string s = FormatQuatreDecimales(m);
  // Dropping the last two characters of the four-decimal text leaves two decimals, with no
  // rounding. For example, a formatted "12.3456" prints as "12.34".
  ctx.out << s.substr(0, s.size() - 2) << '\n';
  return 0;
}

const Enregistrement convertir{
    Simple("convertir", "Convertit un montant en euros vers les francs (euro) ou en francs vers les euros (franc).",
           &DeclareConvertir, &Convertir)};

}  // namespace
}  // namespace qjk::cli
