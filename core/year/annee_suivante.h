// The next year's journal made from this year's: the same structure, associates, settings,
// assets, 2035 layout and help texts, no line, the year's own figures cleared (2035 amounts,
// imported totals, regularisations, notes, miscellaneous gains) and, as balances at 1 January,
// the balances after December's last line. Also the repeating lines of the old year to propose
// for the new one. Nothing is written: the caller saves the new journal (or drops it).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/main/carnolets.h"
#include "core/main/espace.h"
#include "core/workspace/compta.h"

namespace qjk {

// Why the name typed for the new journal cannot be used, in French; nothing when it can (then
// base is the new journal's path). An empty name stops the command (vide). ancienne: the old
// journal's path; a journal open in espace under the new name (perhaps only in memory) counts
// as existing.
struct ExamenNomAnneeSuivante {
  bool vide = false;
  std::optional<std::string> refus;
  std::filesystem::path base;
};
ExamenNomAnneeSuivante ExamineNomAnneeSuivante(const std::filesystem::path& dossier, std::string_view saisie,
                                               const std::filesystem::path& ancienne, const Espace& espace);

// Makes n the next year's journal of a, named base. The balances come from a computation of a
// made whatever its CalculAuto says. Every modified flag of n is set.
void PrepareAnneeSuivante(Compta& n, const Compta& a, const std::filesystem::path& base);

// A line of the old year to propose for the new one, with the months between its copies.
struct PropositionRepetitive {
  Ecriture ligne;  // as it stands in the old journal (its Mois is the month it came from)
  int periode = 1;
};
struct LignesRepetitives {
  std::vector<PropositionRepetitive> propositions;
  bool limiteAtteinte = false;  // more lines would have been proposed than MaxPropositions
};
inline constexpr int MaxPropositions = 301;

// The repeating lines of a, in the order they are proposed: lines found on the same day with
// the same wording in November and December, then September and October (every month), then
// September and November, August and October (every other month, unless the month between
// holds it too). A line is proposed once whatever the passes that find it.
LignesRepetitives TrouveLignesRepetitives(const Compta& a);

// "Voulez-vous bien créer la compta de l'année qui suit la compta ... ?"
std::string QuestionAnneeSuivante(std::string_view nomCompta);

}  // namespace qjk
