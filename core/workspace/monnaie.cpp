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
  // Most values fit in 64 bits, where the division is a single instruction.
  if (n > INT64_MIN && n <= INT64_MAX && d > 0 && d <= INT64_MAX) {
    const auto n64 = static_cast<std::int64_t>(n), d64 = static_cast<std::int64_t>(d);
    std::int64_t q = n64 / d64;
    const std::int64_t r = n64 % d64;
    const std::uint64_t deuxR = 2 * static_cast<std::uint64_t>(r < 0 ? -r : r);
    if (deuxR > static_cast<std::uint64_t>(d64) || (deuxR == static_cast<std::uint64_t>(d64) && q % 2 != 0))
      q += n64 < 0 ? -1 : 1;
    return q;
  }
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

namespace {

// "-12.2500" into a buffer of 32 bytes, from its end; returns the first byte. Unsigned, so that
// the most negative value has an opposite.
char* QuatreDecimales(Monnaie m, char* fin) {
  const std::int64_t n = m.dixMilliemes();
  std::uint64_t a = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  char* p = fin;
  for (int i = 0; i < 4; ++i) {
    *--p = static_cast<char>('0' + a % 10);
    a /= 10;
  }
  *--p = '.';
  do {
    *--p = static_cast<char>('0' + a % 10);
    a /= 10;
  } while (a != 0);
  if (n < 0) *--p = '-';
  return p;
}

}  // namespace

std::string FormatQuatreDecimales(Monnaie m) {
  char tampon[32];
  char* fin = tampon + sizeof tampon;
  return std::string(QuatreDecimales(m, fin), fin);
}

std::string FormatCourt(Monnaie m) {
  if (m.estNul()) return "0";
  char tampon[32];
  char* fin = tampon + sizeof tampon;
  char* debut = QuatreDecimales(m, fin);
  while (fin[-1] == '0') --fin;
  if (fin[-1] == '.') --fin;
  return std::string(debut, fin);
}

}  // namespace qjk
