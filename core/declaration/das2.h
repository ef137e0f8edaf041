// The DAS2 aid: the lines that may have to be declared on the yearly return of fees paid to
// others (fees passed on to locums, fees paid, contributions paid), one line each with its
// date, its wording and its base amount. It only lists; the user adds up per beneficiary.
#pragma once

#include <string>
#include <string_view>

#include "core/workspace/compta.h"

namespace qjk {

inline constexpr std::string_view LegendeDAS2 =
    "Liste non exhaustive des sommes rétrocédées\n"
    " et des honoraires et cotisations payés par vous et suceptible\n"
    " d'être déclarés dans l'imprimé DAS2.\n"
    "  Depuis le 1/1/2007, déclarer si montant annuel pas bénéficiaire >600€.";

// The list, lines ended by CR LF; amounts written "#####0.00" with the decimal separator given.
std::string AideDAS2(const Compta& c, char separateur);

}  // namespace qjk
