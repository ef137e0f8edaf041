// Any bytes as a lines file: no crash, no out-of-bounds access, and what was read writes back.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/workspace/fichier_lignes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static auto compta = std::make_unique<qjk::Compta>();
  qjk::InitialiseCompta(*compta);
  qjk::LitContenuLignes(*compta, std::string_view(reinterpret_cast<const char*>(data), size));
  // What was read must write and read back to the same lines.
  const std::string ecrit = qjk::ContenuLignes(*compta);
  static auto relu = std::make_unique<qjk::Compta>();
  qjk::InitialiseCompta(*relu);
  auto r = qjk::LitContenuLignes(*relu, ecrit);
  if (!r.complet() || relu->Lignes != compta->Lignes) __builtin_trap();
  return 0;
}
