// Manual sharing of one expense among the associates, without its windows: the split window's
// check (the associates' amounts add up to the expense) and what the command "Saisir
// manuellement la répartition d'une dépense" does with the line of the current row.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/entry/saisie_ligne.h"
#include "core/workspace/compta.h"

namespace qjk {

using PartsSaisies = std::array<std::string, NombreMedecins>;

// The ten boxes as the split window opens on them.
PartsSaisies PartsAffichees(const std::array<Monnaie, NombreMedecins + 1>& parts, char separateur);

struct LectureParts {
  std::optional<int> invalide;  // the box (0..9) that holds no amount
  bool sommeDifferente = false;
  std::array<Monnaie, NombreMedecins> parts{};  // associates beyond the journal's: as they were
};
// Reads the boxes of the journal's associates (blank is 0) and checks that they add up to
// montant. The other associates keep the amounts they had in parts.
LectureParts LitParts(const Compta& c, Monnaie montant, const PartsSaisies& boites,
                      const std::array<Monnaie, NombreMedecins + 1>& parts);

// What the command does with the line of the current row.
enum class RepartitionLigne {
  Rien,          // no line there, or a receipt
  PasDeGroupe,   // a one-practitioner journal: nothing to share
  PasDAssocie,   // a group without named associates
  Question,      // the line is not in manual mode: ask first
  Fenetre,       // straight to the split window
};
RepartitionLigne ExamineRepartition(const Compta& c, const Ecriture* ligne);

namespace MessagesRepartition {
inline constexpr std::string_view PassageManuel =
    "Pour ventiler manuellement une dépense entre associés, il faut que la répartition soit de type manuelle.\n"
    "Voulez vous cela?";
inline constexpr std::string_view SommeDifferente = MessagesSaisie::SommeRepartition;
inline constexpr std::string_view PartNonValide = "Montant non valide";
}  // namespace MessagesRepartition

}  // namespace qjk
