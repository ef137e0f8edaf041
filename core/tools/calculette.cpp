// Franc/euro converter texts.
#include "core/tools/calculette.h"

#include "core/compute/arrondi.h"

namespace qjk {

// Commas become points before conversion; TexteNombre then writes the result with the user's
// decimal separator.
std::string EurosDeFrancs(std::string_view francs, const Separateurs& sep) {
  return TexteNombre(ConvertitFrancEuro(SaisieAvecPoint(francs)), sep);
}

std::string FrancsDEuros(std::string_view euros, const Separateurs& sep) {
  return TexteNombre(ConvertitEuroFranc(SaisieAvecPoint(euros)), sep);
}

}  // namespace qjk
