// Subcommand croissance: what an amount becomes over fifty years at a yearly rate, as the growth
// calculator shows it, with a point as decimal separator.
#include <ostream>
#include <string>

#include "cli/commande.h"
#include "cli/sortie_texte.h"
#include "core/tools/evolution.h"

namespace qjk::cli {
namespace {

struct ArgumentsCroissance {
  std::string montant;
  std::string taux;
};

void DeclareCroissance(CLI::App& s, ArgumentsCroissance& o) {
  s.add_option("MONTANT", o.montant, "la somme placée (« , » se lit « . »)")->required();
  s.add_option("TAUX", o.taux, "le taux annuel en %")->required();
}

int Croissance(const ArgumentsCroissance& o, const Contexte& ctx) {
  ImprimeTexteBoite(ctx.out, TableauEvolution(o.montant, o.taux, Separateurs{}));
  return 0;
}

const Enregistrement croissance{
    Simple("croissance",
           "Affiche ce que devient une somme placée année après année, comme la fenêtre « Evolution d'un "
           "montant. ».",
           &DeclareCroissance, &Croissance)};

}  // namespace
}  // namespace qjk::cli
