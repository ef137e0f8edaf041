// Subcommands on a journal's structure and data files: structure and donnees (print them as
// JSON), and modeles (write the two structure templates, to regenerate modeles/).
#include <filesystem>
#include <fstream>
#include <ostream>

#include "cli/commande.h"
#include "core/workspace/modeles.h"

namespace qjk::cli {
namespace {

template <typename T>
Json Tableau(const T& valeurs, std::size_t debut, std::size_t fin) {
  Json j = Json::array();
  for (std::size_t i = debut; i < fin; ++i) j.push_back(valeurs[i]);
  return j;
}

int Structure(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) return Usage("structure", err);
  auto c = NouvelleCompta();
  if (!OuvreJournal(*c, args[0], "structure", err)) return EchecTravail;
  Json libelles = Json::object();
  for (int k = 0; k < NombreTypesColonnes; ++k)
    if (!c->LibellesColonnes[k].empty()) libelles[std::to_string(k)] = c->LibellesColonnes[k];
  Json presentations = Json::array();
  for (const auto& p : c->Presentations) presentations.push_back(Tableau(p, 0, 100));
  Json chiffres = Json::array();
  for (const auto& mois : c->ChiffreAffaires) {
    Json m = Json::array();
    for (int a = 1; a <= NombreMedecins; ++a) m.push_back(JsonMontant(mois[a]));
    chiffres.push_back(m);
  }
  Imprime(out, Json{{"LibellesColonnes", libelles},
                    {"Presentations", presentations},
                    {"Correspondance2035", Tableau(c->Correspondance2035, 0, 100)},
                    {"NomsMedecins", Tableau(c->NomsMedecins, 1, NombreMedecins + 1)},
                    {"ChiffreAffaires", chiffres},
                    {"RepartitionColonne", Tableau(c->RepartitionColonne, 0, 101)},
                    {"RepartitionDefaut", c->RepartitionDefaut},
                    {"MoisCourant", c->MoisCourant},
                    {"PresentationCourante", c->PresentationCourante},
                    {"CalculCoche", c->CalculCoche},
                    {"CalculAuto", c->CalculAuto},
                    {"Couleurs", c->Couleurs},
                    {"Groupe", c->Groupe},
                    {"GereTVA", c->GereTVA},
                    {"TVACreation", c->TVACreation},
                    {"TaillePolice", c->TaillePolice},
                    {"OptionsRecettes", c->OptionsRecettes},
                    {"StructureModifiee", c->StructureModifiee},
                    {"ListeDestinations", Tableau(c->ListeDestinations, 0, c->ListeDestinations.size())},
                    {"ListeOrigines", Tableau(c->ListeOrigines, 0, c->ListeOrigines.size())},
                    {"ListeRecettes", Tableau(c->ListeRecettes, 0, c->ListeRecettes.size())}});
  return 0;
}

// The entries of a table of totals that hold something, by column kind.
Json Totaux(const std::array<TotalColonne, 101>& t, int debut, int fin) {
  Json j = Json::object();
  for (int k = debut; k <= fin; ++k)
    if (t[k] != TotalColonne{})
      j[std::to_string(k)] = Json{{"Numero", t[k].Numero}, {"Texte", t[k].Texte}, {"Montant", JsonMontant(t[k].Montant)}};
  return j;
}

int Donnees(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) return Usage("donnees", err);
  auto c = NouvelleCompta();
  if (!OuvreJournal(*c, args[0], "donnees", err)) return EchecTravail;
  Json declaration = Json::object();
  for (int r = 0; r < 150; ++r) {
    const Ligne2035& d = c->Declaration2035[r];
    if (d.Titre.empty() && d.Intitule.empty() && d.MontantDetail.estNul() && d.MontantLigne.estNul()) continue;
    declaration[std::to_string(r)] = Json{{"Titre", d.Titre},
                                          {"MontantDetail", JsonMontant(d.MontantDetail)},
                                          {"Intitule", d.Intitule},
                                          {"MontantLigne", JsonMontant(d.MontantLigne)}};
  }
  Imprime(out, Json{{"Version2035", c->Version2035},
                    {"Declaration2035", declaration},
                    {"FraisImportes", Totaux(c->FraisImportes, 1, 49)},
                    {"Regularisations", Totaux(c->Regularisations, 0, 99)},
                    {"NotesMois", Tableau(c->NotesMois, 0, 14)}});
  return 0;
}

int Modeles(const Arguments& args, std::ostream&, std::ostream& err) {
  if (args.size() != 1) return Usage("modeles", err);
  const std::filesystem::path dossier = args[0];
  for (Modele m : {Modele::Professionnel, Modele::Personnel}) {
    const std::filesystem::path chemin = dossier / (std::string(NomModele(m)) + ".qjs");
    const std::string octets = ContenuModele(m);
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    if (!f.flush()) {
      err << "qjk-cli modeles : impossible d'écrire " << chemin.string() << '\n';
      return EchecTravail;
    }
  }
  return 0;
}

const Enregistrement structure{
    {"structure", "JOURNAL", "Affiche la structure du carnolet (colonnes, présentations, réglages) en JSON.", &Structure}};
const Enregistrement donnees{
    {"donnees", "JOURNAL", "Affiche les données du carnolet (2035, frais importés, régularisations, notes) en JSON.",
     &Donnees}};
const Enregistrement modeles{{"modeles", "DOSSIER",
                              "Écrit les modèles Structure.qjs et Structure1.qjs dans DOSSIER (pour les régénérer).",
                              &Modeles}};

}  // namespace
}  // namespace qjk::cli
