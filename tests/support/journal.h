// A cleared journal on the heap (a Compta is several megabytes), as a slot is before a read.
#pragma once

#include <memory>

#include "core/workspace/compta.h"

namespace qjk::test {

inline std::unique_ptr<Compta> JournalVide() {
  auto c = std::make_unique<Compta>();
  InitialiseCompta(*c);
  return c;
}

}  // namespace qjk::test
