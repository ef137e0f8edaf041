// The fee recap and the miscellaneous gains listing.
#include "core/declaration/recapitulatif.h"

#include <vector>

#include "core/declaration/etats.h"
#include "core/depreciation/textes_biens.h"
#include "core/workspace/types_colonnes.h"

namespace qjk {
namespace {

constexpr char Tab = '\t';

// The position of receipt kind k in ListeRecettes (1..6).
int RangRecette(int k) {
  for (int i = 0; i < static_cast<int>(TypesRecettes.size()); ++i)
    if (TypesRecettes[i] == k) return i + 1;
  return 0;
}

std::string EnteteRecette(const Compta& c, int k) { return std::string(SansEspaces(c.ListeRecettes[RangRecette(k)])); }

bool Option(const Compta& c, std::size_t i) { return c.OptionsRecettes.size() > i && c.OptionsRecettes[i] == '1'; }

// The four receipt columns always shown, then loans and other receipts when the options count them.
constexpr int Fixes[] = {94, 59, 95, 96};
std::vector<int> Optionnelles(const Compta& c) {
  std::vector<int> v;
  if (Option(c, 0)) v.push_back(Colonne::Recette1);
  if (Option(c, 1)) v.push_back(Colonne::AutresRecettes);
  return v;
}

// A row of values: the four fixed columns (width `chiffres`) joined by tabs, then each optional
// column (five digits) after a tab, then the row's total after a tab.
template <typename Valeur>
void Rangee(std::string& s, const std::vector<int>& optionnelles, int chiffres, Valeur valeur, Monnaie total,
            char sep) {
  for (int i = 0; i < 4; ++i) {
    if (i) s += Tab;
    s += FormatZeros(valeur(Fixes[i]), chiffres, sep);
  }
  for (int k : optionnelles) {
    s += Tab;
    s += FormatZeros(valeur(k), 5, sep);
  }
  s += Tab;
  s += FormatZeros(total, chiffres, sep);
  s += CRLF;
}

// The three columns of the gains: cheques, transfers, cash; -1 for another mode.
int ColonneGain(std::string_view mode) {
  const std::string_view m = SansEspaces(mode);
  return m == "C" ? 0 : m == "V" ? 1 : m == "E" ? 2 : -1;
}

// The rule of the gains' three columns, with a value in column `colonne` (none: -1).
std::string Colonnes(int colonne, const std::string& valeur) {
  std::string s;
  for (int i = 0; i < 3; ++i) {
    s += i == 0 ? "\t!" : "!";
    if (i == colonne) {
      s += valeur;
      s += Tab;
    } else {
      s += "\t\t";
    }
  }
  // The last column closes with its value or nothing, as the rule of the month line.
  while (!s.empty() && s.back() == Tab) s.pop_back();
  return s;
}

}  // namespace

Recapitulatif RecapHonoraires(const Compta& c, const ResultatsCalcul& r, char sep) {
  Recapitulatif recap;
  recap.titre = (c.GereTVA ? "Récapitulatif Honoraires HT de " : "Récapitulatif Honoraires TTC de ") + c.NomCompta;
  const std::vector<int> optionnelles = Optionnelles(c);
  std::string& s = recap.texte;
  s += CRLF;
  s += "  RECAPITULATIF HONORAIRES";
  s += CRLF;
  s += CRLF;
  s += std::string(9, ' ');
  for (int k : Fixes) s += Ajuste(EnteteRecette(c, k), 15);
  for (int k : optionnelles) {
    s += k == Colonne::Recette1 ? ".  " : " ";
    s += Ajuste(EnteteRecette(c, k), 15);
  }
  s += "   Totaux.";
  s += CRLF;
  s += CRLF;

  auto colonnes = Optionnelles(c);
  colonnes.insert(colonnes.begin(), std::begin(Fixes), std::end(Fixes));
  Monnaie annee;
  for (int m = 1; m <= NombreMois; ++m) {
    Monnaie t;
    for (int k : colonnes) t += r.TotauxMois[m][k];
    annee += t;
    s += Ajuste(NomsMois[m], 8);
    s += ' ';
    Rangee(s, optionnelles, 5, [&](int k) { return r.TotauxMois[m][k]; }, t, sep);
  }
  Monnaie regul;
  for (int k : colonnes) regul += c.Regularisations[k].Montant;
  s += CRLF;
  s += "Total an:";
  Rangee(s, optionnelles, 6, [&](int k) { return r.TotauxAnnee[k]; }, annee, sep);
  s += CRLF;
  s += "Régul:   ";
  Rangee(s, optionnelles, 6, [&](int k) { return c.Regularisations[k].Montant; }, regul, sep);
  s += CRLF;
  s += "Tt+Reg:  ";
  Rangee(s, optionnelles, 6, [&](int k) { return r.TotauxAnnee[k] + c.Regularisations[k].Montant; }, annee + regul,
         sep);
  return recap;
}

Recapitulatif RecapGainsDivers(const Compta& c, char sep) {
  Recapitulatif recap;
  recap.titre = "Gains divers de " + c.NomCompta;
  std::string& s = recap.texte;
  s += CRLF;
  s += "          GAINS DIVERS";
  s += CRLF;
  s += CRLF;
  s += std::string(34, ' ');
  s += c.ListeRecettes[2];
  s += ".       ";
  s += c.ListeRecettes[3];
  s += ".      ";
  s += c.ListeRecettes[4];
  s += ". .";
  s += CRLF;
  s += CRLF;

  // The gains are the records before the first blank (or "0") label, as everywhere else.
  int n = 0;
  while (n < NombreGainsDivers) {
    const std::string_view libelle = SansEspaces(c.GainsDivers[n].Libelle);
    if (libelle.empty() || libelle == "0") break;
    ++n;
  }
  const std::string regle = Colonnes(-1, {});
  Monnaie totaux[3];
  for (int m = 1; m <= NombreMois; ++m) {
    s += ' ';
    s += Ajuste(NomsMois[m], 12);
    s += "\t\t";
    s += regle;
    s += CRLF;
    for (int i = 0; i < n; ++i) {
      const GainDivers& g = c.GainsDivers[i];
      const int colonne = ColonneGain(g.Mode);
      if (g.Mois != m || colonne < 0) continue;
      totaux[colonne] += g.Montant;
      s += "     ";
      s += AvecPoints(SansEspaces(g.Libelle), 25);
      s += Colonnes(colonne, FormatZeros(g.Montant, 5, sep));
      s += CRLF;
    }
    s += std::string(11, ' ');
    s += "\t\t";
    s += regle;
    s += CRLF;
  }
  s += "   T1:Total   :";
  s += "\t\t";
  std::string ligne;
  for (int i = 0; i < 3; ++i) {
    ligne += i == 0 ? "\t!" : "!";
    ligne += FormatZeros(totaux[i], 6, sep);
    if (i < 2) ligne += Tab;
  }
  s += ligne;
  s += CRLF;
  s += CRLF;
  s += "  Total gains divers année:";
  s += Tab;
  s += FormatZeros(totaux[0] + totaux[1] + totaux[2], 6, sep);
  s += CRLF;
  return recap;
}

Recapitulatif ConstruitRecap(const Compta& c, const ResultatsCalcul& r, ModeRecap mode, char sep) {
  return mode == ModeRecap::Honoraires ? RecapHonoraires(c, r, sep) : RecapGainsDivers(c, sep);
}

}  // namespace qjk
