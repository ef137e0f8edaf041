// CalculeCompta walks every line once: spread into the month totals, account balance, shares
// and associates' balances. Nothing is allocated: the results are the caller's fixed arrays.
#include "core/compute/calcul_compta.h"

#include "core/compute/calcul_ligne.h"
#include "core/compute/partage.h"

namespace qjk {
namespace {

// Clears per-month results from month premier. Calcule passes 1 and EffaceResultats passes 0. The
// half-year and year totals are always cleared.
void EffaceMois(ResultatsCalcul& r, int premier) {
  for (int m = premier; m <= NombreMois; ++m) {
    // The clearing is needed because AjouteVentilation only adds into TotauxMois. Positions past a
    // month's last line must not keep values from an earlier run. PartageLigne also expects its
    // arrays cleared.
    r.TotauxMois[m].fill({});
    r.SoldeLigne[m].fill({});
    r.SoldeLigneMedecin[m].fill({});
    r.PartLigneMedecin[m].fill({});
    r.PartProLigneMedecin[m].fill({});
  }
  r.TotauxAnnee.fill({});
  r.TotauxSemestre.fill({});
}

void TotauxRecettes(const Compta& c, ResultatsCalcul& r, int m) {
  const auto& t = r.TotauxMois[m];
  Monnaie recettes, toutes;
  // toutes takes every receipt kind. recettes takes only the kinds that OptionsRecettes lets
  // count.
  for (int k : TypesRecettes) {
    toutes += t[k];
    if (EstRecetteComptee(k, c.OptionsRecettes)) recettes += t[k];
  }
  r.TotalRecettesMois[m] = recettes;
  r.TotalToutesRecettesMois[m] = toutes;
}

void TotauxAnnuels(const Compta& c, ResultatsCalcul& r) {
  for (int k = 1; k <= 100; ++k) {
    // Kinds with no year total, or whose column has a blank label, keep the zero left by
    // EffaceMois.
    if (!AUnTotalAnnee(k) || NomVide(c.LibellesColonnes[k])) continue;
    Monnaie annee, semestre;
    for (int m = 1; m <= NombreMois; ++m) {
      annee += r.TotauxMois[m][k];
      // The half-year total is the running sum taken after June.
      if (m == 6) semestre = annee;
    }
    r.TotauxAnnee[k] = annee;
    r.TotauxSemestre[k] = semestre;
  }
}

void Calcule(const Compta& c, ResultatsCalcul& r) {
  EffaceMois(r, 1);

  const bool groupe = c.Groupe;
  const bool surCoche = c.CalculCoche;
  TableChiffres chiffres;
  if (groupe) {
    // The turnovers are summed once for the whole computation. A missing one marks the flag with
    // -1.
    chiffres = PrepareChiffres(c);
    if (chiffres.manquant) r.ChiffreAffairesManquant = -1;
    for (int a = 1; a <= NombreMedecins; ++a) r.SoldeLigneMedecin[1][0][a] = c.SoldeInitialMedecin[a];
  }
  // n stays 0 for a journal that is not a group, so the associate loop below never runs.
  const int n = chiffres.n;
  r.SoldeLigne[1][0] = c.SoldeInitial;

  for (int m = 1; m <= NombreMois; ++m) {
    const auto& lignes = c.Lignes[m];
    auto& solde = r.SoldeLigne[m];
    auto& soldeMedecin = r.SoldeLigneMedecin[m];
    int j = 0;
    // The loop stops at the first empty line, and j ends as the month's line count.
    for (; j < LignesParMois && !lignes[j].estVide(); ++j) {
      const Ecriture& e = lignes[j];
      const ValeurLigne v = ValoriseLigne(c, e);
      AjouteVentilation(e, v, r.TotauxMois[m]);
      const Monnaie mouvement = MouvementCompte(e, v.base);
      // In ticked mode, an unticked line carries the balance over. A balance of 100 and an
      // unticked receipt of 30 give 100, or 130 in the other mode.
      solde[j + 1] = (!surCoche || e.Coche) ? solde[j] + mouvement : solde[j];
      if (!groupe) continue;
      ParMedecin& part = r.PartLigneMedecin[m][j];
      if (!PartageLigne(c, chiffres, e, m, v, part, r.PartProLigneMedecin[m][j])) r.ChiffreAffairesManquant = -1;
      // Associates' balances follow the account's rule, over every line, ticked or not.
      const int signe = EstRecette(e) ? 1 : (e.Origine == Colonne::ComptePro ? -1 : 0);
      for (int a = 1; a <= n; ++a) {
        if (signe > 0) soldeMedecin[j + 1][a] = soldeMedecin[j][a] + part[a];
        else if (signe < 0) soldeMedecin[j + 1][a] = soldeMedecin[j][a] - part[a];
        else soldeMedecin[j + 1][a] = soldeMedecin[j][a];
      }
    }
    TotauxRecettes(c, r, m);
    if (m < NombreMois) {
      // The closing balance becomes the next month's position 0. December's closing balance stays
      // in SoldeLigne[12][j].
      r.SoldeLigne[m + 1][0] = solde[j];
      if (groupe) r.SoldeLigneMedecin[m + 1][0] = soldeMedecin[j];
    }
  }
  TotauxAnnuels(c, r);
}

}  // namespace

void CalculeCompta(const Compta& c, ResultatsCalcul& r) {
  // The flag is reset even when CalculAuto is off and nothing else changes.
  r.ChiffreAffairesManquant = 0;
  if (c.CalculAuto) Calcule(c, r);
}

void CalculeComptaForce(const Compta& c, ResultatsCalcul& r) {
  r.ChiffreAffairesManquant = 0;
  Calcule(c, r);
}

void EffaceResultats(ResultatsCalcul& r) {
  // Passing 0 also clears month 0, which Calcule never touches.
  EffaceMois(r, 0);
  r.TotalRecettesMois.fill({});
  r.TotalToutesRecettesMois.fill({});
  r.ChiffreAffairesManquant = 0;
}

void TVAMois(const Compta& c, int m, Monnaie& collectee, Monnaie& deductible) {
  // An out-of-range month leaves both accumulators unchanged.
  if (m < 1 || m > NombreMois) return;
  for (const Ecriture& e : c.Lignes[m]) {
    if (e.estVide()) break;
    (EstRecette(e) ? collectee : deductible) += e.Montant - e.MontantHT;
  }
}

Monnaie TotalDestination(const Compta& c, int k, bool avecAjustements) {
  Monnaie total;
  for (int m = 1; m <= NombreMois; ++m) {
    for (const Ecriture& e : c.Lignes[m]) {
      if (e.estVide()) break;
      // Every line counts, ticked or not, at its base amount.
      if (e.Destination == k) total += MontantBase(c, e);
    }
  }
  // The k range check keeps the index inside the expense columns 0..49.
  if (avecAjustements && k >= 0 && k < 50) total += c.FraisImportes[k].Montant + c.Regularisations[k].Montant;
  return total;
}

void ChoisitCalculAuto(Compta& c, ResultatsCalcul& r, bool actif) {
  c.CalculAuto = actif;
  // Turning the mode off leaves the current results as they are.
  if (actif) CalculeCompta(c, r);
}

void ChoisitCalculCoche(Compta& c, ResultatsCalcul& r, bool surCoche) {
  c.CalculCoche = surCoche;
  // The recomputation goes through CalculeCompta, so it happens only while CalculAuto is on.
  CalculeCompta(c, r);
}

}  // namespace qjk
