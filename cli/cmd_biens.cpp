// Subcommand biens: the asset register of a journal as JSON, every stored field by its name.
#include <string>
#include <type_traits>

#include "cli/commande.h"
#include "cli/json.h"

namespace qjk::cli {
namespace {

// Writes each field a field list names: integers as numbers, amounts as four-decimal strings,
// texts as stored.
struct MembresJson {
  EcrivainJson& j;
  template <class T>
  void operator()(std::string_view nom, const T& valeur, FormeChamp) {
    j.Membre(nom, valeur);
  }
};

int Biens(Carnolet& carnolet, const Contexte& ctx) {
  const RegistreBiens& r = carnolet.compta.Registre;
  EcrivainJson j(ctx.out);
  MembresJson membres{j};
  j.Objet([&] {
    j.Cle("Biens").Tableau([&] {
      const int n = NombreBiens(r);
      for (int p = 0; p < n; ++p) {
        const Bien& b = r.Biens[static_cast<std::size_t>(p)];
        j.Objet([&] {
          ChampsBien(b, membres);
          j.Cle("Tableau").Tableau([&] {
            for (const LigneAmortissement& l : b.Tableau) j.Objet([&] { ChampsLigneAmortissement(l, membres); });
          });
        });
      }
    });
    j.Membre("DotationSCM", r.DotationSCM);
    j.Membre("OptionsCompta", r.OptionsCompta);
  });
  j.Termine();
  return 0;
}

const Enregistrement biens{SurJournal("biens",
                                      "Affiche le registre des immobilisations du carnolet (biens et tableaux "
                                      "d'amortissement, dotation de la SCM, options) en JSON.",
                                      Lecture::Ouverture, &Biens)};

}  // namespace
}  // namespace qjk::cli
