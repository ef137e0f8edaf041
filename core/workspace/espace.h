// Espace: the four journal slots and the active one. Large (several megabytes): allocate it
// once, on the heap.
#pragma once

#include <array>
#include <cstdint>

#include "core/workspace/compta.h"
#include "core/workspace/limites.h"

namespace qjk {

struct Espace {
  std::array<Compta, NombreSlots> Comptas;
  std::int16_t NoCompta = 0;

  Compta& active() { return Comptas[NoCompta]; }
  // Lowest free slot, or -1 when the four are in use.
  int slotLibre() const {
    for (int s = 0; s < NombreSlots; ++s)
      if (Comptas[s].ComptaOuverte == 0) return s;
    return -1;
  }
};

}  // namespace qjk
