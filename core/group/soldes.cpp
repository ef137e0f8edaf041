// Opening balances.
#include "core/group/soldes.h"

#include "core/compute/partage.h"
#include "core/entry/saisie_nombres.h"

namespace qjk {
namespace {

// The balances live in the lines file; the structure flag is what the command always set.
void Modifie(Compta& c) {
  // Both flags are set together on every stored change of a balance.
  c.Modifs.LignesModifiees = true;
  c.Modifs.StructureModifiee = true;
}

}  // namespace

std::optional<Monnaie> LitSoldeSaisi(std::string_view t) {
  // A blank box is taken as 0 before any parsing is tried.
  if (SaisieVide(t)) return Monnaie{};
  return LitMontantSaisi(t);
}

SaisieSoldes SoldesAffiches(const Compta& c, char separateur) {
  SaisieSoldes s;
  s.Solde = TexteMontantSaisi(c.SoldeInitial, separateur);
  // All ten associate boxes are filled, however many associates the journal counts.
  for (int a = 1; a <= NombreMedecins; ++a) s.Soldes[a - 1] = TexteMontantSaisi(c.SoldeInitialMedecin[a], separateur);
  return s;
}

LectureSoldes LitSoldes(const Compta& c, const SaisieSoldes& s) {
  LectureSoldes l;
  const std::optional<Monnaie> compte = LitSoldeSaisi(s.Solde);
  if (!compte) {
    // The account box is checked first, and -1 marks it; when it fails, no associate box is read.
    l.invalide = -1;
    return l;
  }
  l.compte = *compte;
  const int n = NombreAssocies(c);
  // With no associates, egal() holds whatever the sum is.
  l.associes = n > 0;
  for (int a = 1; a <= NombreMedecins; ++a) {
    if (a > n) {
      // With n = 2, associates 3..10 keep their stored balances and stay out of somme.
      l.medecins[a - 1] = c.SoldeInitialMedecin[a];
      continue;
    }
    const std::optional<Monnaie> v = LitSoldeSaisi(s.Soldes[a - 1]);
    if (!v) {
      l.invalide = a - 1;
      return l;
    }
    l.medecins[a - 1] = *v;
    // somme adds only the balances that were read, which are the ones egal() compares with compte.
    l.somme += *v;
  }
  return l;
}

void EnregistreSoldesGroupe(Compta& c, Monnaie compte, const std::array<Monnaie, NombreMedecins>& medecins) {
  // Each value is always assigned, while change collects whether any of the eleven balances
  // differed, so the flags are set only for a real change.
  bool change = c.SoldeInitial != compte;
  c.SoldeInitial = compte;
  for (int a = 1; a <= NombreMedecins; ++a) {
    change = change || c.SoldeInitialMedecin[a] != medecins[a - 1];
    c.SoldeInitialMedecin[a] = medecins[a - 1];
  }
  if (change) Modifie(c);
}

void EnregistreSoldeCompte(Compta& c, Monnaie compte) {
  // An equal balance returns early and leaves both flags untouched.
  if (c.SoldeInitial == compte) return;
  c.SoldeInitial = compte;
  Modifie(c);
}

}  // namespace qjk
