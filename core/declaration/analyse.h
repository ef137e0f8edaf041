// The debit/credit analysis: month by month, two series of a journal side by side (receipts and
// expenses, or credits and debits of the professional account) and their difference, in four
// views. Read from the lines alone; the grid shows whole euros rounded down, the chart the exact
// figures.
#pragma once

#include <array>
#include <string>

#include "core/workspace/compta.h"

namespace qjk {

enum class VueAnalyse {
  Professionnelle = 1,  // professional receipts, professional part of the expenses
  ComptePro = 2,        // credits and debits of the professional account
  Tout = 3,             // every receipt, every expense
  Personnelle = 4,      // every receipt, the private part of the expenses
};

struct Analyse {
  // Index 1..12 the months, 0 the year.
  std::array<Monnaie, NombreMois + 1> C{};  // receipts or credits
  std::array<Monnaie, NombreMois + 1> D{};  // expenses or debits
};
Analyse CalculeAnalyse(const Compta& c, VueAnalyse v);

// The grid: row 0 the column titles, rows 1..12 the months, row 13 the year; column 0 the
// month, then C, D and C - D in whole euros rounded down.
using GrilleAnalyse = std::array<std::array<std::string, 4>, 14>;
GrilleAnalyse ConstruitGrilleAnalyse(const Analyse& a, VueAnalyse v);

// The view's title and what each series holds.
struct TextesAnalyse {
  std::string titre;     // Labelcourbe
  std::string recettes;  // Label4, red
  std::string depenses;  // Label5, green
};
TextesAnalyse TextesVueAnalyse(const Compta& c, VueAnalyse v);

// "Etude du compte et de l'activité de " ... " (toutes opérations).".
std::string TitreAnalyse(const Compta& c);

}  // namespace qjk
