// Cash not deposited: the cash the patients paid in a month that the practitioner kept instead
// of depositing it still counts as a receipt. The difference between the cash received (typed)
// and the cash deposited (the month's lines of the cash receipt column) becomes two lines on
// the last day of the month: a cash deposit and the same amount taken to the practitioner's
// own account. Both go in or neither does.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/compute/resultats.h"
#include "core/workspace/compta.h"

namespace qjk {

// The window's caption and explanation.
std::string TitreEspecesND(int mois, std::string_view nomCompta);
std::string ExplicationEspecesND();

// The cash deposited in month m: the base amounts of its lines in the cash receipt column,
// counted from the lines themselves, so that it is right even while computation is off.
Monnaie EspecesDeposees(const Compta& c, int m);

// 28 for February, 30 for April, June, September and November, 31 otherwise.
int DernierJourDuMois(int m);

// What the calculate button does: the two lines, a refusal to show, or nothing at all (nothing
// deposited, or nothing left over).
struct CalculEspecesND {
  std::vector<Ecriture> lignes;
  std::optional<std::string> message;
};
CalculEspecesND CalculeEspecesND(int m, Monnaie deposees, std::string_view totalTape);

// Inserts the lines into their month, then recomputes; a month without room for all of them
// refuses them all and nothing changes.
std::optional<std::string> AjouteLignesEspecesND(Compta& c, ResultatsCalcul& r, const std::vector<Ecriture>& lignes);

namespace MessagesEspecesND {
inline constexpr std::string_view PlusDepose = "Attention vous avez plus déposé que de recettes.";
}  // namespace MessagesEspecesND

}  // namespace qjk
