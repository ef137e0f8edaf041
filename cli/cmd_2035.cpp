// Subcommand 2035: the journal's 2035 table as the 2035 window opens it (the layout version
// chosen, its texts, the stored amounts), as JSON; with --remplir, filled first as the window's
// three buttons do in turn; with --annexe, the printed annex as text. Nothing is saved.
#include <chrono>
#include <ostream>
#include <string>

#include "cli/commande.h"
#include "cli/json.h"
#include "core/declaration/annexe2035.h"
#include "core/declaration/journal2035.h"

namespace qjk::cli {
namespace {

struct Arguments2035 {
  std::string journal;
  bool remplir = false;
  bool annexe = false;
};

void Declare2035(CLI::App& s, Arguments2035& o) {
  s.add_flag("--remplir", o.remplir,
             "remplit d'abord la 2035 comme les boutons « Mettre recettes et frais », « Mettre amortissements » "
             "et « Mettre gains divers » (sans effacer, l'année proposée acceptée)");
  s.add_flag("--annexe", o.annexe, "l'annexe telle que « Imprimer » l'imprime, en texte, au lieu du JSON");
}

std::chrono::year AnneeEnCours() {
  const auto jour = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  return std::chrono::year_month_day(jour).year();
}

void Json(const Compta& c, std::ostream& out) {
  EcrivainJson j(out);
  j.Objet([&] {
    j.Membre("Version2035", c.Version2035);
    j.Cle("Lignes").Tableau([&] {
      for (std::int16_t i = 1; i <= 50; ++i) {
        const Ligne2035& l = c.Declaration2035[i];
        j.Objet([&] {
          j.Membre("indice", i);
          j.Membre("Numero", l.Numero);
          j.Membre("Titre", l.Titre);
          j.Membre("MontantDetail", l.MontantDetail);
          j.Membre("Intitule", l.Intitule);
          j.Membre("MontantLigne", l.MontantLigne);
          j.Membre("CodeCase", l.CodeCase);
        });
      }
    });
  });
  j.Termine();
}

int Declaration2035(const Arguments2035& o, Carnolet& carnolet, const Contexte& ctx) {
  Compta& c = carnolet.compta;
  Ouvre2035(c);
  if (o.remplir) RemplitTout2035(c, AnneeEnCours());
  if (o.annexe) ctx.out << TexteAnnexe2035(c.Declaration2035, c.Version2035) << std::flush;
  else Json(c, ctx.out);
  return 0;
}

const Enregistrement declaration2035{
    SurJournal("2035",
               "Affiche la 2035 du carnolet comme la fenêtre « Voir la 2035 » l'ouvre, en JSON ; rien n'est "
               "enregistré.",
               Lecture::Ouverture, &Declare2035, &Declaration2035)};

}  // namespace
}  // namespace qjk::cli
