// Leading-number reading and the file number forms.
#include "core/workspace/nombres.h"

#include <algorithm>

namespace qjk {
namespace {

bool EstEspace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// The number of the files and of most typed texts: at most 14 integer digits and 4 decimals,
// read in 64 bits. Anything else (more digits, rounding) is left to the general reading.
std::optional<Monnaie> NombreCourt(std::string_view t, std::size_t i, bool negatif) {
  const std::size_t debut = i;
  std::int64_t n = 0;
  while (i < t.size() && EstChiffre(t[i])) {
    if (i - debut == 14) return std::nullopt;
    n = n * 10 + (t[i++] - '0');
  }
  bool chiffre = i > debut;
  int decimales = 0;
  if (i < t.size() && t[i] == '.') {
    ++i;
    for (; i < t.size() && EstChiffre(t[i]); ++i) {
      if (decimales == 4) return std::nullopt;
      n = n * 10 + (t[i] - '0');
      ++decimales;
      chiffre = true;
    }
  }
  if (!chiffre) return std::nullopt;
  for (; decimales < 4; ++decimales) n *= 10;
  return Monnaie::depuisDixMilliemes(negatif ? -n : n);
}

}  // namespace

std::optional<Monnaie> LitNombreDebut(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && EstEspace(t[i])) ++i;
  bool negatif = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
    negatif = t[i] == '-';
    ++i;
  }
  if (auto rapide = NombreCourt(t, i, negatif)) return rapide;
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

namespace {

// The byte length of a group separator at t[i] (space, U+00A0, U+202F), 0 when there is none.
std::size_t SeparateurDeGroupe(std::string_view t, std::size_t i) {
  if (t.substr(i, 1) == " ") return 1;
  if (t.substr(i, 2) == "\xC2\xA0") return 2;
  if (t.substr(i, 3) == "\xE2\x80\xAF") return 3;
  return 0;
}

}  // namespace

std::optional<Monnaie> LitNombreTape(std::string_view t) {
  // Rewritten as the leading-number reader wants it: groups joined, a point for the comma.
  std::string s;
  s.reserve(t.size());
  std::size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) s += t[i++];
  bool virgule = false;
  while (i < t.size()) {
    const char c = t[i];
    if (EstChiffre(c)) {
      s += c;
      ++i;
    } else if ((c == ',' || c == '.') && !virgule) {
      s += '.';
      virgule = true;
      ++i;
    } else if (const std::size_t n = SeparateurDeGroupe(t, i); n > 0 && !virgule && !s.empty() && EstChiffre(s.back())) {
      // A separator counts only between digits and before exactly three of them.
      const std::size_t j = i + n;
      if (j + 3 <= t.size() && EstChiffre(t[j]) && EstChiffre(t[j + 1]) && EstChiffre(t[j + 2]) &&
          (j + 3 == t.size() || !EstChiffre(t[j + 3]))) {
        i = j;
      } else {
        break;
      }
    } else {
      break;
    }
  }
  return LitNombreDebut(s);
}

Monnaie LitMontant(std::string_view t) { return LitNombreDebut(t).value_or(Monnaie{}); }

std::int64_t LitEntier(std::string_view t, std::int64_t min, std::int64_t max) {
  // Most integers of the files: a few digits, no decimals.
  std::size_t i = 0;
  while (i < t.size() && EstEspace(t[i])) ++i;
  const bool negatif = i < t.size() && t[i] == '-';
  if (negatif || (i < t.size() && t[i] == '+')) ++i;
  const std::size_t debut = i;
  std::int64_t n = 0;
  while (i < t.size() && EstChiffre(t[i]) && i - debut < 15) n = n * 10 + (t[i++] - '0');
  if (i > debut && (i == t.size() || (t[i] != '.' && !EstChiffre(t[i]))))
    return std::clamp(negatif ? -n : n, min, max);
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
  std::string s = v < 0 ? std::string() : std::string(1, ' ');
  s += std::to_string(v);
  s += ' ';
  return s;
}

std::string FormatDecimalFichier(Monnaie m) {
  std::string s = m.dixMilliemes() < 0 ? std::string() : std::string(1, ' ');
  s += FormatCourt(m);
  return s;
}

std::string FormatPourcentFichier(Monnaie m) { return FormatDecimalFichier(m) + " "; }

}  // namespace qjk
