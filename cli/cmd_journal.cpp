// Subcommands on a journal's lines: lignes (print them as JSON) and enregistrer (save as).
#include <filesystem>
#include <string>

#include "cli/commande.h"
#include "cli/json.h"

namespace qjk::cli {
namespace {

// Writes one line as a JSON object with its members in a fixed order. Libelle, ModePaiement and
// Reserve3 lose their trailing spaces, and Coche goes through Stocke with Vrai::Un.
void Ligne(EcrivainJson& j, const Ecriture& e) {
  j.Objet([&] {
    j.Membre("Jour", e.Jour);
    j.Membre("Mois", e.Mois);
    j.Membre("Libelle", e.Libelle.sansEspacesFin());
    j.Membre("Montant", e.Montant);
    j.Membre("MontantHT", e.MontantHT);
    j.Membre("NoJustificatif", e.NoJustificatif);
    j.Membre("PourcentPro", e.PourcentPro);
    j.Membre("Origine", e.Origine);
    j.Membre("Destination", e.Destination);
    j.Membre("Reserve1", e.Reserve1);
    j.Membre("TypeRecette", e.TypeRecette);
    j.Membre("Coche", Stocke(e.Coche, Vrai::Un));
    j.Membre("Reserve2", e.Reserve2);
    j.Membre("ModePaiement", e.ModePaiement.sansEspacesFin());
    j.Membre("Medecin", e.Medecin);
    j.Membre("ModeRepartition", e.ModeRepartition);
    j.Cle("PartsManuelles").Tableau([&] {
      // PartsManuelles is read from index 0 to NombreMedecins - 1. SoldeInitialMedecin below is
      // read from 1 to NombreMedecins instead.
      for (int a = 0; a < NombreMedecins; ++a) j.Valeur(e.PartsManuelles[a]);
    });
    j.Membre("Reserve3", e.Reserve3.sansEspacesFin());
    j.Membre("TauxTVA", e.TauxTVA);
    j.Membre("Reserve4", e.Reserve4);
  });
}

int Lignes(Carnolet& carnolet, const Contexte& ctx) {
  const Compta& c = carnolet.compta;
  EcrivainJson j(ctx.out);
  j.Objet([&] {
    j.Membre("SoldeInitial", c.SoldeInitial);
    j.Cle("SoldeInitialMedecin").Tableau([&] {
      // Index 0 of SoldeInitialMedecin is not written.
      for (int a = 1; a <= NombreMedecins; ++a) j.Valeur(c.SoldeInitialMedecin[a]);
    });
    j.Cle("Lignes").Objet([&] {
      // Months 1 to NombreMois become the object's keys, and each key holds that month's lines as
      // an array.
      for (int m = 1; m <= NombreMois; ++m) {
        j.Cle(m).Tableau([&] {
          // The loop stops at the first empty line, so no later line of that month is written. A
          // month whose first line is empty gives [].
          for (int p = 0; p < LignesParMois && !c.Lignes[m][p].estVide(); ++p) Ligne(j, c.Lignes[m][p]);
        });
      }
    });
  });
  // Termine is called after the outer object is complete.
  j.Termine();
  return 0;
}

struct ArgumentsEnregistrer {
  std::string journal;
  std::string vers;
};

void DeclareEnregistrer(CLI::App& s, ArgumentsEnregistrer& o) {
  s.add_option("--vers", o.vers, "chemin du nouveau carnolet, sans extension")->type_name("AUTRE")->required();
}

int Enregistrer(const ArgumentsEnregistrer& o, Carnolet& c, const Contexte& ctx) {
  // The target is made absolute, and a failure message from EnregistreComptaVers goes through
  // Echec.
  if (auto e = EnregistreComptaVers(c.compta, std::filesystem::absolute(o.vers))) return ctx.Echec(*e);
  return 0;
}

// Unlike the other journal subcommands, lignes reads the journal with Lecture::Lignes.
const Enregistrement lignes{
    SurJournal("lignes", "Affiche le solde initial et les lignes du carnolet en JSON.", Lecture::Lignes, &Lignes)};
const Enregistrement enregistrer{SurJournal("enregistrer",
                                            "Enregistre tous les fichiers du carnolet sous un autre nom.",
                                            Lecture::Ouverture, &DeclareEnregistrer, &Enregistrer)};

}  // namespace
}  // namespace qjk::cli
