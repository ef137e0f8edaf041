// The growth calculator: what an amount becomes over fifty years at a yearly rate, compounded
// in money arithmetic (four decimals), and its printout. A year whose amount would not fit in
// money ends the table with a line saying so.
#pragma once

#include <string>
#include <string_view>

#include "core/tools/nombres_saisis.h"
#include "core/workspace/imprimante.h"

namespace qjk {

inline constexpr int AnneesEvolution = 50;

// The table for the typed amount (Text1) and rate in % (Text2), lines ended by CR LF.
std::string TableauEvolution(std::string_view somme, std::string_view taux, const Separateurs& sep);

// The printout, one document: title, then the table text as it stands. Returns the printer's
// error, empty when printed.
std::string ImprimeEvolution(Imprimante& p, std::string_view tableau);

}  // namespace qjk
