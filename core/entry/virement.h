// A transfer between two open journals: an expense written in the journal debited, then a
// receipt in the journal credited that starts from it. The messages of the command, the line
// the credit side starts from, and what is said when the credit side is given up after the
// expense went in, so that the user can complete or remove it.
#pragma once

#include <string>
#include <string_view>

#include "core/workspace/ecriture.h"

namespace qjk {

namespace MessagesVirement {
inline constexpr std::string_view DeuxComptas = "Pour faire un virement il faut 2 comptabilités ouvertes au moins.";
inline constexpr std::string_view QuestionDebit = "Compta à débiter?";
inline constexpr std::string_view QuestionCredit = "Compta à créditer";
inline constexpr std::string_view MemeCompte = "Attention: ne pas virer sur le même compte!!";
}  // namespace MessagesVirement

// Day, month, label and amount of the expense written; the amount as stored, so that money
// leaving one journal enters the other, and a refund ("+80", stored -80) comes back negative.
Ecriture LigneVirement(const Ecriture& depense);

// The expense stays in the journal debited, with no receipt anywhere: said plainly, with the
// line's day, label and amount (separateur: the desktop's decimal separator).
std::string MessageVirementIncomplet(std::string_view nomDebit, const Ecriture& depense, char separateur);

}  // namespace qjk
