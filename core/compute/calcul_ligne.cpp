// Line valuation: the floating-point steps are rounded back to four decimals, ties to even.
#include "core/compute/calcul_ligne.h"

#include <cmath>
#include <limits>

namespace qjk {

Monnaie MonnaieDeCalculHorsLimites(double v) {
  if (std::isnan(v)) return {};
  if (auto m = Monnaie::depuisDouble(v)) return *m;
  return Monnaie::depuisDixMilliemes(v > 0 ? std::numeric_limits<std::int64_t>::max()
                                           : std::numeric_limits<std::int64_t>::min());
}

Monnaie MontantBase(const Compta& c, const Ecriture& e) { return c.GereTVA ? e.MontantHT : e.Montant; }

namespace {

Monnaie Pro(Monnaie b, const Ecriture& e) {
  if (e.partProEnMontant()) return -e.PourcentPro;
  return MonnaieDeCalcul(b.versDouble() * e.PourcentPro.versDouble() / 100);
}

Monnaie Privee(Monnaie b, const Ecriture& e) {
  if (e.partProEnMontant()) return b + e.PourcentPro;
  return MonnaieDeCalcul(b.versDouble() * (100 - e.PourcentPro.versDouble()) / 100);
}

bool TypeValide(int k) { return k >= 0 && k < NombreTypesColonnes; }

}  // namespace

Monnaie PartPro(const Compta& c, const Ecriture& e) { return Pro(MontantBase(c, e), e); }
Monnaie PartPrivee(const Compta& c, const Ecriture& e) { return Privee(MontantBase(c, e), e); }

ValeurLigne ValoriseLigne(const Compta& c, const Ecriture& e) {
  const Monnaie b = MontantBase(c, e);
  return {b, Pro(b, e), Privee(b, e)};
}

// The rate is in hundredths of a percent: the VAT is TauxTVA x MontantHT / 10000, rounded once.
void TTCdeHT(Ecriture& e) {
  const __int128 tva = static_cast<__int128>(e.TauxTVA) * e.MontantHT.dixMilliemes();
  e.Montant = e.MontantHT + Monnaie::depuisDixMilliemes(DiviseArrondiPair(tva, 10000));
}

void HTdeTTC(Ecriture& e) {
  const int diviseur = 10000 + e.TauxTVA;
  if (diviseur == 0) return;
  e.MontantHT = Monnaie::depuisDixMilliemes(
      DiviseArrondiPair(static_cast<__int128>(e.Montant.dixMilliemes()) * 10000, diviseur));
}

void AjouteVentilation(const Ecriture& e, const ValeurLigne& v, std::array<Monnaie, NombreTypesColonnes>& totaux) {
  if (EstRecette(e)) {
    if (EstTypeRecetteCalcule(e.TypeRecette)) totaux[e.TypeRecette] += v.base;
    return;
  }
  // An expense, or a line of neither kind, which counts as an expense of no column.
  const int d = e.Destination;
  if (EstDestinationEntiere(d)) {
    totaux[d] += v.base;
  } else {
    if (TypeValide(d)) totaux[d] += v.pro;
    totaux[Colonne::PartPro] += v.pro;
    totaux[Colonne::ComptePraticien] += v.privee;
  }
  if (TypeValide(e.Origine)) totaux[e.Origine] += v.base;
}

Monnaie MouvementCompte(const Ecriture& e, Monnaie base) {
  if (EstRecette(e)) return base;
  if (e.Origine == Colonne::ComptePro) return -base;
  return {};
}

}  // namespace qjk
