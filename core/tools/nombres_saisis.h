// Numbers typed in the calculators and the text forms they are written in. A typed number is
// its leading number with "," read as "." ("4,5" is 4.5); the separators of the written forms
// are the user's in the windows and a point (a comma between thousands) on the command line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/workspace/monnaie.h"

namespace qjk {

struct Separateurs {
  std::string decimal = ".";
  std::string milliers = ",";
};

// t with every "," replaced by ".".
std::string SaisieAvecPoint(std::string_view t);
// The leading number of a typed text, to four decimals; 0 when there is none.
Monnaie LitNombreSaisi(std::string_view t);
// The integer part (towards zero) of a typed number.
std::int64_t LitEntierSaisi(std::string_view t);

// Default text of a value: "1234.5", "0", "-12.25" with the decimal separator of s.
std::string TexteNombre(Monnaie v, const Separateurs& s);
// "###,###,##0.00": to cents (half away from zero), thousands grouped: "1,234,567.89", "0.50".
std::string FormatCentimesGroupes(double v, const Separateurs& s);
// "###########.00": to cents (half away from zero), no grouping and no zero before the separator:
// "1234.50", ".50", "-.25".
std::string FormatCentimesSansZero(Monnaie v, const Separateurs& s);

}  // namespace qjk
