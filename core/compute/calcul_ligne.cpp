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

Monnaie MontantBase(const Compta& c, const Ecriture& e) { return c.GereTVA != 0 ? e.MontantHT : e.Montant; }

namespace {

Monnaie Pro(Monnaie b, Monnaie p) {
  if (p < Monnaie{}) return -p;
  return MonnaieDeCalcul(b.versDouble() * p.versDouble() / 100);
}

Monnaie Privee(Monnaie b, Monnaie p) {
  if (p < Monnaie{}) return b + p;
  return MonnaieDeCalcul(b.versDouble() * (100 - p.versDouble()) / 100);
}

bool TypeValide(int k) { return k >= 0 && k < NombreTypesColonnes; }

}  // namespace

Monnaie PartPro(const Compta& c, const Ecriture& e) { return Pro(MontantBase(c, e), e.PourcentPro); }
Monnaie PartPrivee(const Compta& c, const Ecriture& e) { return Privee(MontantBase(c, e), e.PourcentPro); }

ValeurLigne ValoriseLigne(const Compta& c, const Ecriture& e) {
  const Monnaie b = MontantBase(c, e);
  return {b, Pro(b, e.PourcentPro), Privee(b, e.PourcentPro)};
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
    switch (e.TypeRecette) {
      case 58: case 59: case 93: case 94: case 95: case 96: case 100:
        totaux[e.TypeRecette] += v.base;
        break;
      default:
        break;
    }
    return;
  }
  const int d = e.Destination;
  if (d == 51 || d == 52 || d == 100) {
    totaux[d] += v.base;
  } else {
    if (TypeValide(d)) totaux[d] += v.pro;
    totaux[TypePartPro] += v.pro;
    totaux[TypePartPrivee] += v.privee;
  }
  if (TypeValide(e.Origine)) totaux[e.Origine] += v.base;
}

Monnaie MouvementCompte(const Ecriture& e, Monnaie base) {
  if (EstRecette(e)) return base;
  if (e.Origine == OrigineCompteProfessionnel) return -base;
  return {};
}

}  // namespace qjk
