// Monnaie arithmetic with saturation and ties-to-even rounding.
#include "core/workspace/monnaie.h"

#include <cmath>
#include <limits>

namespace qjk {
namespace {

constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();

std::int64_t Sature(__int128 v) {
  if (v > Max) return Max;
  if (v < Min) return Min;
  return static_cast<std::int64_t>(v);
}

}  // namespace

std::int64_t DiviseArrondiPair(__int128 n, __int128 d) {
  if (d < 0) { n = -n; d = -d; }
  __int128 q = n / d;
  __int128 r = n % d;  // same sign as n
  __int128 deuxR = r < 0 ? -2 * r : 2 * r;
  if (deuxR > d || (deuxR == d && (q % 2 != 0))) q += (n < 0 ? -1 : 1);
  return Sature(q);
}

std::optional<Monnaie> Monnaie::depuisDouble(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  // nearbyint follows the default rounding mode: to nearest, ties to even.
  double mis = std::nearbyint(v * static_cast<double>(Echelle));
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  if (mis >= 9223372036854775808.0 || mis < -9223372036854775808.0) return std::nullopt;
  return depuisDixMilliemes(static_cast<std::int64_t>(mis));
}

Monnaie Monnaie::operator+(Monnaie o) const {
  return depuisDixMilliemes(Sature(static_cast<__int128>(n_) + o.n_));
}
Monnaie Monnaie::operator-(Monnaie o) const {
  return depuisDixMilliemes(Sature(static_cast<__int128>(n_) - o.n_));
}
Monnaie Monnaie::operator-() const { return depuisDixMilliemes(Sature(-static_cast<__int128>(n_))); }

Monnaie Monnaie::operator*(Monnaie o) const {
  return depuisDixMilliemes(DiviseArrondiPair(static_cast<__int128>(n_) * o.n_, Echelle));
}

std::string FormatQuatreDecimales(Monnaie m) {
  __int128 n = m.dixMilliemes();
  bool negatif = n < 0;
  if (negatif) n = -n;
  auto entier = static_cast<unsigned long long>(n / Monnaie::Echelle);
  auto frac = static_cast<unsigned>(n % Monnaie::Echelle);
  std::string f = std::to_string(frac);
  return (negatif ? "-" : "") + std::to_string(entier) + "." + std::string(4 - f.size(), '0') + f;
}

std::string FormatCourt(Monnaie m) {
  std::string s = FormatQuatreDecimales(m);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

}  // namespace qjk
