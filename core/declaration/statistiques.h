// The year's statistics: the professional account's balances, the receipts, the deductible and
// non-deductible expenses and their share of the receipts; for a group journal the practice's
// situation and each associate's statement. Amounts are in S-form; those called whole are
// rounded down to the euro first. A share of the receipts is left out when there are none.
#pragma once

#include <string>

#include "core/compute/resultats.h"
#include "core/workspace/compta.h"

namespace qjk {

// The statement of a journal of one practitioner.
std::string StatistiquesCompta(const Compta& c, const ResultatsCalcul& r);
// The practice's situation of a group journal ("Tous").
std::string SituationCabinet(const Compta& c, const ResultatsCalcul& r);
// Associate a's statement (1..10).
std::string StatistiquesMedecin(const Compta& c, const ResultatsCalcul& r, int a);
// What the window shows for list entry a: the practice (0) or an associate of a group journal,
// the single statement otherwise.
std::string EtatStatistiques(const Compta& c, const ResultatsCalcul& r, int a = 0);

// "Statistiques de " and the journal's name.
std::string TitreStatistiques(const Compta& c);
// "Calcul HT" or "Calcul TTC".
std::string_view LegendeCalculStatistiques(const Compta& c);

}  // namespace qjk
