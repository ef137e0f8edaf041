// Amounts of bank files: the leading number of a text, as banks and finance programs write it.
// Accepted forms: "-45.50", "-45,50", "1 234,56" (space, no-break or narrow no-break space
// between digit groups), "1.234,56", "1,234.56", "1.234.567". The decimal separator is the last
// point or comma when that sign appears once; a sign that appears several times only groups
// digits. Reading stops at the first character outside these forms, as for any leading number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/workspace/monnaie.h"

namespace qjk {

// The amount at the start of t (UTF-8); nullopt when t does not start with a number.
std::optional<Monnaie> LitMontantBanque(std::string_view t);
// Same, 0 when there is none.
inline Monnaie MontantBanque(std::string_view t) { return LitMontantBanque(t).value_or(Monnaie{}); }

// " 45.5": the S-form the window shows for a debit (leading space, decimal point, no trailing zeros).
std::string FormeS(Monnaie m);

}  // namespace qjk
