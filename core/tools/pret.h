// The loan calculator: monthly payment and repayment table of a loan from the typed texts of
// its window, and its printout. The table is computed in double precision; a refusal is
// returned as the message the window shows, and the boxes it leaves unchanged stay empty.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/tools/nombres_saisis.h"
#include "core/workspace/imprimante.h"

namespace qjk {

inline constexpr std::string_view MessageValeursPret = "Attention, saisir des valeurs correctes";
inline constexpr std::string_view MessageMoisPret = "Attention , mois entre 1 et 12";
inline constexpr std::string_view MessageAnneePret = "Attention , saisir une année valide";
// More payments than this are refused (one hundred years).
inline constexpr int MensualitesMax = 1200;

// The boxes of the loan window, as typed.
struct SaisiePret {
  std::string montant;      // Texte(0): amount borrowed
  std::string taux;         // Texte(1): annual rate; 1 or more is a percentage, below 1 a fraction
  std::string mensualites;  // Texte(2): number of monthly payments
  std::string annees;       // Texte(3): years, used when Texte(2) reads 0
  bool finDeMois = false;   // Check1: payments at the end of each month
  std::string premierMois;  // Texte(5): month of the first payment; 0 or empty for none
  std::string annee;        // Texte(6): year of the first payment
};

struct ResultatPret {
  std::string refus;                      // the message to show; empty when the table was made
  std::optional<std::string> mensualite;  // new text of Texte(4)
  std::optional<std::string> tableau;     // new text of Tableau
};

// Number of payments: the integer part of Texte(2), or when it is 0 of Texte(3) x 12.
std::int64_t NombreMensualites(const SaisiePret& s);

// The payment and the table, lines ended by CR LF, numbers written with the separators sep.
ResultatPret CalculePret(const SaisiePret& s, const Separateurs& sep);

// The printout, one document: title, the loan's terms as typed, then the table text as it
// stands. Returns the printer's error,
// empty when printed.
std::string ImprimePret(Imprimante& p, const SaisiePret& s, std::string_view tableau);

}  // namespace qjk
