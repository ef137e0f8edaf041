// Numbers typed in the entry and group dialogs: amounts, percentages, turnovers and balances
// read as a French user types them ("1 234,50" with a space or a no-break space between digit
// groups, "12,5", "12.5", a sign), VAT rates ("19.6%", "5,5", "20"), and the text a box shows
// for an amount. A text that does not start with a number, or whose value is out of range, has
// no value: the dialog refuses it with the field's own message instead of storing 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/workspace/monnaie.h"

namespace qjk {

// Typed amounts stay below a billion in absolute value, so that sums of a full journal and the
// VAT and sharing computations stay exact.
inline constexpr Monnaie MontantSaisiMax = Monnaie::depuisEntier(1'000'000'000);

// True when t holds nothing but spaces.
bool SaisieVide(std::string_view t);

// The amount at the start of t; nullopt when there is none or |value| >= MontantSaisiMax.
std::optional<Monnaie> LitMontantSaisi(std::string_view t);

// A VAT rate in hundredths of a percent, rounded to the nearest: "19.6%" and "19,6" give 1960,
// "20" gives 2000. A trailing "%" is dropped when there is one. nullopt outside 0..100 %.
std::optional<std::int16_t> LitTauxTVA(std::string_view t);

// A whole number typed in a box (day, month, voucher number); nullopt when t holds no number,
// a number with decimals, or one outside [min, max].
std::optional<std::int64_t> LitEntierBorne(std::string_view t, std::int64_t min, std::int64_t max);

// What a box shows for an amount: the shortest form with the desktop's decimal separator
// ("1234,5", "100", "-30").
std::string TexteMontantSaisi(Monnaie v, char separateur);

}  // namespace qjk
