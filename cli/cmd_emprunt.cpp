// Subcommand emprunt: the repayment table of a loan, as the loan calculator shows it, with a
// point as decimal separator. Its arguments are what the window's boxes hold, read the same way.
#include <ostream>
#include <string>

#include "cli/commande.h"
#include "cli/sortie_texte.h"
#include "core/tools/pret.h"

namespace qjk::cli {
namespace {

struct ArgumentsEmprunt {
  // The options write straight into the SaisiePret fields that CalculePret reads.
  SaisiePret saisie;
};

void DeclareEmprunt(CLI::App& s, ArgumentsEmprunt& o) {
  SaisiePret& p = o.saisie;
  s.add_option("MONTANT", p.montant, "la somme empruntée (« , » se lit « . »)")->required();
  s.add_option("TAUX", p.taux, "le taux d'intérêt annuel : 1 ou plus est un pourcentage (4,5 : 4,5 %), moins de 1 "
                               "une fraction (0.045)")
      ->required();
  // MENSUALITES is positional but not required. The callback below demands exactly one of it and
  // --annees.
  CLI::Option* mensualites = s.add_option("MENSUALITES", p.mensualites, "le nombre de mensualités");
  CLI::Option* annees = s.add_option("--annees", p.annees, "ou la durée en années")->type_name("N");
  CLI::Option* mois = s.add_option("--premier-mois", p.premierMois, "le mois du premier versement, 1 à 12")
                          ->type_name("M");
  CLI::Option* annee = s.add_option("--annee", p.annee, "l'année du premier versement")->type_name("A");
  s.add_flag("--fin-de-mois", p.finDeMois, "remboursements en fin de mois (sinon en début de mois)");
  // This runs once parsing is complete, and count() tells whether each option was given. Equal
  // counts in the first test mean both or neither were given. Unequal counts in the second test
  // mean one month/year option came without the other.
  s.parse_complete_callback([mensualites, annees, mois, annee] {
    if ((mensualites->count() > 0) == (annees->count() > 0))
      throw ArgumentsInvalides("MENSUALITES ou --annees, l'un des deux");
    if ((mois->count() > 0) != (annee->count() > 0))
      throw ArgumentsInvalides("--premier-mois et --annee vont ensemble");
  });
}

int Emprunt(const ArgumentsEmprunt& o, const Contexte& ctx) {
  const ResultatPret r = CalculePret(o.saisie, Separateurs{});
  // A non-empty refus is the failure message, and nothing of the table is printed.
  if (!r.refus.empty()) return ctx.Echec(r.refus);
  // When there is no tableau, an empty text goes to ImprimeTexteBoite.
  ImprimeTexteBoite(ctx.out, r.tableau.value_or(""));
  return 0;
}

const Enregistrement emprunt{
    Simple("emprunt",
           "Affiche le tableau de remboursement d'un prêt comme la fenêtre « Mensualités d'un prêt. » "
           "(colonnes séparées par des tabulations).",
           &DeclareEmprunt, &Emprunt)};

}  // namespace
}  // namespace qjk::cli
