// Bank amounts: the digit groups and the decimal separator are sorted out here, then the plain
// "-1234.56" form goes to the one number reader.
#include "core/bank/montant_banque.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/workspace/nombres.h"

namespace qjk {
namespace {

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// Length in bytes of the blank at i: space, tab, no-break space, narrow no-break space; 0 if none.
std::size_t LongueurBlanc(std::string_view t, std::size_t i) {
  if (t[i] == ' ' || t[i] == '\t') return 1;
  if (t.substr(i, 2) == "\xC2\xA0") return 2;
  if (t.substr(i, 3) == "\xE2\x80\xAF") return 3;
  return 0;
}

struct Separateur {
  char signe;          // '.', ',' or ' ' for any blank
  std::size_t chiffresAvant;
};

}  // namespace

std::optional<Monnaie> LitMontantBanque(std::string_view t) {
  std::size_t i = 0;
  for (std::size_t n; i < t.size() && (n = LongueurBlanc(t, i)) != 0;) i += n;
  std::string forme;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) forme += t[i++];

  // Digits, and single separators that each stand between two digits (a leading point or
  // comma may open the number: ",50").
  std::string chiffres;
  std::vector<Separateur> separateurs;
  while (i < t.size()) {
    if (EstChiffre(t[i])) {
      chiffres += t[i++];
      continue;
    }
    const bool ponctuation = t[i] == '.' || t[i] == ',';
    const std::size_t n = ponctuation ? 1 : LongueurBlanc(t, i);
    if (n == 0 || (chiffres.empty() && !ponctuation) || i + n >= t.size() || !EstChiffre(t[i + n])) break;
    separateurs.push_back({ponctuation ? t[i] : ' ', chiffres.size()});
    i += n;
  }
  if (chiffres.empty()) return std::nullopt;

  // The last point or comma is the decimal separator unless its sign also groups digits.
  const auto dernier = std::find_if(separateurs.rbegin(), separateurs.rend(),
                                    [](const Separateur& s) { return s.signe != ' '; });
  std::size_t decimale = chiffres.size();
  std::size_t finDecimales = chiffres.size();
  if (dernier != separateurs.rend() &&
      std::count_if(separateurs.begin(), separateurs.end(),
                    [&](const Separateur& s) { return s.signe == dernier->signe; }) == 1) {
    decimale = dernier->chiffresAvant;
    // A blank after the decimals ends the number: "45.50 12" is 45.50.
    if (dernier != separateurs.rbegin()) finDecimales = (dernier - 1)->chiffresAvant;
  }
  forme.append(chiffres, 0, decimale);
  if (decimale < finDecimales) {
    forme += '.';
    forme.append(chiffres, decimale, finDecimales - decimale);
  }
  return LitNombreDebut(forme);
}

std::string FormeS(Monnaie m) { return FormatDecimalFichier(m); }

}  // namespace qjk
