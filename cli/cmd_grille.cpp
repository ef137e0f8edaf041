// Subcommand grille: the ledger grid of one month (or the year summary) as the window shows it,
// one line per grid row, cells separated by tabs, with a point as decimal separator.
#include <ostream>
#include <string>

#include "cli/commande.h"
#include "core/compute/calcul_compta.h"
#include "core/ledger/grille.h"

namespace qjk::cli {
namespace {

int Grille(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  Arguments args = arguments;
  const auto mois = ExtraitOption(args, "--mois");
  const auto vue = ExtraitOption(args, "--vue");
  bool totaux = false;
  std::erase_if(args, [&totaux](const std::string& a) { return a == "--totaux" && (totaux = true); });
  if (args.size() != 1 || totaux == mois.has_value() || (totaux && vue)) return Usage("grille", err);
  int m = 0;
  if (mois) {
    try {
      std::size_t fin = 0;
      m = std::stoi(*mois, &fin);
      if (fin != mois->size()) m = 0;
    } catch (const std::exception&) {
      m = 0;
    }
    if (m < 1 || m > NombreMois) {
      err << "qjk-cli grille : mois invalide : " << *mois << " (1 à 12)\n";
      return MauvaisArguments;
    }
  }
  if (vue && *vue != "RD" && *vue != "R" && *vue != "D") {
    err << "qjk-cli grille : vue invalide : " << *vue << " (RD, R ou D)\n";
    return MauvaisArguments;
  }

  auto c = NouvelleCompta();
  if (!OuvreJournal(*c, args[0], "grille", err)) return EchecTravail;
  CalculeCompta(*c);
  if (totaux) {
    c->VueTotaux = -1;
  } else {
    c->MoisCourant = static_cast<std::int16_t>(m);
    c->ModeAffichage = vue.value_or("RD");
  }
  OptionsGrille o;
  o.separateur = '.';
  ContenuGrille g;
  ConstruitGrille(*c, o, g);
  const int derniere = g.derniereRangeeRemplie();
  for (int r = 0; r <= derniere; ++r) {
    for (int col = 0; col < ContenuGrille::Colonnes; ++col) {
      if (col) out << '\t';
      const Cellule& x = g.at(r, col);
      // A tick picture prints as the black-and-white grid shows a ticked line.
      out << (x.image == ImageCoche::Cochee ? std::string("X") : x.texte);
    }
    out << '\n';
  }
  return 0;
}

const Enregistrement grille{{"grille", "JOURNAL (--mois M [--vue RD|R|D] | --totaux)",
                             "Affiche la grille d'un mois (ou le récapitulatif de l'année) comme la fenêtre du "
                             "carnolet : une ligne par rangée, cellules séparées par des tabulations.",
                             &Grille}};

}  // namespace
}  // namespace qjk::cli
