// Subcommand das2: the DAS2 aid's list as its window shows it, with a point as decimal separator.
#include <ostream>
#include <string>

#include "cli/commande.h"
#include "core/declaration/das2.h"
#include "core/declaration/etats.h"

namespace qjk::cli {
namespace {

int DAS2(Carnolet& carnolet, const Contexte& ctx) {
  ctx.out << TexteAffiche(AideDAS2(carnolet.compta, '.'));
  return 0;
}

const Enregistrement das2{SurJournal("das2",
                                     "Affiche l'aide au DAS2 : les remplacements, honoraires et cotisations "
                                     "versés, comme sa fenêtre.",
                                     Lecture::Ouverture, &DAS2)};

}  // namespace
}  // namespace qjk::cli
