// Any bytes as a structure file: no crash, no out-of-bounds access, every column kind read is
// a valid index, and what was read writes and reads back the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/workspace/structure.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  static auto compta = std::make_unique<qjk::Compta>();
  qjk::InitialiseCompta(*compta);
  qjk::LitContenuStructure(*compta, octets);
  for (const auto& p : compta->Presentations)
    for (std::int16_t k : p)
      if (k < 0 || k >= qjk::NombreTypesColonnes) __builtin_trap();
  const std::string ecrit = qjk::ContenuStructure(*compta);
  static auto relu = std::make_unique<qjk::Compta>();
  qjk::InitialiseCompta(*relu);
  auto r = qjk::LitContenuStructure(*relu, ecrit);
  if (r.tronque || r.valeursCorrigees != 0 || qjk::ContenuStructure(*relu) != ecrit) __builtin_trap();
  // Recovery reads the same bytes into a journal that already holds a structure.
  qjk::RecupereContenuStructure(*relu, octets);
  return 0;
}
