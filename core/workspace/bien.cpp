// The asset record and the register's extent.
#include "core/workspace/bien.h"

namespace qjk {

bool Bien::existe() const { return Nature.find_first_not_of(' ') != std::string::npos; }

void VideRegistre(RegistreBiens& r) {
  for (Bien& b : r.Biens) b = Bien{};
  r.DotationSCM = Monnaie{};
  r.OptionsCompta = OptionsComptaDefaut;
  r.BiensEnSurplus.clear();
}

int NombreBiens(const RegistreBiens& r) {
  int n = 0;
  while (n < NombreBiensMax && r.Biens[n].existe()) ++n;
  return n;
}

}  // namespace qjk
