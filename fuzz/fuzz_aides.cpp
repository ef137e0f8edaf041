// Any bytes as a help-text file: no crash, no out-of-bounds access, what was read writes and
// reads back the same, and recovering the lists from it never leaves a partial list.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/entry/fichier_aides.h"
#include "core/workspace/compta.h"

namespace {

// Only the tables of the help-text file: clearing a whole slot would dominate each run.
void Vide(qjk::Compta& c) {
  c.AidesRecettes.fill({});
  c.AidesDepenses.fill({});
  c.GainsDivers.fill({});
  for (auto& t : c.ReservesAides) t.fill({});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  static auto compta = std::make_unique<qjk::Compta>();
  Vide(*compta);
  const auto lu = qjk::LitContenuAides(*compta, octets);
  const std::string ecrit = qjk::ContenuAides(*compta);
  static auto relu = std::make_unique<qjk::Compta>();
  Vide(*relu);
  auto r = qjk::LitContenuAides(*relu, ecrit);
  if (r.tronque || qjk::ContenuAides(*relu) != ecrit) __builtin_trap();

  // Recovery takes both lists whole or nothing.
  relu->Modifs.AidesModifiees = false;
  const auto avant = relu->AidesDepenses;
  const auto recupere = qjk::RecupereContenuAides(*relu, octets);
  if (recupere.tronque ? relu->AidesDepenses != avant || relu->Modifs.AidesModifiees
                       : relu->AidesDepenses != compta->AidesDepenses || relu->AidesRecettes != compta->AidesRecettes)
    __builtin_trap();
  (void)lu;
  return 0;
}
