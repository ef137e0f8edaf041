// Valuing one line: base amount, VAT relations, professional and private parts, the column kinds
// it feeds and how it moves the professional account.
#pragma once

#include <array>
#include <cmath>

#include "core/workspace/compta.h"
#include "core/workspace/types_colonnes.h"

namespace qjk {

// MontantHT when the journal manages VAT, else Montant.
Monnaie MontantBase(const Compta& c, const Ecriture& e);
// The professional part: the base times the percentage, or the amount itself when PourcentPro
// holds one. The private part is the rest. The grid's cells and the totals both use these.
Monnaie PartPro(const Compta& c, const Ecriture& e);
Monnaie PartPrivee(const Compta& c, const Ecriture& e);

// Montant from MontantHT and TauxTVA.
void TTCdeHT(Ecriture& e);
// MontantHT from Montant and TauxTVA; a rate of -100 % has no answer and leaves MontantHT as is.
void HTdeTTC(Ecriture& e);

// The base and both parts of a line, computed once for the spread and the sharing.
struct ValeurLigne {
  Monnaie base;
  Monnaie pro;
  Monnaie privee;
};
ValeurLigne ValoriseLigne(const Compta& c, const Ecriture& e);

// Adds what the line brings to each column kind into totaux. Kinds outside 0..200 (a damaged
// line) are ignored.
void AjouteVentilation(const Ecriture& e, const ValeurLigne& v, std::array<Monnaie, NombreTypesColonnes>& totaux);

// What the line adds to the professional account: +base for a receipt, -base for any other line
// paid from the account, nothing otherwise.
Monnaie MouvementCompte(const Ecriture& e, Monnaie base);

// v rounded to four decimals, ties to even; saturates instead of failing, 0 for NaN.
// Inline: it runs for every share of every line.
Monnaie MonnaieDeCalculHorsLimites(double v);
inline Monnaie MonnaieDeCalcul(double v) {
  const double x = v * Monnaie::Echelle;
  // llrint rounds in the default mode: to nearest, ties to even.
  if (x > -9.0e18 && x < 9.0e18) return Monnaie::depuisDixMilliemes(std::llrint(x));
  return MonnaieDeCalculHorsLimites(v);
}

}  // namespace qjk
