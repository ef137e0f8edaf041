// The franc/euro converter: the text one box shows for what is typed in the other, to cents in
// the default text form ("65.6", "15.24"; 0 when the typed text holds no number).
#pragma once

#include <string>
#include <string_view>

#include "core/tools/nombres_saisis.h"

namespace qjk {

std::string EurosDeFrancs(std::string_view francs, const Separateurs& sep);
std::string FrancsDEuros(std::string_view euros, const Separateurs& sep);

}  // namespace qjk
