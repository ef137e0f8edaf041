// The validity check of a journal (a report of the lines that look incomplete or
// inconsistent) and the error finder of bank reconciliation (the lines of a month whose amount
// equals the difference between the bank's balance and the journal's). Both only read.
#pragma once

#include <optional>
#include <string>

#include "core/compute/resultats.h"
#include "core/workspace/compta.h"
#include "core/workspace/imprimante.h"

namespace qjk {

// The validity report of c, lines ended by CR LF. The totals are not needed: the caller
// recomputes them beforehand as the check always did.
std::string RapportValidite(const Compta& c);

// The journal's balance at the end of month m after its last line (following the ticked-lines
// setting of the computation), or nullopt when the month has no line.
std::optional<Monnaie> SoldeFinDeMois(const Compta& c, const ResultatsCalcul& r, int m);
// "Pas d'écriture pour ce mois, donc pas d'erreur."
extern const char* const PasDEcritureCeMois;

// The error finder's result for month m, the journal's balance soldeQJK and the bank's balance:
// "Erreur possible:" and the lines that could explain the difference, or
// "Impossible de trouver l'erreur!!".
std::string ChercheErreur(const Compta& c, int m, Monnaie soldeQJK, Monnaie soldeBanque);
// The bank balance as typed: commas become points (the box shows it so) and the leading number
// is read (digit groups of three may be spaced), 0 when there is none.
Monnaie LitSoldeBanque(std::string& texte);

// Prints a checking report as it stands, in Courier New bold 12 (portrait first when asked).
std::string ImprimeRapport(Imprimante& p, std::string_view texte, bool portrait);

}  // namespace qjk
