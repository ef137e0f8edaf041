// Subcommand grille: the ledger grid of one month (or the year summary) as the window shows it,
// one line per grid row, cells separated by tabs, with a point as decimal separator.
#include <ostream>
#include <string>

#include "cli/commande.h"
#include "core/ledger/grille.h"

namespace qjk::cli {
namespace {

struct ArgumentsGrille {
  std::string journal;
  int mois = 0;  // 0: not given
  std::string vue;
  bool totaux = false;
};

void DeclareGrille(CLI::App& s, ArgumentsGrille& o) {
  s.add_option("--mois", o.mois, "le mois affiché, 1 à 12")
      ->type_name("M")
      ->transform(Entier(1, NombreMois, "mois invalide"));
  CLI::Option* vue = s.add_option("--vue", o.vue,
                                  "les lignes montrées : toutes (RD, par défaut), les recettes (R) ou les dépenses (D)")
                         ->type_name("RD|R|D")
                         ->check(Parmi({"RD", "R", "D"}, "vue invalide"));
  s.add_flag("--totaux", o.totaux, "le récapitulatif de l'année au lieu d'un mois");
  s.parse_complete_callback([&o, vue] {
    if ((o.mois != 0) == o.totaux) throw ArgumentsInvalides("--mois ou --totaux, l'un des deux");
    if (o.totaux && vue->count() > 0) throw ArgumentsInvalides("--vue ne va qu'avec --mois");
  });
}

int Grille(const ArgumentsGrille& o, Carnolet& carnolet, const Contexte& ctx) {
  VueTableau v;
  v.VueTotaux = o.totaux;
  for (Vue x : {Vue::Tout, Vue::Recettes, Vue::Depenses})
    if (TexteVue(x) == o.vue) v.ModeAffichage = x;
  if (!o.totaux) carnolet.compta.MoisCourant = static_cast<std::int16_t>(o.mois);
  OptionsGrille g;
  g.separateur = '.';
  ContenuGrille contenu;
  ConstruitGrille(carnolet.compta, carnolet.resultats, v, g, contenu);
  const int derniere = contenu.derniereRangeeRemplie();
  for (int r = 0; r <= derniere; ++r) {
    for (int col = 0; col < ContenuGrille::Colonnes; ++col) {
      if (col) ctx.out << '\t';
      const Cellule& x = contenu.at(r, col);
      // A tick picture prints as the black-and-white grid shows a ticked line.
      ctx.out << (x.image == ImageCoche::Cochee ? std::string_view("X") : std::string_view(x.texte));
    }
    ctx.out << '\n';
  }
  return 0;
}

const Enregistrement grille{
    SurJournal("grille",
               "Affiche la grille d'un mois (ou le récapitulatif de l'année) comme la fenêtre du "
               "carnolet : une ligne par rangée, cellules séparées par des tabulations.",
               Lecture::Ouverture, &DeclareGrille, &Grille)};

}  // namespace
}  // namespace qjk::cli
