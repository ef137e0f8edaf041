// Number forms and printout of the statements.
#include "core/declaration/etats.h"

#include "core/depreciation/textes_biens.h"
#include "core/workspace/encodage.h"
#include "core/workspace/imprimante_texte.h"
#include "core/workspace/nombres.h"

namespace qjk {
namespace {

// a / b rounded towards minus infinity (b != 0).
__int128 DivisionPlancher(__int128 a, __int128 b) {
  // C++ division truncates towards zero, so one is taken off when the remainder is non-zero and
  // the signs differ: -7 / 2 gives -3, corrected to -4.
  __int128 q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

std::string EnFormeS(Monnaie v) { return FormatDecimalFichier(v); }

// Rounds down to whole euros: 12.34 gives 12, and -12.34 gives -13, not -12.
Monnaie PartieEntiere(Monnaie v) {
  return Monnaie::depuisDixMilliemes(
      static_cast<std::int64_t>(DivisionPlancher(v.dixMilliemes(), Monnaie::Echelle) * Monnaie::Echelle));
}

// Whole percent rounded down, e.g. 1 of 3 gives 33; tout must not be zero. The product is taken in
// 128 bits so that it cannot overflow.
std::int64_t Pourcentage(Monnaie part, Monnaie tout) {
  return static_cast<std::int64_t>(
      DivisionPlancher(static_cast<__int128>(part.dixMilliemes()) * 100, tout.dixMilliemes()));
}

std::string FormatZeros(Monnaie v, int chiffres, char separateur) {
  std::string s = FormatCentimes(v, separateur);
  const bool negatif = !s.empty() && s[0] == '-';
  const std::size_t debut = negatif ? 1 : 0;
  // Relies on FormatCentimes ending with the separator and two decimals: "-5,00" with chiffres = 3
  // becomes "-005,00".
  const std::size_t entiers = s.size() - debut - 3;  // the separator and two decimals end it
  if (entiers < static_cast<std::size_t>(chiffres)) s.insert(debut, static_cast<std::size_t>(chiffres) - entiers, '0');
  return s;
}

std::string AvecPoints(std::string_view t, std::size_t n) {
  std::string s(t);
  const std::size_t longueur = NombreCaracteres(s);
  // Pads with dots up to n characters, then Ajuste cuts a longer text to n, so the result is
  // always n characters.
  if (longueur < n) s.append(n - longueur, '.');
  return Ajuste(s, n);
}

std::string ADroite(std::string_view t, std::size_t n) {
  const std::size_t longueur = NombreCaracteres(t);
  std::string s(longueur < n ? n - longueur : 0, ' ');
  s += t;
  return s;
}

std::string TexteAffiche(std::string_view etat) {
  std::string s;
  s.reserve(etat.size());
  // Each CR LF becomes LF; a CR that is not followed by LF is kept.
  for (std::size_t i = 0; i < etat.size(); ++i)
    if (!(etat[i] == '\r' && i + 1 < etat.size() && etat[i + 1] == '\n')) s += etat[i];
  return s;
}

std::string ImprimeEtat(Imprimante& p, std::string_view texte, OrientationPage o) {
  p.Orientation(o);
  p.Police("Courier New", 12);
  p.Gras(true);
  ImprimeTexte(p, texte);
  return TermineDocument(p);
}

}  // namespace qjk
