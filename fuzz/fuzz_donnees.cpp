// Any bytes as a data file: no crash, no out-of-bounds access, and what was read writes and
// reads back the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/workspace/compta.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static auto compta = std::make_unique<qjk::Compta>();
  qjk::InitialiseCompta(*compta);
  qjk::LitContenuDonnees(*compta, std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string ecrit = qjk::ContenuDonnees(*compta);
  static auto relu = std::make_unique<qjk::Compta>();
  qjk::InitialiseCompta(*relu);
  auto r = qjk::LitContenuDonnees(*relu, ecrit);
  if (r.tronque || qjk::ContenuDonnees(*relu) != ecrit) __builtin_trap();
  return 0;
}
