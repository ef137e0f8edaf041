// Any bytes as an asset file: no crash, no out-of-bounds access, no unbounded allocation, and
// what was read writes and reads back the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/workspace/fichier_biens.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static auto registre = std::make_unique<qjk::RegistreBiens>();
  qjk::LitContenuBiens(*registre, std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string ecrit = qjk::ContenuBiens(*registre);
  static auto relu = std::make_unique<qjk::RegistreBiens>();
  qjk::LitContenuBiens(*relu, ecrit);
  if (!(*relu == *registre) || qjk::ContenuBiens(*relu) != ecrit) __builtin_trap();
  return 0;
}
