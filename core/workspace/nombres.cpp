// Leading-number reading and the file number forms.
#include "core/workspace/nombres.h"

#include <algorithm>

namespace qjk {
namespace {

bool EstEspace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<Monnaie> LitNombreDebut(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && EstEspace(t[i])) ++i;
  bool negatif = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
    negatif = t[i] == '-';
    ++i;
  }
  // Integer part, then up to four decimals; the remaining digits only decide the rounding.
  constexpr __int128 Plafond = static_cast<__int128>(1) << 100;
  __int128 n = 0;
  bool chiffre = false, depasse = false;
  for (; i < t.size() && EstChiffre(t[i]); ++i) {
    chiffre = true;
    if (n < Plafond) n = n * 10 + (t[i] - '0'); else depasse = true;
  }
  int decimales = 0;
  int suivant = -1;        // fifth decimal digit
  bool resteNonNul = false; // any non-zero digit after the fifth
  if (i < t.size() && t[i] == '.') {
    ++i;
    for (; i < t.size() && EstChiffre(t[i]); ++i) {
      chiffre = true;
      int d = t[i] - '0';
      if (decimales < 4) { n = n * 10 + d; ++decimales; }
      else if (suivant < 0) suivant = d;
      else if (d != 0) resteNonNul = true;
    }
  }
  if (!chiffre || depasse) return std::nullopt;
  for (; decimales < 4; ++decimales) n *= 10;
  if (suivant > 5 || (suivant == 5 && (resteNonNul || n % 2 != 0))) ++n;
  if (negatif) n = -n;
  constexpr __int128 Max = INT64_MAX;
  if (n > Max || n < -Max - 1) return std::nullopt;
  return Monnaie::depuisDixMilliemes(static_cast<std::int64_t>(n));
}

Monnaie LitMontant(std::string_view t) { return LitNombreDebut(t).value_or(Monnaie{}); }

std::int64_t LitEntier(std::string_view t, std::int64_t min, std::int64_t max) {
  auto m = LitNombreDebut(t);
  if (!m) return std::clamp<std::int64_t>(0, min, max);
  return std::clamp(DiviseArrondiPair(m->dixMilliemes(), Monnaie::Echelle), min, max);
}

std::int16_t LitEntier16(std::string_view t) {
  return static_cast<std::int16_t>(LitEntier(t, INT16_MIN, INT16_MAX));
}
std::int32_t LitEntier32(std::string_view t) {
  return static_cast<std::int32_t>(LitEntier(t, INT32_MIN, INT32_MAX));
}

std::string FormatEntierFichier(std::int64_t v) {
  return (v < 0 ? "" : " ") + std::to_string(v) + " ";
}

std::string FormatDecimalFichier(Monnaie m) {
  return (m.dixMilliemes() < 0 ? "" : " ") + FormatCourt(m);
}

std::string FormatPourcentFichier(Monnaie m) { return FormatDecimalFichier(m) + " "; }

}  // namespace qjk
