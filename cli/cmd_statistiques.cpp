// Subcommand statistiques: the statistics as their window shows them: the journal's statement,
// or for a group journal the practice's situation, or with --associe N that associate's.
#include <ostream>
#include <string>

#include "cli/commande.h"
#include "core/declaration/etats.h"
#include "core/declaration/statistiques.h"

namespace qjk::cli {
namespace {

struct ArgumentsStatistiques {
  std::string journal;
  int associe = -1;  // -1: not given
};

void DeclareStatistiques(CLI::App& s, ArgumentsStatistiques& o) {
  s.add_option("--associe", o.associe, "l'associé, 1 à 10 (0 : tout le cabinet), d'un carnolet de groupe")
      ->type_name("N")
      ->transform(Entier(0, NombreMedecins, "associé invalide"));
}

int Statistiques(const ArgumentsStatistiques& o, Carnolet& carnolet, const Contexte& ctx) {
  const Compta& c = carnolet.compta;
  if (o.associe >= 0 && !c.Groupe) return ctx.Echec("ce carnolet n'est pas un carnolet de groupe");
  ctx.out << TexteAffiche(EtatStatistiques(c, carnolet.resultats, o.associe < 0 ? 0 : o.associe));
  return 0;
}

const Enregistrement statistiques{SurJournal("statistiques",
                                             "Affiche les statistiques de l'année, comme leur fenêtre.",
                                             Lecture::Chiffres, &DeclareStatistiques, &Statistiques)};

}  // namespace
}  // namespace qjk::cli
