// The search of a journal's lines.
#include "core/check/recherche.h"

#include <algorithm>
#include <optional>

#include "core/check/textes_controle.h"
#include "core/ledger/grille.h"
#include "core/workspace/nombres.h"
#include "core/workspace/types_colonnes.h"

namespace qjk {
namespace {

// A text holding only surrounding spaces counts as no criterion.
bool Vide(std::string_view t) { return SansEspacesAutour(t).empty(); }

// A typed day, month or amount; nullopt when the text holds no number.
std::optional<Monnaie> Nombre(std::string_view t) { return LitNombreTape(t); }

// A one-character number gets a leading zero: 5 gives "05", while 12 passes unchanged.
std::string DeuxChiffres(int n) {
  const std::string s = std::to_string(n);
  return s.size() < 2 ? "0" + s : s;
}

}  // namespace

// All column kinds are scanned in order of kind. Kinds with a blank label are left out, so the
// list can be empty.
std::vector<ElementChoix> ChoixOrigines(const Compta& c) {
  std::vector<ElementChoix> v;
  for (int k = 0; k < NombreTypesColonnes; ++k)
    if (EstOrigine(k) && !Vide(c.LibellesColonnes[k])) v.push_back({c.LibellesColonnes[k], k});
  return v;
}

// The five fixed items come first, whatever the labels. Blank expense columns are skipped.
std::vector<ElementChoix> ChoixDestinations(const Compta& c) {
  std::vector<ElementChoix> v = {{"Compte du Praticien", Colonne::ComptePraticien},
                                 {"Amortir", Colonne::Amortir},
                                 {"Retrocéder", Colonne::Retroceder},
                                 {"Virement fond SCM", Colonne::VirementFonds},
                                 {"Charges sociales facultatives", Colonne::ChargesFacultatives}};
  // Every labelled expense column, 47 to 49 included.
  for (int k = 1; k <= 49; ++k) {
    if (Vide(c.LibellesColonnes[k])) continue;
    // The prefix is padded with five spaces, then cut to 10 characters, so labels line up. "Cpt:
    // 7" keeps four spaces and "Cpt: 12" keeps three.
    v.push_back({("Cpt: " + std::to_string(k) + "     ").substr(0, 10) + c.LibellesColonnes[k], k});
  }
  return v;
}

std::vector<ElementChoix> ChoixRecettes(const Compta& c) {
  std::vector<ElementChoix> v;
  // The list follows the order of TypesRecettes.
  for (int k : TypesRecettes)
    if (!Vide(c.LibellesColonnes[k])) v.push_back({c.LibellesColonnes[k], k});
  return v;
}

ResultatRecherche Cherche(const Compta& c, const CriteresRecherche& k, char separateur) {
  ResultatRecherche r;
  r.montant = k.montant;
  // Commas become dots before the amount is read, and the changed text is returned so the box
  // shows it.
  std::replace(r.montant.begin(), r.montant.end(), ',', '.');
  r.lignes.push_back("Recherche dans " + c.NomCompta);
  r.lignes.push_back("  ");

  const bool parJour = !Vide(k.jour), parMois = !Vide(k.mois), parLibelle = !Vide(k.libelle),
             parMontant = !Vide(r.montant), parJustificatif = !Vide(k.justificatif), parCheque = !Vide(k.cheque);
  const std::optional<Monnaie> jour = Nombre(k.jour), mois = Nombre(k.mois), montant = Nombre(r.montant);
  const std::string_view justificatif = SansEspacesAutour(k.justificatif), cheque = SansEspacesAutour(k.cheque);
  // A criterion typed but not a number matches no line.
  const bool impossible = (parJour && !jour) || (parMois && !mois) || (parMontant && !montant);

  // When a typed criterion is not a number, no month is searched. The header and a zero total are
  // still produced.
  for (int m = 1; m <= NombreMois && !impossible; ++m) {
    for (int p = 0; p < LignesParMois; ++p) {
      const Ecriture& e = c.Lignes[m][p];
      // Lines after a month's first empty line are never searched.
      if (e.estVide()) break;
      // The ht flag picks the amount that is compared, listed and added to the total alike.
      const Monnaie valeur = k.ht ? e.MontantHT : e.Montant;
      // Day and month are compared as numbers, so "5", "05" and "5.0" all match day 5.
      if (parJour && *jour != Monnaie::depuisEntier(e.Jour)) continue;
      if (parMois && *mois != Monnaie::depuisEntier(m)) continue;
      if (parLibelle && !ContientSansCasse(e.Libelle.texte(), k.libelle)) continue;
      if (parMontant && *montant != valeur) continue;
      // Any origin filter excludes every receipt, since a receipt has a nonzero TypeRecette.
      if (k.origine != 0 && (e.TypeRecette != 0 || e.Origine != k.origine)) continue;
      if (k.destination != 0 && e.Destination != k.destination) continue;
      if (k.typeRecette != 0 && e.TypeRecette != k.typeRecette) continue;
      // The voucher is compared as text against the number written without zeros, so a typed "007"
      // never matches voucher 7.
      if (parJustificatif && justificatif != std::to_string(e.NoJustificatif)) continue;
      // The payment text is compared exactly after trimming both sides, letter case included.
      if (parCheque && cheque != SansEspacesAutour(e.ModePaiement.texte())) continue;
      // For example "05/03: \t" then the label fitted to 25 characters, a tab, the amount
      // right-aligned in 10, and " €".
      r.lignes.push_back(DeuxChiffres(e.Jour) + "/" + DeuxChiffres(m) + ": \t" +
                         AjusteLargeur(SansEspacesAutour(e.Libelle.texte()), 25) + "\t" +
                         AligneADroite(FormatMontantGrille(valeur, separateur), 10) + " €");
      r.total += valeur;
    }
  }
  r.lignes.push_back("  ");
  r.lignes.push_back(std::string(k.ht ? "Total HT: " : "Total TTC: ") + FormatMontantGrille(r.total, separateur) +
                     " €");
  return r;
}

std::string ImprimeRecherche(Imprimante& p, const std::vector<std::string>& lignes) {
  // Font and bold are set before the two empty lines, so the whole list prints in them.
  p.Police("Courier New", 12);
  p.Gras(true);
  p.FinLigne();
  p.FinLigne();
  for (const std::string& l : lignes) {
    p.Texte(l + "  ");
    p.FinLigne();
  }
  // TermineDocument's text is returned as it is: empty when printed.
  return TermineDocument(p);
}

}  // namespace qjk
