// Monnaie: an amount of money held exactly as a signed 64-bit count of ten-thousandths.
// Rounding policy: sums and differences are exact; the product of two amounts and every value
// coming from a double are rounded to four decimals, ties to the even neighbour.
// Overflow: results beyond the 64-bit range saturate at the bounds (never wrap); depuisDouble
// reports a value it cannot hold (out of range, NaN, infinity) instead of returning a wrong one.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace qjk {

class Monnaie {
 public:
  static constexpr std::int64_t Echelle = 10000;  // ten-thousandths per unit

  constexpr Monnaie() = default;
  static constexpr Monnaie depuisDixMilliemes(std::int64_t n) { Monnaie m; m.n_ = n; return m; }
  static constexpr Monnaie depuisEntier(std::int64_t unites) { return depuisDixMilliemes(unites * Echelle); }
  // Rounded to four decimals, ties to even; nullopt when the value does not fit.
  static std::optional<Monnaie> depuisDouble(double v);

  constexpr std::int64_t dixMilliemes() const { return n_; }
  double versDouble() const { return static_cast<double>(n_) / Echelle; }
  constexpr bool estNul() const { return n_ == 0; }

  Monnaie operator+(Monnaie o) const;
  Monnaie operator-(Monnaie o) const;
  Monnaie operator-() const;
  Monnaie& operator+=(Monnaie o) { return *this = *this + o; }
  Monnaie& operator-=(Monnaie o) { return *this = *this - o; }
  // Product of two amounts, rounded to four decimals, ties to even.
  Monnaie operator*(Monnaie o) const;

  constexpr auto operator<=>(const Monnaie&) const = default;

 private:
  std::int64_t n_ = 0;
};

// n / d rounded to the nearest integer, ties to even (d != 0). Shared by every rounding step.
std::int64_t DiviseArrondiPair(__int128 n, __int128 d);

// "-12.2500": four decimals and a point, for JSON and logs.
std::string FormatQuatreDecimales(Monnaie m);
// "1234.5", "0", "-12.25": the shortest decimal form with a point (no leading space).
std::string FormatCourt(Monnaie m);

}  // namespace qjk
