// Subcommand calculer-bien: one click on "Calculer" in the asset window for a new asset, from
// the texts typed in its twelve boxes; prints the boxes, the table rows and the message box.
#include <string>
#include <vector>

#include "cli/commande.h"
#include "cli/json.h"
#include "core/depreciation/fiche_bien.h"

namespace qjk::cli {
namespace {

struct ArgumentsCalculerBien {
  std::vector<std::string> champs;
  std::string mode = "L";
  bool special = false;
  bool prorata = false;
  ChampsSaisieBien saisis;  // the boxes once the arguments are read
};

void DeclareCalculerBien(CLI::App& s, ArgumentsCalculerBien& o) {
  s.add_option("--champ", o.champs, "tape TEXTE dans la case Text(N), N de 0 à 11 (répétable)")
      ->type_name("N=TEXTE")
      ->allow_extra_args(false)
      ->take_all();
  s.add_option("--mode", o.mode, "« Linéaire » (L, par défaut), « Dégressif » (D) ou « sur 12 mois » (E)")
      ->type_name("L|D|E")
      ->check(Parmi({"L", "D", "E"}, "mode invalide"));
  s.add_flag("--special", o.special, "coche « Acquis entre 17/10/01 et 31/03/02 »");
  s.add_flag("--prorata", o.prorata, "coche « Prorata temporis au jour »");
  s.parse_complete_callback([&o] {
    for (const std::string& c : o.champs) {
      const std::size_t egal = c.find('=');
      const std::string n = c.substr(0, egal);
      const bool chiffres = !n.empty() && n.size() <= 2 && n.find_first_not_of("0123456789") == std::string::npos;
      if (egal == std::string::npos || !chiffres || std::stoi(n) >= NombreChampsBien)
        throw ArgumentsInvalides("--champ attend N=TEXTE avec N de 0 à 11 : " + c);
      // A later value for the same box wins, as typing again does.
      o.saisis[static_cast<std::size_t>(std::stoi(n))] = c.substr(egal + 1);
    }
  });
}

int CalculerBien(const ArgumentsCalculerBien& o, const Contexte& ctx) {
  const MethodeAmortissement option = o.mode == "D"   ? MethodeAmortissement::Degressif
                                      : o.mode == "E" ? MethodeAmortissement::SurDouzeMois
                                                      : MethodeAmortissement::Lineaire;
  const ResultatCalculer r = Calculer(o.saisis, option, o.special, o.prorata, '.');
  EcrivainJson j(ctx.out);
  j.Objet([&] {
    j.Cle("champs").Tableau([&] {
      for (const std::string& t : r.champs) j.Valeur(t);
    });
    j.Cle("lignes").Tableau([&] {
      for (const RangeeTableau& l : r.lignes)
        j.Tableau([&] {
          for (const std::string& t : l) j.Valeur(t);
        });
    });
    j.Cle("message");
    if (r.message) j.Valeur(*r.message);
    else j.Nul();
  });
  j.Termine();
  return 0;
}

const Enregistrement calculerBien{Simple("calculer-bien",
                                         "Un clic sur « Calculer » pour un nouveau bien : les cases, le tableau "
                                         "d'amortissement et le message, en JSON.",
                                         &DeclareCalculerBien, &CalculerBien)};

}  // namespace
}  // namespace qjk::cli
