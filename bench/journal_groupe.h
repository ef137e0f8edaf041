// A full group journal for benchmarks: ten associates with their turnovers, 12 months of 250
// lines, expenses spread over every sharing mode and receipts deposited by each associate.
#pragma once

#include "core/workspace/compta.h"

namespace qjk::bench {

void RemplitJournalGroupe(Compta& c);

}  // namespace qjk::bench
