// Typed numbers and the calculators' number forms.
#include "core/tools/nombres_saisis.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/workspace/nombres.h"

namespace qjk {
namespace {

// Digits of a non-negative whole number of cents, as "I.DD" pieces joined with s.
std::string Centimes(std::string chiffres, bool negatif, bool groupes, bool zeroAvant, const Separateurs& s) {
  if (chiffres.size() < 3) chiffres.insert(0, 3 - chiffres.size(), '0');
  std::string entier = chiffres.substr(0, chiffres.size() - 2);
  const std::string decimales = chiffres.substr(chiffres.size() - 2);
  if (!zeroAvant && entier == "0") entier.clear();
  std::string t = negatif ? "-" : "";
  for (std::size_t i = 0; i < entier.size(); ++i) {
    if (groupes && i > 0 && (entier.size() - i) % 3 == 0) t += s.milliers;
    t += entier[i];
  }
  return t + s.decimal + decimales;
}

}  // namespace

std::string SaisieAvecPoint(std::string_view t) {
  std::string s(t);
  std::replace(s.begin(), s.end(), ',', '.');
  return s;
}

Monnaie LitNombreSaisi(std::string_view t) { return LitMontant(SaisieAvecPoint(t)); }

std::int64_t LitEntierSaisi(std::string_view t) { return LitNombreSaisi(t).dixMilliemes() / Monnaie::Echelle; }

std::string TexteNombre(Monnaie v, const Separateurs& s) {
  std::string t = FormatCourt(v);
  const std::size_t point = t.find('.');
  if (point != std::string::npos) t.replace(point, 1, s.decimal);
  return t;
}

std::string FormatCentimesGroupes(double v, const Separateurs& s) {
  double centimes = std::isfinite(v) ? std::round(std::fabs(v) * 100) : 0;
  // Large enough for every finite double written out in full.
  char tampon[400];
  const auto r = std::to_chars(tampon, tampon + sizeof tampon, centimes, std::chars_format::fixed, 0);
  std::string chiffres(tampon, r.ptr);
  return Centimes(std::move(chiffres), v < 0 && centimes > 0, true, true, s);
}

std::string FormatCentimesSansZero(Monnaie v, const Separateurs& s) {
  // Unsigned, so that the most negative value has an opposite.
  const std::int64_t n = v.dixMilliemes();
  const std::uint64_t a = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  constexpr std::uint64_t ParCentime = Monnaie::Echelle / 100;
  const std::uint64_t centimes = a / ParCentime + (a % ParCentime >= ParCentime / 2 ? 1 : 0);
  return Centimes(std::to_string(centimes), n < 0 && centimes > 0, false, false, s);
}

}  // namespace qjk
