// The help lines of the column kinds.
#include "core/workspace/colonnes.h"

#include "core/workspace/compta.h"

namespace qjk {
namespace {

// Trims spaces at both ends; for example "  Actes " gives "Actes". An empty or all-space text
// returns empty. Once a non-space is found, find_last_not_of cannot return npos, so the length is
// at least one.
std::string SansEspaces(std::string_view t) {
  const auto debut = t.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  return std::string(t.substr(debut, t.find_last_not_of(' ') - debut + 1));
}

}  // namespace

// The array is indexed by column kind number; every kind not given a line below stays an empty
// string.
AidesColonnes ConstruitAides(const Compta* active) {
  AidesColonnes a;
  // Both bounds are inclusive: plage(1, 49, ...) sets 49 entries, and plage(60, 69, ...) sets 10
  // entries, all sharing one text.
  auto plage = [&a](int de, int a_, const char* texte) {
    for (int k = de; k <= a_; ++k) a[k] = texte;
  };
  plage(1, 49, "Colonne d'un frais déductible. Faire F1 puis 'Liste des frais' pour détails.");
  a[50] = "Part personnelle des frais mixtes: partie non déductible d'une dépense non totalement professionnelles.";
  a[51] = "Colonne des frais à amortir";
  a[52] = "Colonne des honoraires à rétrocéder (sommes versées aux remplaçants y compris les frais..)";
  a[53] = "Compte du praticien: Dépenses personnelles (transfert vers votre compte privé) ou part privée d'un frais mixte";
  a[54] = "Colonne résumé destination frais: Indique dans quelle rubrique de frais sera ventilée cette dépense.";
  a[55] = "Colonne résumé des origines d'un frais: Indique si le frais est payé avec le compte pro. compte perso. en espèces.";
  a[56] = "Montant de l'opération TTC, négatif si dépense.";
  a[57] = "Charges sociales facultatives (Loi Madelin) déductibles dans certaines limites.";
  plage(60, 69, "Origine d'une dépense: Frais payé avec.");
  a[81] = "No du justificatif de frais à reporter sur la facture. (Chiffres uniquement)";
  a[82] = "Pourcentage professionnel: 100%=frais prof. 0%=compte du prat 0 à100% pour frais mixte. Si négatif=part prof";
  a[83] = "Frais professionnels déductibles (ou part déductible).";
  a[90] = "Colonne jour.";
  a[91] = "Libellé, intitulé, commentaire de l'écriture.";
  a[92] = "Solde du compte professionnel.";
  a[97] = "Colonne résumé encaissements";
  a[98] = "Ligne cochée, pointée (Double-cliquer) pour effectuer le rapprochement bancaire avec les relevés.";
  a[99] = "Colonne mode de paiement: mettre le numéro du chèque ou  CB, TIP, PRE (prélèvement), VIR (virement).";
  a[100] = "Virement de fonds vers SCM ou groupe";
  a[109] = "Colonne résumé encaissements médecins:Indique le médecin qui a déposé";
  a[110] =
      "Répartition frais /médecin:part égale(E), //chiffres d'affaire du mois(M) du trimestre(T) de l'année(A), "
      "Répartition manuelle(R)";
  plage(111, 120, "Partie d'une dépense à imputer à un des médecins.");
  plage(121, 130, "Solde virtuel pour un des médecins.(Coché et non coché)");
  plage(131, 140, "Recette pour ce médecin.");
  a[191] = "Exclure de la balance: si coché, non pris en compte dans la balance.";
  a[192] = "Si D: déduire si I : divers à réintégrer.";
  a[195] = "Taux de la TVA";
  a[196] = "Montant HT";
  a[197] = "Montant de la TVA; positive si perçue (collectée), négative si payée (déductible)";
  // This runs last, so it replaces any fixed text already set for those kinds. Kind
  // TypesRecettes[i - 1] takes the label ListeRecettes[i]: the six kinds use labels 1..6, and
  // label 0 is never read here.
  for (int i = 1; i <= 6; ++i)
    a[TypesRecettes[i - 1]] =
        "Colonne indiquant les recettes par " + (active ? SansEspaces(active->ListeRecettes[i]) : std::string());
  return a;
}

}  // namespace qjk
