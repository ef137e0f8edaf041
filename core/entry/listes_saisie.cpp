// Origine and destination lists of the entry dialogs.
#include "core/entry/listes_saisie.h"

#include "core/workspace/compta.h"
#include "core/workspace/types_colonnes.h"

namespace qjk {
namespace {

// Empty text, or text made only of spaces, counts as blank.
bool Blanc(std::string_view t) { return t.find_first_not_of(' ') == std::string_view::npos; }


}  // namespace

// The position in the returned list is the index that LigneRecette uses for s.Origine, so the
// order must match the dialog's. Each entry's code is TypesRecettes[i - 1].
std::vector<ElementListe> ListeOriginesRecette(const Compta& c) {
  std::vector<ElementListe> l;
  for (int i = 1; i <= 6; ++i)
    if (i > 4 || !Blanc(c.ListeRecettes[i])) l.push_back({c.ListeRecettes[i], static_cast<std::int16_t>(TypesRecettes[i - 1])});
  return l;
}

std::vector<ElementListe> ListeOriginesDepense(const Compta& c) {
  std::vector<ElementListe> l;
  // Each column kind k that EstOrigine accepts and whose label is not blank is offered, coded by
  // k.
  for (int k = 0; k < NombreTypesColonnes; ++k)
    if (EstOrigine(k) && !Blanc(c.LibellesColonnes[k])) l.push_back({c.LibellesColonnes[k], static_cast<std::int16_t>(k)});
  return l;
}

std::vector<ElementListe> ListeFraisDepense(const Compta& c) {
  std::vector<ElementListe> l = {{"Compte du Praticien", 53},
                                 {"Amortir", 51},
                                 {"Retrocéder", 52},
                                 {"Virement fond SCM", 100},
                                 {"Charges sociales facultatives", 57}};
  // Entries 4..49 always hold their "Cpt: n" prefix; an unused column is one without label.
  for (int i = 4; i <= 49; ++i)
    if (!Blanc(c.LibellesColonnes[i - 3])) l.push_back({c.ListeDestinations[i], static_cast<std::int16_t>(i - 3)});
  return l;
}

}  // namespace qjk
