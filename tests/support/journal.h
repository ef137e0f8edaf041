// Journals for the tests: a cleared journal on the heap (a Compta is several megabytes), as a
// slot is before a read, and a journal with the results of its computation.
#pragma once

#include <memory>

#include "core/compute/calcul_compta.h"
#include "core/workspace/compta.h"

namespace qjk::test {

inline std::unique_ptr<Compta> JournalVide() {
  auto c = std::make_unique<Compta>();
  InitialiseCompta(*c);
  return c;
}

// A journal and its results, as a slot holds them, under one name.
struct Journal : Compta {
  ResultatsCalcul Resultats;
};

inline std::unique_ptr<Journal> JournalCalcule() {
  auto j = std::make_unique<Journal>();
  InitialiseCompta(*j);
  return j;
}

inline void CalculeCompta(Journal& j) { qjk::CalculeCompta(j, j.Resultats); }
inline void CalculeComptaForce(Journal& j) { qjk::CalculeComptaForce(j, j.Resultats); }

}  // namespace qjk::test
