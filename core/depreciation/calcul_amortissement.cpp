// The depreciation plan, year by year.
#include "core/depreciation/calcul_amortissement.h"

#include <algorithm>
#include <array>

#include "core/compute/calcul_ligne.h"

namespace qjk {
namespace {

using Methode = MethodeAmortissement;

// Scales a count of years to Monnaie's ten-thousandths, so durations can be compared and switched
// on exactly.
constexpr std::int64_t Ans(std::int64_t n) { return n * Monnaie::Echelle; }

// Products are computed in double precision, with the float factors widened first, and
// MonnaieDeCalcul rounds the result to a Monnaie.
Monnaie Produit(Monnaie a, double f) { return MonnaieDeCalcul(a.versDouble() * f); }
Monnaie Produit(Monnaie a, float f1, float f2) {
  return MonnaieDeCalcul(a.versDouble() * static_cast<double>(f1) * static_cast<double>(f2));
}

// Single-precision fraction of a year, computed in double first.
float Fraction(double v) { return static_cast<float>(v); }

}  // namespace

float TauxLineaire(Monnaie duree) {
  switch (duree.dixMilliemes()) {
    case Ans(3): return 0.3333f;
    case Ans(6): return 0.1666f;
    case Ans(12): return 0.0833f;
    case Ans(15): return 0.0666f;
    case Ans(30): return 0.0333f;
    // Other periods get 1/n in single precision: 5 years gives 0.2.
    default: return static_cast<float>(1.0 / duree.versDouble());
  }
}

std::optional<float> TauxDegressif(Monnaie duree, int anneeAchat) {
  struct Taux {
    std::int64_t duree;
    float avant2001, depuis2001;
  };
  static constexpr std::array<Taux, 10> Table{{{Ans(3), 0.5f, 0.4166f},
                                               {Ans(4), 0.375f, 0.3125f},
                                               {Ans(5), 0.4f, 0.35f},
                                               {Ans(6), 0.3333f, 0.2916f},
                                               {66600, 0.375f, 0.3375f},
                                               {Ans(8), 0.3125f, 0.2813f},
                                               {Ans(10), 0.25f, 0.225f},
                                               {Ans(12), 0.2083f, 0.1874f},
                                               {Ans(15), 0.1666f, 0.15f},
                                               {Ans(20), 0.125f, 0.1125f}}};
  for (const Taux& t : Table)
    if (t.duree == duree.dixMilliemes()) return anneeAchat < 2001 ? t.avant2001 : t.depuis2001;
  return std::nullopt;
}

PlanAmortissement CalculePlan(const ParametresPlan& p) {
  PlanAmortissement plan;
  Monnaie n = p.duree;
  // A duration outside 1..DureeMaximale years is refused before anything else is set.
  if (n.dixMilliemes() < Ans(1) || n.dixMilliemes() > Ans(DureeMaximale)) {
    plan.refus = "Durée incorrecte....";
    return plan;
  }
  const int yA = static_cast<int>(p.achat.year());
  const int mA = static_cast<int>(static_cast<unsigned>(p.achat.month()));
  const int jA = static_cast<int>(static_cast<unsigned>(p.achat.day()));
  int yV = 0, mV = 0, jV = 0;
  if (p.vente) {
    yV = static_cast<int>(p.vente->year());
    mV = static_cast<int>(static_cast<unsigned>(p.vente->month()));
    jV = static_cast<int>(static_cast<unsigned>(p.vente->day()));
  }

  float t = 0, tD = 0;
  switch (p.methode) {
    case Methode::Lineaire: t = TauxLineaire(n); break;
    case Methode::Degressif: {
      if (n.dixMilliemes() < Ans(3)) {
        plan.refus = "Impossible d'amortir en dégressif sur moins de trois ans";
        return plan;
      }
      auto taux = TauxDegressif(n, yA);
      if (!taux) {
        plan.refus = "Durée : non prévue pas le logiciel";
        return plan;
      }
      tD = *taux;
      break;
    }
    // Over twelve months always runs over two calendar years, whatever duration was given.
    case Methode::SurDouzeMois: n = Monnaie::depuisEntier(2); break;
  }

  // Fractions of the first year and of the sale year. The day prorata counts months of 30 days.
  const bool lineaire = p.methode == Methode::Lineaire;
  const int jA30 = std::min(jA, 30), jV30 = std::min(jV, 30);
  float fP = 0, fS = 0;
  // By day, a purchase on April 1st gives (391 - 120 - 1) / 360 = 0.75 and one on December 31st
  // gives 1/360. By half month, April 20th gives 8.5/12 and April 10th gives 9/12.
  if (lineaire && p.prorataJour) fP = Fraction((391 - 30 * mA - jA30) / 360.0);
  else if (lineaire) fP = Fraction(((12 - mA) + (jA <= 14 ? 1.0 : 0.5)) / 12.0);
  else fP = Fraction((13 - mA) / 12.0);
  // Over twelve months puts the months before the purchase month in the second year: April gives
  // 3/12, while the first year takes (13 - 4)/12 = 9/12.
  if (p.methode == Methode::SurDouzeMois) fS = Fraction((mA - 1) / 12.0);
  if (mV != 0) {
    // By day, a sale on December 31st gives (360 + 30 - 30) / 360 = 1, a whole year. By half
    // month, a sale on or after the 15th adds half a month.
    if (lineaire && p.prorataJour) fS = Fraction((30 * mV + jV30 - 30) / 360.0);
    else if (lineaire) fS = Fraction(((mV - 1) + (jV >= 15 ? 0.5 : 0.0)) / 12.0);
    else if (p.methode == Methode::Degressif) fS = Fraction(mV / 12.0);
    else fS = Fraction((mA - 1) / 12.0);
  }

  const bool entier = n.dixMilliemes() % Monnaie::Echelle == 0;
  const int kEntier = static_cast<int>(n.dixMilliemes() / Monnaie::Echelle);
  // A fractional straight-line period gets one more row, which takes what is left.
  const int kMax = lineaire && !entier ? kEntier + 1 : kEntier;
  const Monnaie base = p.base;
  // Caps an allowance at what remains, but only for a positive base; a zero or negative base is
  // never capped.
  auto plafonne = [&base](Monnaie a, Monnaie reste) { return base > Monnaie{} && a > reste ? reste : a; };

  // Indices go up to kMax, at most DureeMaximale + 1, hence the +2 size.
  std::array<int, DureeMaximale + 2> an{};
  std::array<Monnaie, DureeMaximale + 2> A{}, Ant{}, R{};
  float m = 0;  // share of the first twelve months falling in the second year (30 % increase)
  bool fini = false;
  auto vendu = [&](int k) {
    // The gain or loss is the sale price minus the value left after this year's prorated
    // allowance; fini stops the loop, so later rows stay zero.
    plan.plusMoinsValue = p.prixVente - (base - (Ant[k] + A[k]));
    fini = true;
  };
  for (int k = 0; k <= kMax && !fini; ++k) {
    an[k] = yA + k;
    switch (p.methode) {
      case Methode::Lineaire:
        if (k == 0) {
          A[0] = plafonne(Produit(base, t, fP), base);
          R[0] = base - A[0];
        } else if (k == kMax) {
          Ant[k] = Ant[k - 1] + A[k - 1];
          if (an[k] == yV) {
            A[k] = Produit(R[k - 1], static_cast<double>(fS));
            vendu(k);
          } else {
            A[k] = R[k - 1];
          }
        } else {
          Ant[k] = Ant[k - 1] + A[k - 1];
          const bool venteCetteAnnee = an[k] == yV;
          A[k] = plafonne(Produit(base, t, venteCetteAnnee ? fS : 1.0f), R[k - 1]);
          R[k] = R[k - 1] - A[k];
          if (venteCetteAnnee) vendu(k);
        }
        break;
      case Methode::Degressif:
        if (k == 0) {
          // The first declining year is base × rate × the months from the purchase month: 10 000
          // at 0.35 bought in April gives 10 000 × 0.35 × 9/12 = 2 625.
          A[0] = Produit(base, tD, fP);
          if (p.acquisPeriodeSpeciale) {
            A[0] = Produit(A[0], 1.3);
            // m keeps the part of the increased first twelve months that falls in the second year,
            // and is applied once below.
            m = 1.0f - fP;
          }
          R[0] = base - A[0];
        } else if (entier && k == kEntier) {
          // In a whole-year declining plan index kEntier is never shown, because dernier stops
          // before it.
          an[k] = 0;
        } else {
          // The plan switches to straight-line when the value left spread over the remaining years
          // beats the declining allowance: 2 000 left with 2 years to go gives 1 000, against 700
          // at 0.35.
          const double lineaireRestant = R[k - 1].versDouble() / (n - Monnaie::depuisEntier(k)).versDouble();
          A[k] = Produit(R[k - 1], static_cast<double>(tD));
          if (A[k].versDouble() < lineaireRestant) A[k] = MonnaieDeCalcul(lineaireRestant);
          if (m != 0 && p.acquisPeriodeSpeciale) {
            const double a = A[k].versDouble();
            // The second year's allowance gets the 30 % increase on the share m only; m is then
            // reset, so no later year gets it.
            A[k] = MonnaieDeCalcul(static_cast<double>(1.0f - m) * a + 1.3 * static_cast<double>(m) * a);
            m = 0;
          }
          Ant[k] = Ant[k - 1] + A[k - 1];
          // In the sale year the allowance is cut to the months up to the sale month; Ant has
          // already been taken from the previous row.
          if (an[k] == yV) A[k] = Produit(A[k], static_cast<double>(fS));
          R[k] = R[k - 1] - A[k];
          if (an[k] == yV) vendu(k);
        }
        break;
      case Methode::SurDouzeMois:
        if (k == 0) {
          A[0] = Produit(base, static_cast<double>(fP));
          R[0] = base - A[0];
        } else if (k == 1) {
          A[1] = Produit(base, static_cast<double>(fS));
          Ant[1] = A[0];
        }
        break;
    }
  }

  // Declining balance ends in the n-th calendar year counting the year of acquisition.
  const int dernier = p.methode == Methode::Degressif ? kEntier - 1 : kMax;
  // Rows are emitted up to dernier and stop at the first zero allowance, which also drops the rows
  // left empty after a sale.
  for (int k = 0; k <= dernier && !A[k].estNul(); ++k) plan.annees.push_back({an[k], Ant[k], A[k], R[k]});
  return plan;
}

}  // namespace qjk
