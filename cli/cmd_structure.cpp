// Subcommands on a journal's structure and data files: structure and donnees (print them as
// JSON), and modeles (write the two structure templates, to regenerate modeles/).
#include <filesystem>
#include <fstream>
#include <string>

#include "cli/commande.h"
#include "cli/json.h"
#include "core/workspace/modeles.h"

namespace qjk::cli {
namespace {

// Elements debut..fin - 1 of a table, as a JSON array.
template <class T>
void Tableau(EcrivainJson& j, const T& valeurs, std::size_t debut, std::size_t fin) {
  // The end bound is exclusive: debut 1 and fin NombreMedecins + 1 write indices 1 to
  // NombreMedecins.
  j.Tableau([&] {
    for (std::size_t i = debut; i < fin; ++i) j.Valeur(valeurs[i]);
  });
}

int Structure(Carnolet& carnolet, const Contexte& ctx) {
  const Compta& c = carnolet.compta;
  EcrivainJson j(ctx.out);
  j.Objet([&] {
    j.Cle("LibellesColonnes").Objet([&] {
      // Only non-empty labels are written, keyed by column kind, so the keys can have gaps.
      for (int k = 0; k < NombreTypesColonnes; ++k)
        if (!c.LibellesColonnes[k].empty()) j.Cle(k).Valeur(c.LibellesColonnes[k]);
    });
    j.Cle("Presentations").Tableau([&] {
      // Each presentation is written as its first 100 entries.
      for (const auto& p : c.Presentations) Tableau(j, p, 0, 100);
    });
    j.Cle("Correspondance2035");
    Tableau(j, c.Correspondance2035, 0, 100);
    j.Cle("NomsMedecins");
    // Index 0 of NomsMedecins is skipped.
    Tableau(j, c.NomsMedecins, 1, NombreMedecins + 1);
    j.Cle("ChiffreAffaires").Tableau([&] {
      // Each month of ChiffreAffaires is cut to the same range 1 to NombreMedecins.
      for (const auto& mois : c.ChiffreAffaires) Tableau(j, mois, 1, NombreMedecins + 1);
    });
    j.Cle("RepartitionColonne");
    // Fin 101 writes all 101 entries, indices 0 to 100.
    Tableau(j, c.RepartitionColonne, 0, 101);
    j.Membre("RepartitionDefaut", c.RepartitionDefaut);
    j.Membre("MoisCourant", c.MoisCourant);
    j.Membre("PresentationCourante", c.PresentationCourante);
    // Each boolean goes through Stocke with a Vrai value chosen per field. It is MoinsUn here and
    // for CalculAuto, Groupe and StructureModifiee, and Un for GereTVA, TVACreation and
    // TaillePolice.
    j.Membre("CalculCoche", Stocke(c.CalculCoche, Vrai::MoinsUn));
    j.Membre("CalculAuto", Stocke(c.CalculAuto, Vrai::MoinsUn));
    j.Membre("Couleurs", static_cast<std::int16_t>(c.Couleurs));
    j.Membre("Groupe", Stocke(c.Groupe, Vrai::MoinsUn));
    j.Membre("GereTVA", Stocke(c.GereTVA, Vrai::Un));
    j.Membre("TVACreation", Stocke(c.TVACreation, Vrai::Un));
    // TaillePolice is written as a boolean that is true only for TailleCaracteres::Grande.
    j.Membre("TaillePolice", Stocke(c.TaillePolice == TailleCaracteres::Grande, Vrai::Un));
    j.Membre("OptionsRecettes", c.OptionsRecettes);
    j.Membre("StructureModifiee", Stocke(c.Modifs.StructureModifiee, Vrai::MoinsUn));
    j.Cle("ListeDestinations");
    // Unlike the fixed bounds above, the three lists are written whole.
    Tableau(j, c.ListeDestinations, 0, c.ListeDestinations.size());
    j.Cle("ListeOrigines");
    Tableau(j, c.ListeOrigines, 0, c.ListeOrigines.size());
    j.Cle("ListeRecettes");
    Tableau(j, c.ListeRecettes, 0, c.ListeRecettes.size());
  });
  j.Termine();
  return 0;
}

// The entries of a table of totals that hold something, by column kind.
void Totaux(EcrivainJson& j, const std::array<TotalColonne, 101>& t, int debut, int fin) {
  // The end bound here is inclusive, unlike Tableau's. An entry equal to a default TotalColonne is
  // skipped, so the keys are the indices that hold something.
  j.Objet([&] {
    for (int k = debut; k <= fin; ++k) {
      if (t[k] == TotalColonne{}) continue;
      j.Cle(k).Objet([&] {
        j.Membre("Numero", t[k].Numero);
        j.Membre("Texte", t[k].Texte);
        j.Membre("Montant", t[k].Montant);
      });
    }
  });
}

int Donnees(Carnolet& carnolet, const Contexte& ctx) {
  const Compta& c = carnolet.compta;
  EcrivainJson j(ctx.out);
  j.Objet([&] {
    j.Membre("Version2035", c.Version2035);
    j.Cle("Declaration2035").Objet([&] {
      // A row of the 150 is skipped when both texts are empty and both amounts are zero.
      for (int r = 0; r < 150; ++r) {
        const Ligne2035& d = c.Declaration2035[r];
        if (d.Titre.empty() && d.Intitule.empty() && d.MontantDetail.estNul() && d.MontantLigne.estNul()) continue;
        j.Cle(r).Objet([&] {
          j.Membre("Titre", d.Titre);
          j.Membre("MontantDetail", d.MontantDetail);
          j.Membre("Intitule", d.Intitule);
          j.Membre("MontantLigne", d.MontantLigne);
        });
      }
    });
    j.Cle("FraisImportes");
    // FraisImportes covers kinds 1 to 49 and Regularisations 0 to 99, both inclusive.
    Totaux(j, c.FraisImportes, 1, 49);
    j.Cle("Regularisations");
    Totaux(j, c.Regularisations, 0, 99);
    j.Cle("NotesMois");
    // NotesMois is written from index 0 to 13, 14 entries.
    Tableau(j, c.NotesMois, 0, 14);
  });
  j.Termine();
  return 0;
}

struct ArgumentsModeles {
  std::string dossier;
};

void DeclareModeles(CLI::App& s, ArgumentsModeles& o) {
  s.add_option("DOSSIER", o.dossier, "dossier où écrire les deux modèles")->required();
}

// Writes each template to DOSSIER/<NomModele>.qjs in binary, replacing any existing file. A
// failure stops the loop, and a file written before it stays.
int Modeles(const ArgumentsModeles& o, const Contexte& ctx) {
  for (Modele m : {Modele::Professionnel, Modele::Personnel}) {
    const std::filesystem::path chemin = std::filesystem::path(o.dossier) / (std::string(NomModele(m)) + ".qjs");
    const std::string octets = ContenuModele(m);
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    // The stream state is sticky, so a failure to open, write or flush all show up here.
    if (!f.flush()) return ctx.Echec("impossible d'écrire " + chemin.string());
  }
  return 0;
}

const Enregistrement structure{
    SurJournal("structure", "Affiche la structure du carnolet (colonnes, présentations, réglages) en JSON.",
               Lecture::Ouverture, &Structure)};
const Enregistrement donnees{
    SurJournal("donnees", "Affiche les données du carnolet (2035, frais importés, régularisations, notes) en JSON.",
               Lecture::Ouverture, &Donnees)};
// Simple rather than SurJournal, so no journal is opened for modeles.
const Enregistrement modeles{
    Simple("modeles", "Écrit les modèles Structure.qjs et Structure1.qjs dans DOSSIER (pour les régénérer).",
           &DeclareModeles, &Modeles)};

}  // namespace
}  // namespace qjk::cli
