// Number patterns of the asset windows and printed lines.
#include "core/depreciation/textes_biens.h"

#include <algorithm>

#include "core/workspace/encodage.h"
#include "core/workspace/texte_fixe.h"

namespace qjk {
namespace {

// v / d rounded to the nearest integer, a half away from zero.
__int128 ArrondiLoinDeZero(std::int64_t v, std::int64_t d) {
  // Widening to __int128 keeps the negation of INT64_MIN from overflowing. With d = 10, v = 15
  // gives (15+5)/10 = 2 and v = -15 gives -2.
  const __int128 n = v;
  return n >= 0 ? (n + d / 2) / d : -((-n + d / 2) / d);
}

std::string EntierTexte(__int128 v) {
  if (v == 0) return "0";
  const bool negatif = v < 0;
  std::string s;
  // The % operator keeps the dividend's sign, so each digit of a negative v is negated one at a
  // time rather than negating v. The digits come out lowest first, so the string is reversed at
  // the end.
  for (; v != 0; v /= 10) s += static_cast<char>('0' + static_cast<int>(negatif ? -(v % 10) : v % 10));
  if (negatif) s += '-';
  std::reverse(s.begin(), s.end());
  return s;
}

}  // namespace

std::string FormatCentimes(Monnaie v, char separateur) {
  // Divisor Echelle/100 turns the stored units into cents. For -350 cents the result is "-3", the
  // separator, then "50". The sign is taken after rounding, so an amount that rounds to 0 prints
  // "0,00" with no minus.
  const __int128 c = ArrondiLoinDeZero(v.dixMilliemes(), Monnaie::Echelle / 100);
  const __int128 absolu = c < 0 ? -c : c;
  const int centimes = static_cast<int>(absolu % 100);
  std::string s = c < 0 ? "-" : "";
  s += EntierTexte(absolu / 100);
  s += separateur;
  s += static_cast<char>('0' + centimes / 10);
  s += static_cast<char>('0' + centimes % 10);
  return s;
}

std::string FormatUnites(Monnaie v) { return EntierTexte(ArrondiLoinDeZero(v.dixMilliemes(), Monnaie::Echelle)); }

std::string FormatEurosSansZero(Monnaie v) {
  const std::int64_t u = DiviseArrondiPair(v.dixMilliemes(), Monnaie::Echelle);
  return u == 0 ? std::string() : EntierTexte(u);
}

std::string FormatNombre(Monnaie v, char separateur) {
  std::string s = FormatCourt(v);
  std::replace(s.begin(), s.end(), '.', separateur);
  return s;
}

std::string FormeS(std::int64_t v) { return (v < 0 ? "" : " ") + std::to_string(v); }

std::string Ajuste(std::string_view t, std::size_t n) {
  // The buffer has room for n characters of up to three bytes each; it is then cut to the byte
  // count that AjusteTexteFixe returns.
  std::string s(3 * n, '\0');
  s.resize(AjusteTexteFixe(t, n, s.data()));
  return s;
}

std::string_view SansEspaces(std::string_view t) {
  const auto d = t.find_first_not_of(' ');
  // A text of only spaces gives an empty view.
  if (d == std::string_view::npos) return {};
  return t.substr(d, t.find_last_not_of(' ') - d + 1);
}

LigneEnColonnes& LigneEnColonnes::place(std::size_t colonne, std::string_view t) {
  if (t.empty()) return *this;
  // Padding printed before may give way; printed text may not.
  while (largeur_ > colonne && !texte_.empty() && texte_.back() == ' ') {
    texte_.pop_back();
    --largeur_;
  }
  // Width 10 and column 15 add five spaces. A width still past the column after the trailing
  // padding is dropped gets one separating space instead.
  if (largeur_ < colonne) {
    texte_.append(colonne - largeur_, ' ');
    largeur_ = colonne;
  } else if (largeur_ > colonne) {
    texte_ += ' ';
    ++largeur_;
  }
  return suite(t);
}

LigneEnColonnes& LigneEnColonnes::suite(std::string_view t) {
  texte_.append(t);
  // The width counts characters, not bytes, so an accented letter moves the next column by one.
  largeur_ += NombreCaracteres(t);
  return *this;
}

std::string LigneEnColonnes::texte() const {
  std::string t = texte_;
  // For an all-space line, find_last_not_of gives npos, and npos+1 wraps to 0, so everything is
  // erased.
  t.erase(t.find_last_not_of(' ') + 1);
  return t;
}

void ImprimeLigne(Imprimante& p, std::string_view texte, bool gras) {
  // Bold is set and the line is ended even when the text is empty, so an empty text prints a blank
  // line.
  p.Gras(gras);
  if (!texte.empty()) {
    p.Colonne(1);
    p.Texte(texte);
  }
  p.FinLigne();
}

}  // namespace qjk
