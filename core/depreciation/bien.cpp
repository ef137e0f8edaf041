// The register's list, free place, removal and the practice company's allowance.
#include "core/depreciation/bien.h"

#include <algorithm>
#include <utility>

#include "core/workspace/nombres.h"

namespace qjk {

// An asset exists when its Nature holds any non-space character; a blank or all-space nature marks
// a free slot.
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

std::vector<std::string> ListeDivers(const RegistreBiens& r) {
  std::vector<std::string> liste;
  for (const Bien& b : r.Biens)
    if (b.existe()) liste.push_back(b.Nature);
  return liste;
}

std::optional<int> PlaceLibre(const RegistreBiens& r) {
  for (int p = 0; p < NombreBiensMax; ++p)
    if (!r.Biens[p].existe()) return p;
  return std::nullopt;
}

void EffaceBien(RegistreBiens& r, int p, std::int16_t& biensModifies) {
  // An index out of range changes nothing and leaves biensModifies as it was.
  if (p < 0 || p >= NombreBiensMax) return;
  // Shifts every later asset down one slot in order and blanks the last slot, so the register
  // stays packed.
  std::move(r.Biens.begin() + p + 1, r.Biens.end(), r.Biens.begin() + p);
  r.Biens.back() = Bien{};
  biensModifies = -1;
}

std::string QuestionEffacerBien(std::string_view nature) { return "Effacer " + std::string(nature) + " ?"; }

Monnaie LitDotationSCM(std::string_view texte) {
  std::string t(texte);
  std::replace(t.begin(), t.end(), ',', '.');
  // The bounds are the int64 range divided by Echelle, so the scaling in depuisEntier cannot
  // overflow.
  return Monnaie::depuisEntier(LitEntier(t, INT64_MIN / Monnaie::Echelle, INT64_MAX / Monnaie::Echelle));
}

std::string TexteDotationSCM(Monnaie dotation) { return FormatDecimalFichier(dotation); }

void ChangeDotationSCM(RegistreBiens& r, std::string_view texte, std::int16_t& biensModifies) {
  r.DotationSCM = LitDotationSCM(texte);
  biensModifies = -1;
}

}  // namespace qjk
