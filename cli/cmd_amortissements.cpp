// Subcommand amortissements: the year's depreciation statement as "&Imprimer" prints it.
#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>

#include "cli/commande.h"
#include "core/depreciation/amortissements_annee.h"
#include "core/workspace/imprimante_texte.h"

namespace qjk::cli {
namespace {

struct ArgumentsAmortissements {
  std::string journal;
  int annee = 0;  // 0: the year the journal's name proposes
};

// Without --annee the field keeps 0, which Amortissements reads as "take the year from the
// journal's name".
void DeclareAmortissements(CLI::App& s, ArgumentsAmortissements& o) {
  s.add_option("--annee", o.annee, "l'année, 1 à 9999 (par défaut celle que porte le nom du carnolet)")
      ->type_name("A")
      ->transform(Entier(1, 9999, "année invalide"));
}

// Uses the given year. Otherwise it asks AnneeParDefaut, passing the journal's path and today's
// year, and fails with a message when the name yields no year.
int Amortissements(const ArgumentsAmortissements& o, Carnolet& c, const Contexte& ctx) {
  int annee = o.annee;
  if (annee == 0) {
    // Today's year is taken from the system clock floored to whole days, so it is the UTC calendar
    // year.
    const std::chrono::year enCours =
        std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())).year();
    const auto proposee = AnneeParDefaut(std::filesystem::path(c.compta.NomCompta), enCours);
    if (!proposee)
      return ctx.Echec("le nom du carnolet ne porte pas d'année : la donner par --annee");
    annee = *proposee;
  }
  // Computes the statement from the asset register for that year, with '.' as decimal separator.
  // It is then printed into a text printer whose pages go to standard output. A non-empty string
  // from the print call is an error message and makes the command fail.
  const TableauAmortissementsAnnee t = CalculeAmortissementsAnnee(c.compta.Registre, annee, '.');
  ImprimanteTexte p;
  if (std::string e = ImprimeAmortissementsAnnee(p, t, std::to_string(annee)); !e.empty()) return ctx.Echec(e);
  ctx.out << p.TextePages();
  return 0;
}

const Enregistrement amortissements{
    SurJournal("amortissements",
               "Affiche l'état des amortissements d'une année comme « Imprimer » l'imprime (immobilisations, "
               "dotation de l'année, SCM et totaux).",
               Lecture::Ouverture, &DeclareAmortissements, &Amortissements)};

}  // namespace
}  // namespace qjk::cli
