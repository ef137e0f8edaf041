// Dates typed in the asset window: day/month/year with "/", "-", "." or spaces between the parts
// ("20/04/2007", "20-4-07", "1.3.2002"), or year-month-day ("2007-04-20"). One or two digits of
// year are 1930..2029, as the desktop reads them. Anything else, or a day that does not exist,
// is no date.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace qjk {

std::optional<std::chrono::year_month_day> LitDateSaisie(std::string_view texte);

}  // namespace qjk
