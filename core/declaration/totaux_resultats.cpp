// Year figures of the results windows, each a walk over the year's lines.
#include "core/declaration/totaux_resultats.h"

#include "core/compute/calcul_compta.h"
#include "core/compute/calcul_ligne.h"
#include "core/compute/partage.h"
#include "core/workspace/types_colonnes.h"

namespace qjk {
namespace {

// Calls f(line, month, position) on every line of the year.
template <typename F>
void ChaqueLigne(const Compta& c, F f) {
  for (int m = 1; m <= NombreMois; ++m)
    for (int p = 0; p < LignesParMois && !c.Lignes[m][p].estVide(); ++p) f(c.Lignes[m][p], m, p);
}

bool Retenue(const Ecriture& e, int k, Paiement p) {
  // With Paiement::ComptePro a line counts only if its origin is the professional account.
  return e.Destination == k && (p == Paiement::Tous || e.Origine == Colonne::ComptePro);
}

bool EstFrais(int k) { return k >= 1 && k <= 49; }

Monnaie Ajustements(const Compta& c, int k, Imports i) {
  // Imported totals and regularisations exist only for expense columns 1..49 and are added only
  // with Imports::Avec.
  if (i == Imports::Sans || !EstFrais(k)) return {};
  return c.FraisImportes[k].Montant + c.Regularisations[k].Montant;
}

bool Associe(int a) { return a >= 1 && a <= NombreMedecins; }

// December's lines as the computation walked them, whose balance after the last is the year's.
int LignesDecembre(const Compta& c) {
  // n is both December's line count and the index of the balance after its last line. Three lines
  // give index 3; no lines give index 0, the balance carried in.
  int n = 0;
  while (n < LignesParMois && !c.Lignes[NombreMois][n].estVide()) ++n;
  return n;
}

// The sum over the lines booked to k of what part gives for associate a.
template <typename Part>
Monnaie TotalMedecin(const Compta& c, int k, int a, Part part) {
  Monnaie total;
  if (!Associe(a)) return total;
  ChaqueLigne(c, [&](const Ecriture& e, int m, int p) {
    // part reads r at the line's month and position, so r must come from a computation on these
    // same lines, or the shares land on the wrong lines.
    if (e.Destination == k) total += part(m, p);
  });
  return total;
}

}  // namespace

Monnaie TotalDeductible(const Compta& c, int k, Paiement p, Imports i) {
  const bool frais = EstFrais(k);
  if (!frais && k != Colonne::Amortir && k != Colonne::Retroceder && k != Colonne::ChargesFacultatives) return {};
  Monnaie total;
  ChaqueLigne(c, [&](const Ecriture& e, int, int) {
    // Expense columns take the professional part of each line, while the other accepted kinds take
    // the whole base amount.
    if (Retenue(e, k, p)) total += frais ? PartPro(c, e) : MontantBase(c, e);
  });
  return total + Ajustements(c, k, i);
}

Monnaie TotalFrais(const Compta& c, int k) { return TotalDestination(c, k, true); }

Monnaie TotalNonDeductible(const Compta& c, int k, Paiement p, Imports i) {
  const bool frais = EstFrais(k);
  if (!frais && k != Colonne::Retroceder && k != Colonne::ComptePraticien && k != Colonne::ChargesFacultatives &&
      k != Colonne::VirementFonds)
    return {};
  Monnaie total;
  ChaqueLigne(c, [&](const Ecriture& e, int, int) {
    if (Retenue(e, k, p)) total += frais ? PartPrivee(c, e) : MontantBase(c, e);
  });
  return total + Ajustements(c, k, i);
}

Monnaie TotalRecettes(const Compta& c, int m) {
  Monnaie total;
  ChaqueLigne(c, [&](const Ecriture& e, int mois, int) {
    // m 0 takes every month; which receipt types count depends on c.OptionsRecettes.
    if ((m == 0 || mois == m) && EstRecetteComptee(e.TypeRecette, c.OptionsRecettes)) total += MontantBase(c, e);
  });
  return total;
}

Monnaie TotalDepose(const Compta& c, int a) {
  Monnaie total;
  if (!Associe(a)) return total;
  const int n = NombreAssocies(c);
  ChaqueLigne(c, [&](const Ecriture& e, int, int) {
    if (!EstRecette(e)) return;
    if (e.Medecin == a) total += MontantBase(c, e);
    else if (e.Medecin == 0 && n > 0) total += MonnaieDeCalcul(MontantBase(c, e).versDouble() / n);
  });
  return total;
}

Monnaie TotalDeductibleMedecin(const Compta& c, const ResultatsCalcul& r, int k, int a) {
  return TotalMedecin(c, k, a, [&](int m, int p) { return r.PartProLigneMedecin[m][p][a]; });
}

Monnaie TotalPartMedecin(const Compta& c, const ResultatsCalcul& r, int k, int a) {
  return TotalMedecin(c, k, a, [&](int m, int p) { return r.PartLigneMedecin[m][p][a]; });
}

Monnaie TotalNonDeductibleMedecin(const Compta& c, const ResultatsCalcul& r, int k, int a) {
  // The non-deductible share is the associate's whole share minus their professional share, line
  // by line.
  return TotalMedecin(c, k, a,
                      [&](int m, int p) { return r.PartLigneMedecin[m][p][a] - r.PartProLigneMedecin[m][p][a]; });
}

Monnaie SoldeFinDecembre(const Compta& c, const ResultatsCalcul& r) {
  return r.SoldeLigne[NombreMois][LignesDecembre(c)];
}

Monnaie SoldeFinDecembreMedecin(const Compta& c, const ResultatsCalcul& r, int a) {
  if (!Associe(a)) return {};
  return r.SoldeLigneMedecin[NombreMois][LignesDecembre(c)][a];
}

}  // namespace qjk
