// Subcommand annee-suivante: next year's journal written beside this year's, as "Créer l'année
// suivante" makes it (no repeating line: they are chosen one by one in the window).
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "cli/commande.h"
#include "core/main/journal.h"
#include "core/year/annee_suivante.h"

namespace qjk::cli {
namespace {

struct ArgumentsAnneeSuivante {
  std::string journal;
  std::string nouveau;
};

void DeclareAnneeSuivante(CLI::App& s, ArgumentsAnneeSuivante& o) {
  s.add_option("NOUVEAU", o.nouveau, "nom du nouveau carnolet, sans extension ni chemin (dans le dossier du carnolet)")
      ->required();
}

int AnneeSuivante(const ArgumentsAnneeSuivante& o, Carnolet& c, const Contexte& ctx) {
  const std::filesystem::path ancienne = std::filesystem::absolute(o.journal);
  const auto espace = std::make_unique<Espace>();  // nothing else is open here
  const ExamenNomAnneeSuivante e = ExamineNomAnneeSuivante(ancienne.parent_path(), o.nouveau, ancienne, *espace);
  if (e.vide) {
    ctx.Signale("nom vide");
    return MauvaisArguments;
  }
  if (e.refus) return ctx.Echec(*e.refus);
  auto n = std::make_unique<Compta>();
  PrepareAnneeSuivante(*n, c.compta, e.base);
  if (auto erreur = EnregistreCompta(*n)) return ctx.Echec(*erreur);
  ctx.out << e.base.string() << '\n';
  return 0;
}

const Enregistrement anneeSuivante{SurJournal(
    "annee-suivante",
    "Crée et enregistre le carnolet de l'année suivante (structure, associés, réglages, immobilisations, soldes au "
    "31/12 comme soldes au 1/1, sans ligne) et affiche son chemin.",
    Lecture::Ouverture, &DeclareAnneeSuivante, &AnneeSuivante)};

}  // namespace
}  // namespace qjk::cli
