// Numbers in journal files and typed texts: reading the leading number of a text (point as
// decimal separator, spaces around it skipped) and writing the number forms of the files.
// Reading never fails: a text that does not start with a number, or whose number does not
// fit, reads as 0 (the files are untrusted).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/workspace/monnaie.h"

namespace qjk {

// The number at the start of t, rounded to four decimals (ties to even); nullopt when t does
// not start with a number or the number is out of range.
std::optional<Monnaie> LitNombreDebut(std::string_view t);
// Same, 0 when there is no number.
Monnaie LitMontant(std::string_view t);
// The leading number rounded to a whole number (ties to even), 0 when there is none,
// brought into [min, max].
std::int64_t LitEntier(std::string_view t, std::int64_t min, std::int64_t max);
std::int16_t LitEntier16(std::string_view t);
std::int32_t LitEntier32(std::string_view t);

// A number typed by the user, read as a French user writes it: a comma or a point as decimal
// separator, digit groups of three separated by a space, a no-break or a narrow no-break space
// ("1 234,50"), spaces around it. nullopt when the text holds no number at its start or the
// number does not fit; what follows the number is ignored, as for a leading number.
std::optional<Monnaie> LitNombreTape(std::string_view t);

// " 12 " for 12, "-1 " for -1: the integer form of the files.
std::string FormatEntierFichier(std::int64_t v);
// " 1234.5", " 0", "-12.25": the decimal form of the files.
std::string FormatDecimalFichier(Monnaie m);
// The integer form with a point when the value is not whole: " 100 ", " 33.33 ".
std::string FormatPourcentFichier(Monnaie m);

}  // namespace qjk
