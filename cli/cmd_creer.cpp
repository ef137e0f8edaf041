// Subcommands creer (a new journal, as "&Nouveau" does) and exemple (the example journal).
#include <chrono>
#include <ostream>

#include "cli/commande.h"
#include "core/main/carnolets.h"
#include "core/main/exemple.h"

namespace qjk::cli {
namespace {

bool Drapeau(Arguments& args, std::string_view nom) {
  for (auto it = args.begin(); it != args.end(); ++it) {
    if (*it == nom) {
      args.erase(it);
      return true;
    }
  }
  return false;
}

int Creer(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  Arguments args = arguments;
  OptionsCreation o;
  o.professionnel = !Drapeau(args, "--personnel");
  o.seulMedecin = !Drapeau(args, "--groupe");
  o.tva = Drapeau(args, "--tva");
  if (args.size() != 2) return Usage("creer", err);
  const auto dossier = std::filesystem::absolute(args[0]);
  const ExamenNom nom = ExamineNomCarnolet(dossier, args[1]);
  switch (nom.etat) {
    case EtatNom::Ok: break;
    case EtatNom::Vide: err << "qjk-cli creer : nom vide\n"; return MauvaisArguments;
    case EtatNom::Structure: err << "qjk-cli creer : Ne pas utiliser le nom 'structure'\n"; return EchecTravail;
    case EtatNom::Invalide: err << "qjk-cli creer : Nom non valide, redonner un nom.\n"; return EchecTravail;
    case EtatNom::Existe: err << "qjk-cli creer : Un carnolet existe déjà avec ce nom!!\n"; return EchecTravail;
  }
  auto c = NouvelleCompta();
  if (auto e = CreeCompta(*c, nom.base, o)) {
    err << "qjk-cli creer : " << *e << '\n';
    return EchecTravail;
  }
  out << nom.base.string() << '\n';
  return 0;
}

int Exemple(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  Arguments args = arguments;
  int annee = static_cast<int>(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(
                                                                std::chrono::system_clock::now()))
                                   .year());
  if (auto a = ExtraitOption(args, "--annee")) annee = std::atoi(a->c_str());
  if (args.size() != 1 || annee < 1900 || annee > 9999) return Usage("exemple", err);
  const auto dossier = std::filesystem::absolute(args[0]);
  auto c = NouvelleCompta();
  if (auto e = CreeExemple(*c, dossier, annee)) {
    err << "qjk-cli exemple : " << *e << '\n';
    return EchecTravail;
  }
  out << (dossier / NomExemple(annee)).string() << '\n';
  return 0;
}

const Enregistrement creer{{"creer", "DOSSIER NOM [--personnel] [--groupe] [--tva]",
                            "Crée un carnolet comme « Nouveau » (professionnel, un seul médecin, sans TVA par défaut) "
                            "et affiche son chemin.",
                            &Creer}};
const Enregistrement exemple{{"exemple", "DOSSIER [--annee N]",
                              "Crée le carnolet d'exemple (Exemple + année) dans le dossier et affiche son chemin.",
                              &Exemple}};

}  // namespace
}  // namespace qjk::cli
