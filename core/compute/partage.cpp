// Shares are computed in floating point and rounded back to four decimals each; they are not
// adjusted to add up to the line's amount.
#include "core/compute/partage.h"

namespace qjk {

// An empty name, or one made only of spaces and tabs, counts as empty.
bool NomVide(std::string_view nom) { return nom.find_first_not_of(" \t") == std::string_view::npos; }

int NombreAssocies(const Compta& c) {
  int n = 0;
  while (n < NombreMedecins && !NomVide(c.NomsMedecins[n + 1])) ++n;
  return n;
}

ModePartage ModeDePartage(const Compta& c, const Ecriture& e) {
  // A line's own value 1..5 decides directly. 0 defers to the journal's default, and any other
  // value means no sharing.
  switch (e.ModeRepartition) {
    case 1: return ModePartage::Egal;
    case 2: return ModePartage::Mois;
    case 3: return ModePartage::Trimestre;
    case 4: return ModePartage::Annee;
    case 5: return ModePartage::Manuel;
    case 0: break;
    default: return ModePartage::Aucun;
  }
  // The journal default uses other numbers than the line: here 0 is equal parts, and 1 defers to
  // the destination column.
  switch (c.RepartitionDefaut) {
    case 0: return ModePartage::Egal;
    case 2: return ModePartage::Mois;
    case 3: return ModePartage::Trimestre;
    case 4: return ModePartage::Annee;
    case 1: break;
    default: return ModePartage::Aucun;
  }
  const int d = e.Destination;
  // A destination outside RepartitionColonne gives no sharing rather than reading out of range.
  if (d < 0 || d >= static_cast<int>(c.RepartitionColonne.size())) return ModePartage::Aucun;
  switch (c.RepartitionColonne[d]) {
    case 0: return ModePartage::Egal;
    case 1: return ModePartage::Mois;
    case 2: return ModePartage::Trimestre;
    case 3: return ModePartage::Annee;
    default: return ModePartage::Aucun;
  }
}

TableChiffres PrepareChiffres(const Compta& c) {
  TableChiffres t;
  t.n = NombreAssocies(c);
  // Sums are made in exact money and only then turned into doubles.
  std::array<std::array<Monnaie, NombreMedecins + 1>, NombreMois> ca{};
  for (int m = 0; m < NombreMois; ++m) {
    for (int a = 1; a <= t.n; ++a) {
      ca[m][a] = c.ChiffreAffaires[m][a];
      // A zero turnover becomes 1 in the copy only. With turnovers 0 and 3, the weights become 1
      // and 3, giving shares of 1/4 and 3/4.
      if (ca[m][a].estNul()) {
        ca[m][a] = Monnaie::depuisEntier(1);
        t.manquant = true;
      }
    }
  }
  Monnaie sommeAnnee;
  std::array<Monnaie, 4> sommeTrimestre{};
  for (int a = 1; a <= t.n; ++a) {
    Monnaie annee;
    for (int q = 0; q < 4; ++q) {
      // Quarter q covers month indexes 3q to 3q+2. q = 1 is months 3, 4 and 5, April to June.
      Monnaie trimestre = ca[3 * q][a] + ca[3 * q + 1][a] + ca[3 * q + 2][a];
      t.trimestre[q][a] = trimestre.versDouble();
      sommeTrimestre[q] += trimestre;
      annee += trimestre;
    }
    t.annee[a] = annee.versDouble();
    sommeAnnee += annee;
  }
  for (int m = 0; m < NombreMois; ++m) {
    Monnaie s;
    for (int a = 1; a <= t.n; ++a) {
      t.mois[m][a] = ca[m][a].versDouble();
      s += ca[m][a];
    }
    // Each month's sum covers the n associates only, which matches the weights it divides.
    t.sommeMois[m] = s.versDouble();
  }
  for (int q = 0; q < 4; ++q) t.sommeTrimestre[q] = sommeTrimestre[q].versDouble();
  t.sommeAnnee = sommeAnnee.versDouble();
  return t;
}

namespace {

void PartsEgales(int n, const ValeurLigne& v, bool avecPro, ParMedecin& part, ParMedecin& partPro) {
  const double b = v.base.versDouble();
  const double p = v.pro.versDouble();
  for (int a = 1; a <= n; ++a) {
    // Each share is rounded on its own. A base of 100 over 3 associates gives 33.3333 each,
    // 99.9999 in total.
    part[a] = MonnaieDeCalcul(b / n);
    partPro[a] = avecPro ? MonnaieDeCalcul(p / n) : Monnaie{};
  }
}

// Shares in proportion to poids[1..n] whose sum is somme; false when somme is 0.
bool PartsProportionnelles(int n, const std::array<double, NombreMedecins + 1>& poids, double somme,
                           const ValeurLigne& v, ParMedecin& part, ParMedecin& partPro) {
  // A sum of 0 leaves part and partPro untouched and returns false.
  if (somme == 0) return false;
  const double b = v.base.versDouble();
  const double p = v.pro.versDouble();
  for (int a = 1; a <= n; ++a) {
    part[a] = MonnaieDeCalcul(b * poids[a] / somme);
    partPro[a] = MonnaieDeCalcul(p * poids[a] / somme);
  }
  return true;
}

}  // namespace

bool PartageLigne(const Compta& c, const TableChiffres& t, const Ecriture& e, int m, const ValeurLigne& v,
                  ParMedecin& part, ParMedecin& partPro) {
  const int n = t.n;
  // With no associates, nothing is written and it does not count as a failure.
  if (n == 0) return true;
  if (EstRecette(e)) {
    // All of it to the associate who deposited it, else equal parts.
    if (e.Medecin >= 1 && e.Medecin <= NombreMedecins) {
      for (int a = 1; a <= n; ++a) part[a] = {};
      part[e.Medecin] = v.base;
    } else {
      PartsEgales(n, v, false, part, partPro);
    }
    // Receipts carry no professional part in either branch.
    for (int a = 1; a <= n; ++a) partPro[a] = {};
    return true;
  }
  bool sommeNonNulle = true;
  switch (ModeDePartage(c, e)) {
    case ModePartage::Aucun:
      // No sharing leaves both arrays at the zeros they came with.
      return true;
    case ModePartage::Egal:
      PartsEgales(n, v, true, part, partPro);
      return true;
    case ModePartage::Mois:
      // The table's months are 0-based while m runs 1..12.
      sommeNonNulle = PartsProportionnelles(n, t.mois[m - 1], t.sommeMois[m - 1], v, part, partPro);
      break;
    case ModePartage::Trimestre: {
      // m = 5 (May) gives q = 1.
      const int q = (m - 1) / 3;
      sommeNonNulle = PartsProportionnelles(n, t.trimestre[q], t.sommeTrimestre[q], v, part, partPro);
      break;
    }
    case ModePartage::Annee:
      sommeNonNulle = PartsProportionnelles(n, t.annee, t.sommeAnnee, v, part, partPro);
      break;
    case ModePartage::Manuel: {
      const double pourcent = e.PourcentPro.versDouble();
      const double base = v.base.versDouble();
      for (int a = 1; a <= n; ++a) {
        // PartsManuelles is indexed from 0, one slot before the associate number.
        const Monnaie manuelle = e.PartsManuelles[a - 1];
        part[a] = manuelle;
        if (!e.partProEnMontant())
          partPro[a] = MonnaieDeCalcul(manuelle.versDouble() * pourcent / 100);
        else  // the professional part is an amount: each associate carries it pro rata
          partPro[a] = base == 0 ? Monnaie{} : MonnaieDeCalcul(manuelle.versDouble() * -pourcent / base);
      }
      return true;
    }
  }
  // A zero sum falls back to equal parts, and the false result makes Calcule set
  // ChiffreAffairesManquant.
  if (!sommeNonNulle) PartsEgales(n, v, true, part, partPro);
  return sommeNonNulle;
}

}  // namespace qjk
