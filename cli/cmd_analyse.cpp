// Subcommand analyse: the grid of the debit/credit analysis in one of its four views, one line
// per grid row, cells separated by tabs.
#include <ostream>
#include <string>

#include "cli/commande.h"
#include "core/declaration/analyse.h"

namespace qjk::cli {
namespace {

struct ArgumentsAnalyse {
  std::string journal;
  // Stays 0 only until parsing: the option is required, so Analyse always sees the value given.
  int vue = 0;
};

void DeclareAnalyse(CLI::App& s, ArgumentsAnalyse& o) {
  // Analyse casts these numbers straight to VueAnalyse, so their meaning here must match that
  // enumeration's values.
  s.add_option("--vue", o.vue,
               "1 recettes et dépenses professionnelles, 2 état du compte pro, 3 toutes recettes et toutes "
               "dépenses, 4 toutes recettes et dépenses personnelles")
      ->type_name("1..4")
      ->required()
      ->transform(Entier(1, 4, "vue invalide"));
}

// Computes the analysis for the chosen view, lays it out as rows and prints each row with tabs
// only between cells. A row {"A","B","C"} prints as A, tab, B, tab, C, then a newline, with no
// trailing tab.
int Analyse(const ArgumentsAnalyse& o, Carnolet& carnolet, const Contexte& ctx) {
  const VueAnalyse v = static_cast<VueAnalyse>(o.vue);
  for (const auto& rangee : ConstruitGrilleAnalyse(CalculeAnalyse(carnolet.compta, v), v)) {
    for (std::size_t col = 0; col < rangee.size(); ++col) ctx.out << (col ? "\t" : "") << rangee[col];
    ctx.out << '\n';
  }
  return 0;
}

const Enregistrement analyse{SurJournal("analyse",
                                        "Affiche la grille de l'analyse recettes/dépenses débit/crédit de l'année "
                                        ": une ligne par rangée, cellules séparées par des tabulations.",
                                        Lecture::Ouverture, &DeclareAnalyse, &Analyse)};

}  // namespace
}  // namespace qjk::cli
