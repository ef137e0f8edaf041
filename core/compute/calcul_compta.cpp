// CalculeCompta walks every line once: spread into the month totals, account balance, shares
// and associates' balances. Nothing is allocated; the results live in c.Resultats.
#include "core/compute/calcul_compta.h"

#include "core/compute/calcul_ligne.h"
#include "core/compute/partage.h"

namespace qjk {
namespace {

// Summary, number, percentage, day, wording and balance columns have no year total.
bool SansTotalAnnuel(int k) {
  switch (k) {
    case 54: case 55: case 81: case 82: case 90: case 91: case 92:
      return true;
    default:
      return false;
  }
}

bool Option(const std::string& options, std::size_t i) { return options.size() > i && options[i] == '1'; }

void EffaceMois(ResultatsCalcul& r, int premier) {
  for (int m = premier; m <= NombreMois; ++m) {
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
  Monnaie recettes = t[94] + t[95] + t[96] + t[59];
  if (Option(c.OptionsRecettes, 0)) recettes += t[93];
  if (Option(c.OptionsRecettes, 1)) recettes += t[58];
  r.TotalRecettesMois[m] = recettes;
  r.TotalToutesRecettesMois[m] = t[93] + t[94] + t[95] + t[96] + t[58] + t[59];
}

void TotauxAnnuels(const Compta& c, ResultatsCalcul& r) {
  for (int k = 1; k <= 100; ++k) {
    if (SansTotalAnnuel(k) || NomVide(c.LibellesColonnes[k])) continue;
    Monnaie annee, semestre;
    for (int m = 1; m <= NombreMois; ++m) {
      annee += r.TotauxMois[m][k];
      if (m == 6) semestre = annee;
    }
    r.TotauxAnnee[k] = annee;
    r.TotauxSemestre[k] = semestre;
  }
}

}  // namespace

void CalculeCompta(Compta& c) {
  ResultatsCalcul& r = c.Resultats;
  r.ChiffreAffairesManquant = 0;
  if (!Vrai(c.CalculAuto)) return;
  EffaceMois(r, 1);

  const bool groupe = Vrai(c.Groupe);
  const bool surCoche = Vrai(c.CalculCoche);
  TableChiffres chiffres;
  if (groupe) {
    chiffres = PrepareChiffres(c);
    if (chiffres.manquant) r.ChiffreAffairesManquant = -1;
    for (int a = 1; a <= NombreMedecins; ++a) r.SoldeLigneMedecin[1][0][a] = c.SoldeInitialMedecin[a];
  }
  const int n = chiffres.n;
  r.SoldeLigne[1][0] = c.SoldeInitial;

  for (int m = 1; m <= NombreMois; ++m) {
    const auto& lignes = c.Lignes[m];
    auto& solde = r.SoldeLigne[m];
    auto& soldeMedecin = r.SoldeLigneMedecin[m];
    int j = 0;
    for (; j < LignesParMois && !lignes[j].estVide(); ++j) {
      const Ecriture& e = lignes[j];
      const ValeurLigne v = ValoriseLigne(c, e);
      AjouteVentilation(e, v, r.TotauxMois[m]);
      const Monnaie mouvement = MouvementCompte(e, v.base);
      // Only a line shown as ticked (Coche = 1) counts; a stray value from a file does not.
      solde[j + 1] = (!surCoche || e.Coche == 1) ? solde[j] + mouvement : solde[j];
      if (!groupe) continue;
      ParMedecin& part = r.PartLigneMedecin[m][j];
      if (!PartageLigne(c, chiffres, e, m, v, part, r.PartProLigneMedecin[m][j])) r.ChiffreAffairesManquant = -1;
      // Associates' balances follow the account's rule, over every line, ticked or not.
      const int signe = EstRecette(e) ? 1 : (e.Origine == OrigineCompteProfessionnel ? -1 : 0);
      for (int a = 1; a <= n; ++a) {
        if (signe > 0) soldeMedecin[j + 1][a] = soldeMedecin[j][a] + part[a];
        else if (signe < 0) soldeMedecin[j + 1][a] = soldeMedecin[j][a] - part[a];
        else soldeMedecin[j + 1][a] = soldeMedecin[j][a];
      }
    }
    TotauxRecettes(c, r, m);
    if (m < NombreMois) {
      r.SoldeLigne[m + 1][0] = solde[j];
      if (groupe) r.SoldeLigneMedecin[m + 1][0] = soldeMedecin[j];
    }
  }
  TotauxAnnuels(c, r);
}

void EffaceResultats(Compta& c) {
  ResultatsCalcul& r = c.Resultats;
  EffaceMois(r, 0);
  r.TotalRecettesMois.fill({});
  r.TotalToutesRecettesMois.fill({});
  r.ChiffreAffairesManquant = 0;
}

void CalculeComptaForce(Compta& c) {
  const std::int16_t calculAuto = c.CalculAuto;
  c.CalculAuto = Booleen(true);
  CalculeCompta(c);
  c.CalculAuto = calculAuto;
}

void TVAMois(const Compta& c, int m, Monnaie& collectee, Monnaie& deductible) {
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
      if (e.Destination == k) total += MontantBase(c, e);
    }
  }
  if (avecAjustements && k >= 0 && k < 50) total += c.FraisImportes[k].Montant + c.Regularisations[k].Montant;
  return total;
}

void ChoisitCalculAuto(Compta& c, bool actif) {
  c.CalculAuto = Booleen(actif);
  if (actif) CalculeCompta(c);
}

void ChoisitCalculCoche(Compta& c, bool surCoche) {
  c.CalculCoche = Booleen(surCoche);
  CalculeCompta(c);
}

}  // namespace qjk
