// Turnover and sharing settings.
#include "core/group/chiffres.h"

#include <algorithm>

#include "core/entry/saisie_nombres.h"
#include "core/ledger/grille.h"

namespace qjk {
namespace {

// Row slot 0 of ChiffreAffaires is not an associate, so only 1..NombreMedecins may be read or
// written.
bool AssocieValide(int a) { return a >= 1 && a <= NombreMedecins; }

}  // namespace

ParametresPartage CopieParametresPartage(const Compta& c) {
  return {c.ChiffreAffaires, c.RepartitionDefaut, c.RepartitionColonne};
}

bool EnregistreParametresPartage(Compta& c, const ParametresPartage& p) {
  // Identical settings return false without writing the journal or touching its modified flag.
  if (p == CopieParametresPartage(c)) return false;
  c.ChiffreAffaires = p.ChiffreAffaires;
  c.RepartitionDefaut = p.RepartitionDefaut;
  c.RepartitionColonne = p.RepartitionColonne;
  c.Modifs.StructureModifiee = true;
  return true;
}

MoisSaisis ChiffresAffiches(const ParametresPartage& p, int a, char separateur) {
  MoisSaisis t;
  // For an index outside 1..10 the twelve boxes stay empty strings.
  if (!AssocieValide(a)) return t;
  for (int m = 0; m < NombreMois; ++m) t[m] = TexteMontantSaisi(p.ChiffreAffaires[m][a], separateur);
  return t;
}

std::optional<int> LitChiffres(ParametresPartage& p, int a, const MoisSaisis& boites) {
  // Months are parsed into this scratch array first, so a bad box in, say, month 5 leaves all
  // twelve months of p as they were.
  std::array<Monnaie, NombreMois> v{};
  for (int m = 0; m < NombreMois; ++m) {
    if (SaisieVide(boites[m])) continue;
    const std::optional<Monnaie> x = LitMontantSaisi(boites[m]);
    // Returns the first bad month; months read before it are discarded with v.
    if (!x) return m;
    v[m] = *x;
  }
  // With an index outside 1..10 the boxes are still checked, but nothing is stored.
  if (AssocieValide(a))
    for (int m = 0; m < NombreMois; ++m) p.ChiffreAffaires[m][a] = v[m];
  return std::nullopt;
}

std::string TotalChiffres(const MoisSaisis& boites, char separateur) {
  Monnaie total;
  // A box that LitMontantSaisi cannot read adds zero rather than stopping the total, so the total
  // can be shown while the user is still typing.
  for (const std::string& b : boites) total += LitMontantSaisi(b).value_or(Monnaie{});
  return FormatMontantGrille(total, separateur);
}

}  // namespace qjk
