// Depreciation plans: straight-line with a prorata by half month or by day, declining balance
// with its coefficients and the switch to straight-line on the remaining years, and over twelve
// months; a sale ends the plan with a prorated allowance and gives the gain or loss.
// Rates and fractions are single precision, as the plans users already hold were computed;
// every product is computed in double precision and rounded to four decimals, ties to even.
// Two guards against plans that do not add up:
//  - a straight-line allowance never exceeds the value left, and a fractional period gets a
//    last row that takes what is left, so the plan ends at 0;
//  - in the day prorata a 31st counts as the 30th (months of 30 days), so that a purchase on
//    31 December still depreciates its one day and a sale on 31 December no more than a year.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/workspace/monnaie.h"

namespace qjk {

enum class MethodeAmortissement { Lineaire, Degressif, SurDouzeMois };

// The longest period: a table holds 50 rows.
inline constexpr int DureeMaximale = 49;

struct ParametresPlan {
  MethodeAmortissement methode = MethodeAmortissement::Lineaire;
  std::chrono::year_month_day achat;
  std::optional<std::chrono::year_month_day> vente;  // later than achat
  Monnaie base;
  Monnaie prixVente;
  Monnaie duree;  // years; 6.66 is a period of its own
  bool prorataJour = false;            // straight-line: by day instead of by half month
  bool acquisPeriodeSpeciale = false;  // declining balance: the 30 % increase of 17/10/01..31/03/02
};

struct AnneePlan {
  int annee = 0;
  Monnaie anterieur;  // depreciation of the earlier years
  Monnaie dotation;
  Monnaie residuel;
};

struct PlanAmortissement {
  std::optional<std::string> refus;     // the period cannot be used; nothing else is set
  std::vector<AnneePlan> annees;        // the rows shown, in order (row k = annees[k])
  std::optional<Monnaie> plusMoinsValue;  // sale price minus the value left, in the sale year
};

// The straight-line rate for a period (0.3333 for 3 years, 1/n for most).
float TauxLineaire(Monnaie duree);
// The declining-balance rate for a period and the year of acquisition; none for a period the
// table does not hold.
std::optional<float> TauxDegressif(Monnaie duree, int anneeAchat);

PlanAmortissement CalculePlan(const ParametresPlan& p);

}  // namespace qjk
