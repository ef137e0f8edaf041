// The central computation: every total, balance and share of a journal, recomputed from its
// lines after each change; the month's VAT; the year total of one destination; the
// computation modes of the main window's "Calcul" menu.
#pragma once

#include "core/compute/resultats.h"
#include "core/workspace/compta.h"

namespace qjk {

// Recomputes r from c's lines. Does nothing but clear ChiffreAffairesManquant when c's
// CalculAuto is off: the previous results then stay as they were.
void CalculeCompta(const Compta& c, ResultatsCalcul& r);
// The computation whatever CalculAuto says (results windows, qjk-cli).
void CalculeComptaForce(const Compta& c, ResultatsCalcul& r);
// Clears every computed value, for a slot being cleared: with CalculAuto off, a journal opened
// in a reused slot would otherwise keep the previous journal's results.
void EffaceResultats(ResultatsCalcul& r);

// Adds the VAT collected (receipts) and paid (other lines) of month m to the two accumulators,
// which are not cleared first.
void TVAMois(const Compta& c, int m, Monnaie& collectee, Monnaie& deductible);

// Year total of the base amounts of the lines booked to kind k; with avecAjustements, the
// imported total and the regularisation of an expense column (k < 50) are added.
Monnaie TotalDestination(const Compta& c, int k, bool avecAjustements);

// "Calculs automatiques" (recomputes) and "Pas de calculs automatiques" (leaves the results).
void ChoisitCalculAuto(Compta& c, ResultatsCalcul& r, bool actif);
// "&Calcul sur Coché" (surCoche) and "Calcul &Toutes opérations"; both recompute.
void ChoisitCalculCoche(Compta& c, ResultatsCalcul& r, bool surCoche);

}  // namespace qjk
