// The recap window's two reports: the fees of the year per receipt column and per month, with the
// year's totals, the regularisations and their sum; or the miscellaneous gains by month and
// means of payment. Numbers are written "00000.00" (five integer digits at least) or
// "000000.00" with the decimal separator given (the user's on screen, a point on the command
// line); columns are separated by tabs.
#pragma once

#include <string>
#include <string_view>

#include "core/compute/resultats.h"
#include "core/workspace/compta.h"

namespace qjk {

enum class ModeRecap { Honoraires, GainsDivers };
// The window opened with "Honoraires" shows the fees, with any other answer the gains.
inline ModeRecap ModeRecapDe(std::string_view reponse) {
  return reponse == "Honoraires" ? ModeRecap::Honoraires : ModeRecap::GainsDivers;
}

struct Recapitulatif {
  std::string titre;  // the window's caption
  std::string texte;  // lines ended by CR LF
};

Recapitulatif RecapHonoraires(const Compta& c, const ResultatsCalcul& r, char separateur);
// The gains window's listing, captioned with the name that window shows (ConstruitRecap: the
// journal's short name).
Recapitulatif RecapGainsDivers(const Compta& c, std::string_view nomJournal, char separateur);
Recapitulatif ConstruitRecap(const Compta& c, const ResultatsCalcul& r, ModeRecap mode, char separateur);

}  // namespace qjk
