// QIF statements. Lines are taken by their first letter:
//   ^       ends a transaction (one with a date takes the next place);
//   D       the date: three numbers, day and month in the file's order, the year as written
//           ("07" is 7, "2007" is 2007); one that does not convert fails the whole file;
//   P, M    the label (the later of the two wins);
//   T       the amount: above 0 a credit keeping the text as written, else a debit holding the
//           S-form of its absolute value;
//   others  ignored (cheque number N, categories, splits, account lists).
// The date order is decided once for the whole file (ChercheFormat), never line by line.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "core/bank/ligne_banque.h"

namespace qjk {

enum class OrdreDates { JourDAbord, MoisDAbord };

// The question asked when the dates leave the order open (Yes: day first), and its title.
inline constexpr std::string_view QuestionDateFrancaise =
    "Le fichier est-il bien au format date française?\n(Format américain sinon)";
inline constexpr std::string_view TitreQuestionDateFrancaise = "Attention";
// The caller's answer to that question (a dialog in the window, an option on the command line).
using ReponseOrdreDates = std::function<OrdreDates()>;

// The order the dates of a QIF text show: month first as soon as a date's second number is
// above 12, else day first as soon as a first number is; nullopt when there are dates and every
// one is ambiguous (the caller asks). A text without dates reads the same either way: day first.
std::optional<OrdreDates> ChercheFormat(std::string_view texte);

// texte is the file already turned into UTF-8 (TexteBanqueEnUtf8).
ReleveBanque LitQif(std::string_view texte, OrdreDates ordre);

}  // namespace qjk
