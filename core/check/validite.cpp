// The validity check and the error finder.
#include "core/check/validite.h"

#include <algorithm>

#include "core/check/textes_controle.h"
#include "core/workspace/imprimante_texte.h"
#include "core/workspace/nombres.h"
#include "core/workspace/types_colonnes.h"

namespace qjk {
namespace {

// " 5/ 3" for the 5th of March.
std::string Date(const Ecriture& e, int m) { return AvecSigne(e.Jour) + "/" + AvecSigne(m); }

}  // namespace

const char* const PasDEcritureCeMois = "Pas d'écriture pour ce mois, donc pas d'erreur.";

std::string RapportValidite(const Compta& c) {
  const std::string fin(FinLigneTexte);
  // The report opens with a blank line, then the journal's name after a space, then an empty line.
  std::string r = fin + " " + c.NomCompta + fin + fin;
  int trouvees = 0;
  // Each problem goes through signale, so the count that decides the closing BRAVO line always
  // matches the messages written.
  auto signale = [&](const std::string& message) {
    r += message + fin;
    ++trouvees;
  };
  if (c.Groupe) {
    // Only associates with a non-blank name are checked, over slots 1 to NombreMedecins.
    for (int i = 1; i <= NombreMedecins; ++i) {
      const std::string_view nom = SansEspacesAutour(c.NomsMedecins[i]);
      if (!nom.empty() && c.SoldeInitialMedecin[i].estNul())
        signale("Le solde du compte de " + std::string(nom) + " est à zéro au premier janvier; c'est normal?");
    }
  } else if (c.SoldeInitial.estNul()) {
    signale("Le solde du compte est à zéro au premier janvier; c'est normal?");
  }
  for (int m = 1; m <= NombreMois; ++m) {
    for (int p = 0; p < LignesParMois; ++p) {
      const Ecriture& e = c.Lignes[m][p];
      // A month's lines are packed from position 0, so the first empty line ends the month.
      if (e.estVide()) break;
      const std::string date = Date(e, m);
      // The stored text keeps its padding for the messages, while the blank test on the next line
      // trims it.
      const std::string libelle(e.Libelle.texte());  // as stored, padding included
      if (SansEspacesAutour(libelle).empty()) signale("Ecriture sans libellé le " + date);
      if (e.Montant.estNul()) signale("Ecriture sans montant le " + date + " " + libelle);
      // A non-zero TypeRecette marks a receipt. The checks below apply to expenses only.
      if (e.TypeRecette != 0) continue;
      if (e.Origine == 0) signale("Dépense sans origine le " + date + " " + libelle);
      if (e.Destination == 0) signale("Dépense sans destination le " + date + " " + libelle);
      // Destinations above 49 get the non-deductible message when their percentage is positive,
      // except ChargesFacultatives. Any other destination, 0 included, needs a non-zero
      // percentage. So an expense with Destination 0 and PourcentPro 0 gets two messages.
      if (e.Destination > 49) {
        if (e.PourcentPro > Monnaie{} && e.Destination != Colonne::ChargesFacultatives)
          signale("Dépense non déductible avec % prof non nul!! le " + date + " " + libelle);
      } else if (e.PourcentPro.estNul()) {
        signale("Dépense professionnelle avec % prof déductible nul!! le " + date + " " + libelle);
      }
    }
  }
  if (trouvees == 0) r += " BRAVO!! Pas d'erreur évidente.";
  return r + fin;
}

std::optional<Monnaie> SoldeFinDeMois(const Compta& c, const ResultatsCalcul& r, int m) {
  if (m < 1 || m > NombreMois) return std::nullopt;
  const int n = NombreLignes(c, m);
  // SoldeLigne[m][n] is the balance after line n-1, which is the month's last line.
  if (n == 0) return std::nullopt;
  return r.SoldeLigne[m][n];
}

std::string ChercheErreur(const Compta& c, int m, Monnaie soldeQJK, Monnaie soldeBanque) {
  // d is positive when the bank holds more than the journal. Take bank 1000 and journal 950, so d
  // is 50. An unticked receipt of 50 is reported as "non coché?" and a ticked expense of 50 as
  // "non coché par erreur?".
  const Monnaie d = soldeBanque - soldeQJK;
  const Monnaie zero;
  std::string entrees;
  auto entree = [&](const Ecriture& e, const char* message) {
    entrees += std::string(FinLigneTexte) + "Le" + AvecSigne(e.Jour) + " '" +
               std::string(SansEspacesAutour(e.Libelle.texte())) + "'" + AvecSigne(e.Montant) + message;
  };
  // A month outside 1..12 adds no entry and ends in "Impossible de trouver l'erreur!!".
  if (m >= 1 && m <= NombreMois) {
    for (int p = 0; p < LignesParMois; ++p) {
      const Ecriture& e = c.Lignes[m][p];
      if (e.estVide()) break;
      const bool recette = e.TypeRecette != 0, depense = !recette;
      // Take d of -50. An unticked expense of 50 matches. With d of 50, an unticked receipt of 50
      // matches instead.
      const bool premier = d <= zero ? depense && e.Montant == -d : recette && e.Montant == d;
      if (premier && !e.Coche) entree(e, "€ non coché?");
      if (d < zero) {
        if (recette && e.Montant == -d && e.Coche) entree(e, "€ coché par erreur?");
      } else if (depense && e.Montant == d && e.Coche) {
        entree(e, "€ non coché par erreur?");
      }
      // One line can collect several entries. With d of -50, an unticked expense of 50 paid from
      // another origin is named twice.
      if (depense && e.Montant == -d && e.Origine != Colonne::ComptePro) entree(e, "€ non payé sur le compte pro?");
    }
  }
  if (entrees.empty()) return "Impossible de trouver l'erreur!!";
  return "Erreur possible:" + std::string(FinLigneTexte) + entrees;
}

Monnaie LitSoldeBanque(std::string& texte) {
  // texte is changed in place, so the caller keeps the version with points.
  std::replace(texte.begin(), texte.end(), ',', '.');
  return LitNombreTape(texte).value_or(Monnaie{});
}

std::string ImprimeRapport(Imprimante& p, std::string_view texte, bool portrait) {
  // Without portrait, the orientation is left as the printer had it.
  if (portrait) p.Orientation(OrientationPage::Portrait);
  p.Police("Courier New", 12);
  p.Gras(true);
  ImprimeTexte(p, texte);
  return TermineDocument(p);
}

}  // namespace qjk
