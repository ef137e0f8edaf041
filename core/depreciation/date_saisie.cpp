// Reading a typed date into a calendar date.
#include "core/depreciation/date_saisie.h"

#include <array>
#include <string>

namespace qjk {
namespace {

bool EstSeparateur(char c) { return c == '/' || c == '-' || c == '.' || c == ' '; }

// The three runs of digits of t, each of one to four digits, separated by one separator
// (spaces around a separator allowed); false for any other text.
bool TroisParties(std::string_view t, std::array<std::string_view, 3>& parties) {
  auto debut = t.find_first_not_of(' ');
  if (debut == std::string_view::npos) return false;
  t = t.substr(debut, t.find_last_not_of(' ') - debut + 1);
  int n = 0;
  std::size_t i = 0;
  while (true) {
    const std::size_t d = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    if (i == d || i - d > 4 || n == 3) return false;
    parties[n++] = t.substr(d, i - d);
    if (i == t.size()) return n == 3;
    // One separator, possibly with spaces around it.
    while (i < t.size() && t[i] == ' ') ++i;
    if (i < t.size() && EstSeparateur(t[i]) && t[i] != ' ') ++i;
    while (i < t.size() && t[i] == ' ') ++i;
    if (i == t.size() || !EstSeparateur(t[i - 1])) return false;
  }
}

int Nombre(std::string_view chiffres) {
  int v = 0;
  for (char c : chiffres) v = v * 10 + (c - '0');
  return v;
}

int Annee(std::string_view chiffres) {
  const int a = Nombre(chiffres);
  if (chiffres.size() > 2) return a;
  return a < 30 ? 2000 + a : 1900 + a;
}

}  // namespace

std::optional<std::chrono::year_month_day> LitDateSaisie(std::string_view texte) {
  using namespace std::chrono;
  std::array<std::string_view, 3> p;
  if (!TroisParties(texte, p)) return std::nullopt;
  const bool anneeDabord = p[0].size() == 4;
  if (anneeDabord ? p[2].size() > 2 : p[0].size() > 2 || p[1].size() > 2) return std::nullopt;
  const int a = anneeDabord ? Nombre(p[0]) : Annee(p[2]);
  const int m = Nombre(p[1]);
  const int j = Nombre(anneeDabord ? p[2] : p[0]);
  if (a < 100) return std::nullopt;
  const year_month_day d{year{a}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(j)}};
  if (!d.ok()) return std::nullopt;
  return d;
}

}  // namespace qjk
