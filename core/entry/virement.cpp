// Transfers between two journals.
#include "core/entry/virement.h"

#include "core/entry/saisie_nombres.h"

namespace qjk {

// Only day, month, label and amount are taken from the expense; every other field keeps the value
// a default-built Ecriture gives it, to be set on the credit side.
Ecriture LigneVirement(const Ecriture& depense) {
  Ecriture v;
  v.Jour = depense.Jour;
  v.Mois = depense.Mois;
  v.Libelle = depense.Libelle;
  v.Montant = depense.Montant;
  return v;
}

std::string MessageVirementIncomplet(std::string_view nomDebit, const Ecriture& depense, char separateur) {
  // Pads one digit with a zero, so day 5 of month 3 gives "05/03"; 10 and above are written as
  // they are.
  auto deuxChiffres = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  const std::string date = deuxChiffres(depense.Jour) + "/" + deuxChiffres(depense.Mois);
  // Trailing spaces of the stored label are dropped, and the amount is shown as stored, so a
  // refund stored -80 reads "-80".
  return "Virement incomplet : la dépense \"" + std::string(depense.Libelle.sansEspacesFin()) + "\" de " +
         TexteMontantSaisi(depense.Montant, separateur) + " du " + date + " a été écrite dans la compta " +
         std::string(nomDebit) + ", mais aucune recette n'a été écrite en face.\n" +
         "Supprimez cette dépense ou saisissez la recette dans l'autre compta.";
}

}  // namespace qjk
