// Subcommand resultats: the annual results as their window shows them; with --associes, the
// group's statement then each associate's, as the per-associate window shows them.
#include <ostream>
#include <string>

#include "cli/commande.h"
#include "core/compute/partage.h"
#include "core/declaration/etats.h"
#include "core/declaration/resultats_annee.h"

namespace qjk::cli {
namespace {

struct ArgumentsResultats {
  std::string journal;
  bool associes = false;
};

void DeclareResultats(CLI::App& s, ArgumentsResultats& o) {
  s.add_flag("--associes", o.associes,
             "le résultat du groupe puis celui de chaque associé (carnolet de groupe)");
}

int Resultats(const ArgumentsResultats& o, Carnolet& carnolet, const Contexte& ctx) {
  const Compta& c = carnolet.compta;
  // Without --associes, any journal gets ResultatsCompta with false.
  if (!o.associes) {
    ctx.out << TexteAffiche(ResultatsCompta(c, false).texte);
    return 0;
  }
  // This check runs before anything is printed, so a refusal leaves the output empty.
  if (!c.Groupe) return ctx.Echec("ce carnolet n'est pas un carnolet de groupe");
  ctx.out << TexteAffiche(ResultatsCompta(c, true).texte);
  // Each associate from 1 to NombreAssocies(c) follows the group's statement, in that order.
  for (int a = 1; a <= NombreAssocies(c); ++a) ctx.out << TexteAffiche(ResultatsMedecin(c, carnolet.resultats, a).texte);
  return 0;
}

// The journal is read with Lecture::Chiffres, as statistiques is.
const Enregistrement resultats{SurJournal("resultats",
                                          "Affiche les résultats annuels par frais, comme leur fenêtre (calcul "
                                          "fait sur toutes les opérations).",
                                          Lecture::Chiffres, &DeclareResultats, &Resultats)};

}  // namespace
}  // namespace qjk::cli
