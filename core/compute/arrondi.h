// Rounding to cents and the franc/euro conversions (6.55957 francs for one euro).
#pragma once

#include <string_view>

#include "core/workspace/monnaie.h"

namespace qjk {

inline constexpr double TauxFranc = 6.55957;

// v rounded to cents, a half going to the even neighbour.
Monnaie ArrondiCentimes(Monnaie v);
// The franc value, to cents, of the euro amount at the start of t (0 when there is none or on
// overflow).
Monnaie ConvertitEuroFranc(std::string_view t);
// The euro value, to cents, of the franc amount at the start of t.
Monnaie ConvertitFrancEuro(std::string_view t);

}  // namespace qjk
