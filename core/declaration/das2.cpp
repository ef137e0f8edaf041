// The DAS2 aid's list.
#include "core/declaration/das2.h"

#include <cstdio>

#include "core/compute/calcul_ligne.h"
#include "core/declaration/etats.h"
#include "core/depreciation/textes_biens.h"
#include "core/workspace/types_colonnes.h"

namespace qjk {
namespace {

// Both columns are listed twice: once from the year's lines and once from the journal's imported
// totals.
constexpr int ColonneHonoraires = 12;
constexpr int ColonneCotisations = 19;

std::string DeuxChiffres(int n) {
  char t[8];
  // A negative value gives "00", and a value above 99 keeps only its last two digits, so 2024
  // gives "24".
  std::snprintf(t, sizeof t, "%02d", n < 0 ? 0 : n % 100);
  return t;
}

// Every line of the year booked to k: " 05/03: ", a tab, the wording on 25 characters, the
// amount right-aligned on 10, " €".
void Liste(std::string& s, const Compta& c, int k, char sep) {
  for (int m = 1; m <= NombreMois; ++m) {
    // A month is read from index 0 up to its first empty line, so any line after a gap in that
    // month is not listed.
    for (int p = 0; p < LignesParMois && !c.Lignes[m][p].estVide(); ++p) {
      const Ecriture& e = c.Lignes[m][p];
      if (e.Destination != k) continue;
      s += ' ';
      s += DeuxChiffres(e.Jour);
      s += '/';
      s += DeuxChiffres(m);
      s += ": \t";
      s += Ajuste(SansEspaces(e.Libelle.texte()), 25);
      // The amount is right-aligned on 10 characters; a longer amount is not cut, and it shifts
      // the " €" further right.
      s += ADroite(FormatCentimes(MontantBase(c, e), sep), 10);
      s += " €";
      s += CRLF;
    }
  }
}

}  // namespace

std::string AideDAS2(const Compta& c, char sep) {
  std::string s;
  s += CRLF;
  s += "    AIDE AU DAS2";
  s += CRLF;
  s += " Sommes versées aux remplaçants: ";
  s += CRLF;
  s += "(Calculer les totaux pour chaque médecins, mettre dans le DAS2)";
  s += CRLF;
  s += "Montant HT.";
  s += CRLF;
  Liste(s, c, Colonne::Retroceder, sep);

  s += CRLF;
  s += " Honoraires versés (à déclarer?): ";
  s += CRLF;
  s += "(Certains sont à mettre dans le DAS2)";
  s += CRLF;
  Liste(s, c, ColonneHonoraires, sep);
  // The imported total is written only when it is not zero, so a journal with no import shows the
  // listed lines alone.
  if (const Monnaie importes = c.FraisImportes[ColonneHonoraires].Montant; !importes.estNul()) {
    s += CRLF;
    s += "Honoraires versés importés (à déclarer?):";
    s += FormatCentimes(importes, sep);
    s += " €";
    s += CRLF;
  }

  s += CRLF;
  s += " Cotisations versées (à déclarer?): ";
  s += CRLF;
  s += "(Celle de l'AGA est à mettre dans le DAS2)";
  s += CRLF;
  Liste(s, c, ColonneCotisations, sep);
  if (const Monnaie importes = c.FraisImportes[ColonneCotisations].Montant; !importes.estNul()) {
    s += CRLF;
    s += "Cotisations versées importées:";
    s += EnFormeS(importes);
    s += " €";
    s += CRLF;
  }
  return s;
}

}  // namespace qjk
