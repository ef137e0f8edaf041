// A full journal for benchmarks: 12 months of 250 lines, receipts and expenses mixed.
#pragma once

#include "core/workspace/compta.h"

namespace qjk::bench {

void RemplitJournal(Compta& c, int lignesParMois = LignesParMois);

}  // namespace qjk::bench
