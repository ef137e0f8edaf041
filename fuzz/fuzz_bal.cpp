// Any bytes as "Bals.bal" or "Bal.bal": no crash, no out-of-bounds access, and the balances
// read write and read back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/exchange/frais_bal.h"
#include "core/exchange/soldes_bal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  if (const auto s = qjk::LitBals(octets)) {
    const std::string ecrit = qjk::ContenuBals(*s);
    const auto relu = qjk::LitBals(ecrit);
    if (!relu || qjk::ContenuBals(*relu) != ecrit) __builtin_trap();
  }
  (void)qjk::LitBal(octets);
  return 0;
}
