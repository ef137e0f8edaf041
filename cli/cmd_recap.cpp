// Subcommand recap: the fee recap (or with --gains the miscellaneous gains listing) as its window
// shows it, with a point as decimal separator.
#include <ostream>
#include <string>

#include "cli/commande.h"
#include "core/declaration/etats.h"
#include "core/declaration/recapitulatif.h"

namespace qjk::cli {
namespace {

struct ArgumentsRecap {
  std::string journal;
  bool gains = false;
};

void DeclareRecap(CLI::App& s, ArgumentsRecap& o) {
  s.add_flag("--gains", o.gains, "la liste des gains divers au lieu du récapitulatif des honoraires");
}

int Recap(const ArgumentsRecap& o, Carnolet& carnolet, const Contexte& ctx) {
  const ModeRecap mode = o.gains ? ModeRecap::GainsDivers : ModeRecap::Honoraires;
  ctx.out << TexteAffiche(ConstruitRecap(carnolet.compta, carnolet.resultats, mode, '.').texte);
  return 0;
}

const Enregistrement recap{SurJournal("recap",
                                      "Affiche le récapitulatif des honoraires (ou des gains divers), comme sa "
                                      "fenêtre.",
                                      Lecture::Ouverture, &DeclareRecap, &Recap)};

}  // namespace
}  // namespace qjk::cli
