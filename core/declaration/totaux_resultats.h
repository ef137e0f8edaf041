// The year figures the results windows read from a journal: per column kind, the deductible
// (professional) part, the whole amount and the non-deductible part of the lines booked to it;
// the receipts; what each associate deposited and their share of each column; the balances at
// the end of December. Every walk takes each month up to its first line with Jour 0, as the
// central computation does, so that a line whose wording is blank still counts.
#pragma once

#include "core/compute/resultats.h"
#include "core/workspace/compta.h"

namespace qjk {

// Which lines a total takes: all of them, or only those paid from the professional account.
enum class Paiement { Tous, ComptePro };
// Whether an expense column (1..49) adds its imported total and its regularisation.
enum class Imports { Sans, Avec };

// Expense column 1..49: the professional parts of its lines; 51, 52 and 57: the base amounts
// of their lines; any other kind 0.
Monnaie TotalDeductible(const Compta& c, int k, Paiement p, Imports i);
// The base amounts of the lines booked to k; an expense column adds its imported total and
// its regularisation.
Monnaie TotalFrais(const Compta& c, int k);
// Expense column 1..49: the private parts of its lines; 52, 53, 57 and 100: the base amounts of
// their lines; any other kind 0.
Monnaie TotalNonDeductible(const Compta& c, int k, Paiement p, Imports i);

// Receipts the practice counts (loans and other receipts as its options say) of month m, or of
// the year when m is 0.
Monnaie TotalRecettes(const Compta& c, int m);
// What associate a deposited: the receipts they deposited, and an equal part of those no
// associate deposited (none when the group has no named associate).
Monnaie TotalDepose(const Compta& c, int a);

// Associate a's share of the professional parts, of the whole amounts, and of the rest, over
// the lines booked to k (the shares of the last computation).
Monnaie TotalDeductibleMedecin(const Compta& c, const ResultatsCalcul& r, int k, int a);
Monnaie TotalPartMedecin(const Compta& c, const ResultatsCalcul& r, int k, int a);
Monnaie TotalNonDeductibleMedecin(const Compta& c, const ResultatsCalcul& r, int k, int a);

// The professional account's balance after December's last line (the balance carried into
// December when it has none), and the same for associate a.
Monnaie SoldeFinDecembre(const Compta& c, const ResultatsCalcul& r);
Monnaie SoldeFinDecembreMedecin(const Compta& c, const ResultatsCalcul& r, int a);

}  // namespace qjk
