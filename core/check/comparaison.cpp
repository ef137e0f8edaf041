// The comparison of two journals.
#include "core/check/comparaison.h"

#include <algorithm>

#include "core/compute/calcul_compta.h"
#include "core/compute/calcul_ligne.h"
#include "core/main/carnolets.h"
#include "core/workspace/limites.h"
#include "core/workspace/nombres.h"
#include "core/workspace/types_colonnes.h"

namespace qjk {
namespace {

// Whole part rounded toward minus infinity.
std::int64_t Int(Monnaie m) {
  // C++ integer division truncates toward zero, so a negative value with a remainder needs one
  // taken off. For example, -1.5 gives -1 from the division, then -2; 1.5 stays 1.
  const std::int64_t n = m.dixMilliemes();
  std::int64_t q = n / Monnaie::Echelle;
  if (n % Monnaie::Echelle != 0 && n < 0) --q;
  return q;
}

// The arrays have NombreMois + 1 slots so months index from 1; slot 0 stays zero. The two totals
// only cover months up to the limit Mensuel is given.
struct ParMois {
  std::array<Monnaie, NombreMois + 1> recettes{}, depenses{};
  Monnaie totalRecettes, totalDepenses;
};

// A month's lines are read until its first empty line. In the Compte view every receipt counts,
// and an expense counts only when its Origine is ComptePro, at its full base amount. The other
// views keep only receipts that EstRecetteComptee allows under OptionsRecettes, and add the
// PartPro of every expense. Every month is filled whatever n is; n only caps the totals.
ParMois Mensuel(const Compta& c, VueComparaison v, int n) {
  ParMois r;
  for (int m = 1; m <= NombreMois; ++m) {
    for (int p = 0; p < LignesParMois; ++p) {
      const Ecriture& e = c.Lignes[m][p];
      if (e.estVide()) break;
      if (e.TypeRecette != 0) {
        if (v == VueComparaison::Compte || EstRecetteComptee(e.TypeRecette, c.OptionsRecettes)) {
          const Monnaie base = MontantBase(c, e);
          r.recettes[m] += base;
          if (m <= n) r.totalRecettes += base;
        }
      } else if (v != VueComparaison::Compte) {
        const Monnaie pro = PartPro(c, e);
        r.depenses[m] += pro;
        if (m <= n) r.totalDepenses += pro;
      } else if (e.Origine == Colonne::ComptePro) {
        const Monnaie base = MontantBase(c, e);
        r.depenses[m] += base;
        if (m <= n) r.totalDepenses += base;
      }
    }
  }
  return r;
}

// Each side is rounded down before the subtraction. Receipts 10.5 and expenses 3.7 give 10 - 3 =
// 7, while rounding the difference 6.8 would give 6.
std::int64_t Valeur(VueComparaison v, Monnaie recettes, Monnaie depenses) {
  switch (v) {
    case VueComparaison::Recettes: return Int(recettes);
    case VueComparaison::Depenses: return Int(depenses);
    default: return Int(recettes) - Int(depenses);
  }
}

std::string Calculs(const Compta& active) {
  return active.GereTVA ? " Calculs sur HT." : " Calculs sur TTC.";
}

// The option is the character at that index of OptionsRecettes. A string too short to hold it
// counts as not included.
std::string Inclus(const Compta& active, int k, std::size_t option) {
  const bool oui = active.OptionsRecettes.size() > option && active.OptionsRecettes[option] == '1';
  return " " + active.LibellesColonnes[k] + (oui ? " inclus." : " non inclus.");
}

// The kind a row of the per-expense view shows: rows 1..57 the kind of that number, row 58 the
// transfer of funds.
int TypeDeRangee(int rangee) { return rangee == 58 ? Colonne::VirementFonds : rangee; }

// Only expense columns 1 to 49 and these five kinds get a total in the per-expense view. Rows
// whose kind is none of them stay at zero.
bool CompteParFrais(int k) {
  return (k >= 1 && k <= 49) || k == Colonne::Amortir || k == Colonne::Retroceder || k == Colonne::ComptePraticien ||
         k == Colonne::ChargesFacultatives || k == Colonne::VirementFonds;
}

}  // namespace

// The count is checked first, so a null journal gets the same message as a wrong number of open
// windows. The HT/TTC check only runs once both exist.
std::optional<std::string> RefusComparaison(int nombreOuverts, const Compta* a, const Compta* b) {
  if (nombreOuverts != 2 || !a || !b)
    return "Pour comparer 2 comptabilités,\r\nIl faut 2 comptabilités ouvertes et seulement deux!!";
  if (a->GereTVA != b->GereTVA) return "Les comptas doivent être toutes les 2 en HT ou en TTC.";
  return std::nullopt;
}

// The result is clamped to -1 .. NombreMois + 1. A typed 100 therefore totals every month, while 0
// or less totals none, since Mensuel counts months from 1.
int MoisDuTotal(std::string_view texte) {
  const std::optional<Monnaie> n = LitNombreTape(texte);
  if (!n) return 0;
  const std::int64_t mois = DiviseArrondiPair(n->dixMilliemes(), Monnaie::Echelle);
  return static_cast<int>(std::clamp<std::int64_t>(mois, -1, NombreMois + 1));
}

Comparaison Compare(const Compta& a, const Compta& b, const Compta& active, VueComparaison v, int moisTotal) {
  Comparaison r;
  const std::array<const Compta*, 2> comptas = {&a, &b};
  // The heading row comes first in both views; its first cell is empty.
  r.rangees.push_back({"", NomDuCarnolet(a.NomCompta), NomDuCarnolet(b.NomCompta)});
  if (v == VueComparaison::ParFrais) {
    r.titre = "Comparaison pour chaque frais.";
    r.precision = "Toutes opérations. Frais Prof de l'année." + Calculs(active);
    r.parMois = false;
    // Each array has 59 slots so rows 1..58 index it directly.
    std::array<std::array<Monnaie, 59>, 2> totaux{};
    for (int j = 0; j < 2; ++j)
      for (int rangee = 1; rangee <= 58; ++rangee)
        if (const int k = TypeDeRangee(rangee); CompteParFrais(k))
          totaux[j][rangee] = TotalDestination(*comptas[j], k, true);
    for (int rangee = 1; rangee <= 58; ++rangee) {
      // Both journals' rows take their label from a's column labels.
      r.rangees.push_back({a.LibellesColonnes[TypeDeRangee(rangee)], std::to_string(Int(totaux[0][rangee])),
                           std::to_string(Int(totaux[1][rangee]))});
      // The chart category of a per-expense row is its row number, not its label.
      r.categories.push_back(std::to_string(rangee));
      for (int j = 0; j < 2; ++j) r.series[j].push_back(Int(totaux[j][rangee]));
    }
    return r;
  }
  switch (v) {
    case VueComparaison::Recettes:
      r.titre = "Recettes professionnelles.";
      r.precision = "Toutes opérations." + Calculs(active) + Inclus(active, Colonne::Recette1, 0) +
                    Inclus(active, Colonne::AutresRecettes, 1);
      break;
    case VueComparaison::Depenses:
      r.titre = "Dépenses professionnelles.";
      r.precision = "Toutes opérations." + Calculs(active);
      break;
    default:
      r.titre = "Solde du compte prof en fin de mois.";
      r.precision = "Toutes opérations." + Calculs(active);
      break;
  }
  // Both journals are summed once, with the same view and month limit.
  const std::array<ParMois, 2> chiffres = {Mensuel(a, v, moisTotal), Mensuel(b, v, moisTotal)};
  for (int m = 1; m <= NombreMois; ++m) {
    std::array<std::string, 3> rangee = {std::string(NomsMois[m]), "", ""};
    for (int j = 0; j < 2; ++j) {
      const std::int64_t x = Valeur(v, chiffres[j].recettes[m], chiffres[j].depenses[m]);
      rangee[j + 1] = std::to_string(x);
      r.series[j].push_back(x);
    }
    r.rangees.push_back(rangee);
    // The category is the first byte of the month name.
    r.categories.push_back(std::string(NomsMois[m].substr(0, 1)));
  }
  // The total row goes into the grid only; the chart series keep just the twelve months.
  r.rangees.push_back({"Total:",
                       std::to_string(Valeur(v, chiffres[0].totalRecettes, chiffres[0].totalDepenses)),
                       std::to_string(Valeur(v, chiffres[1].totalRecettes, chiffres[1].totalDepenses))});
  return r;
}

}  // namespace qjk
