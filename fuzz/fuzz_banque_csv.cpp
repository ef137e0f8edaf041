// Any bytes as a bank file for the CSV reader: no crash, hang or out-of-bounds access,
// dated lines only, valid UTF-8 texts, and every line read shows once in the bank window's rows.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_banque_commun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qjk::fuzz::LitEtRapproche("releve.csv", data, size);
  return 0;
}
