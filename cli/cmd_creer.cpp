// Subcommands creer (a new journal, as "&Nouveau" does) and exemple (the example journal).
#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>

#include "cli/commande.h"
#include "core/main/carnolets.h"
#include "core/main/exemple.h"

namespace qjk::cli {
namespace {

// The three flags default to false, so without them the new journal is professional, for one
// doctor, and without VAT.
struct ArgumentsCreer {
  std::string dossier;
  std::string nom;
  bool personnel = false;
  bool groupe = false;
  bool tva = false;
};

void DeclareCreer(CLI::App& s, ArgumentsCreer& o) {
  s.add_option("DOSSIER", o.dossier, "dossier du nouveau carnolet")->required();
  s.add_option("NOM", o.nom, "nom du carnolet, sans extension")->required();
  s.add_flag("--personnel", o.personnel, "carnolet personnel (professionnel par défaut)");
  s.add_flag("--groupe", o.groupe, "pour un groupe de médecins (un seul médecin par défaut)");
  s.add_flag("--tva", o.tva, "gère la TVA");
}

int Creer(const ArgumentsCreer& o, const Contexte& ctx) {
  // The name is examined against the absolute folder before anything is created. nom.base is the
  // path that is both created and printed.
  const ExamenNom nom = ExamineNomCarnolet(std::filesystem::absolute(o.dossier), o.nom);
  switch (nom.etat) {
    case EtatNom::Ok: break;
    // An empty name is reported through Signale as a usage error (MauvaisArguments). Every other
    // refusal goes through Echec.
    case EtatNom::Vide: ctx.Signale("nom vide"); return MauvaisArguments;
    case EtatNom::Structure: return ctx.Echec("Ne pas utiliser le nom 'structure'");
    case EtatNom::Invalide: return ctx.Echec("Nom non valide, redonner un nom.");
    case EtatNom::Existe: return ctx.Echec("Un carnolet existe déjà avec ce nom!!");
  }
  // CreeCompta fills this Compta in place. The unique_ptr frees it when Creer returns.
  auto c = std::make_unique<Compta>();
  // Each flag names the non-default choice, hence the negations. For example, --groupe alone gives
  // professionnel true, seulMedecin false and tva false.
  const OptionsCreation creation{.professionnel = !o.personnel, .seulMedecin = !o.groupe, .tva = o.tva};
  // On failure CreeCompta returns a message, and nothing is printed.
  if (auto e = CreeCompta(*c, nom.base, creation)) return ctx.Echec(*e);
  ctx.out << nom.base.string() << '\n';
  return 0;
}

struct ArgumentsExemple {
  std::string dossier;
  int annee = 0;  // 0: this year
};

void DeclareExemple(CLI::App& s, ArgumentsExemple& o) {
  s.add_option("DOSSIER", o.dossier, "dossier où créer le carnolet d'exemple")->required();
  // The range 1900..9999 rejects an explicit 0, so an annee of 0 can only mean the option was
  // absent.
  s.add_option("--annee", o.annee, "année du carnolet, 1900 à 9999 (l'année en cours par défaut)")
      ->type_name("N")
      ->transform(Entier(1900, 9999, "année invalide"));
}

int Exemple(const ArgumentsExemple& o, const Contexte& ctx) {
  // The current year comes from the system clock's date in UTC, so close to midnight on New Year's
  // Eve it can differ from the local year.
  const int annee = o.annee != 0 ? o.annee
                                 : static_cast<int>(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(
                                                                                    std::chrono::system_clock::now()))
                                                        .year());
  const auto dossier = std::filesystem::absolute(o.dossier);
  auto c = std::make_unique<Compta>();
  if (auto e = CreeExemple(*c, dossier, annee)) return ctx.Echec(*e);
  // The printed path is built here from NomExemple with the same year that was passed to
  // CreeExemple.
  ctx.out << (dossier / NomExemple(annee)).string() << '\n';
  return 0;
}

const Enregistrement creer{Simple("creer",
                                  "Crée un carnolet comme « Nouveau » (professionnel, un seul médecin, sans TVA par "
                                  "défaut) et affiche son chemin.",
                                  &DeclareCreer, &Creer)};
const Enregistrement exemple{
    Simple("exemple", "Crée le carnolet d'exemple (Exemple + année) dans le dossier et affiche son chemin.",
           &DeclareExemple, &Exemple)};

}  // namespace
}  // namespace qjk::cli
