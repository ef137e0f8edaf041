// Cents and francs.
#include "core/compute/arrondi.h"

#include <algorithm>
#include <cstdint>

#include "core/workspace/nombres.h"

namespace qjk {
namespace {

Monnaie Convertit(std::string_view t, double facteur, bool multiplier) {
  double a = LitMontant(t).versDouble();
  auto f = Monnaie::depuisDouble(multiplier ? a * facteur : a / facteur);
  return f ? ArrondiCentimes(*f) : Monnaie{};
}

}  // namespace

Monnaie ArrondiCentimes(Monnaie v) {
  constexpr std::int64_t ParCentime = Monnaie::Echelle / 100;
  std::int64_t centimes = DiviseArrondiPair(v.dixMilliemes(), ParCentime);
  // Keeps the saturation promise of Monnaie at the very ends of the range.
  centimes = std::clamp(centimes, INT64_MIN / ParCentime, INT64_MAX / ParCentime);
  return Monnaie::depuisDixMilliemes(centimes * ParCentime);
}

Monnaie ConvertitEuroFranc(std::string_view t) { return Convertit(t, TauxFranc, true); }
Monnaie ConvertitFrancEuro(std::string_view t) { return Convertit(t, TauxFranc, false); }

}  // namespace qjk
