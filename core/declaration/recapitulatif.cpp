// The fee recap and the miscellaneous gains listing.
#include "core/declaration/recapitulatif.h"

#include <vector>

#include "core/declaration/etats.h"
#include "core/entry/gains_divers.h"
#include "core/main/carnolets.h"
#include "core/depreciation/textes_biens.h"
#include "core/workspace/types_colonnes.h"

namespace qjk {
namespace {

constexpr char Tab = '\t';

// The position of receipt kind k in ListeRecettes (1..6).
int RangRecette(int k) {
  // Kind k's position in TypesRecettes, plus one, because entry 0 of ListeRecettes is not a
  // receipt column. A kind not in the list gives 0.
  for (int i = 0; i < static_cast<int>(TypesRecettes.size()); ++i)
    if (TypesRecettes[i] == k) return i + 1;
  return 0;
}

std::string EnteteRecette(const Compta& c, int k) { return std::string(SansEspaces(c.ListeRecettes[RangRecette(k)])); }

// A missing character counts as "not counted", so a short or empty options string hides both
// optional columns.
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
  // Nine spaces line the headings up with the values, which follow a month name padded to 8
  // characters plus a space, or a 9-character label such as "Total an:".
  s += std::string(9, ' ');
  for (int k : Fixes) s += Ajuste(EnteteRecette(c, k), 15);
  for (int k : optionnelles) {
    // The loans heading gets ".  " before it, any other optional heading a single space.
    s += k == Colonne::Recette1 ? ".  " : " ";
    s += Ajuste(EnteteRecette(c, k), 15);
  }
  s += "   Totaux.";
  s += CRLF;
  s += CRLF;

  // The columns summed into each total: the four fixed ones followed by the optional ones shown.
  // Hidden options stay out of every total.
  auto colonnes = Optionnelles(c);
  colonnes.insert(colonnes.begin(), std::begin(Fixes), std::end(Fixes));
  Monnaie annee;
  for (int m = 1; m <= NombreMois; ++m) {
    Monnaie t;
    for (int k : colonnes) t += r.TotauxMois[m][k];
    // The year's total is the sum of the monthly totals of the shown columns, not a sum of
    // TotauxAnnee.
    annee += t;
    s += Ajuste(NomsMois[m], 8);
    s += ' ';
    // Month values use five digits; a 12.5 becomes "00012.50". The year rows below use six.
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
  // Per column, the year total plus the regularisation; the last cell is annee + regul, the two
  // totals above.
  Rangee(s, optionnelles, 6, [&](int k) { return r.TotauxAnnee[k] + c.Regularisations[k].Montant; }, annee + regul,
         sep);
  return recap;
}

Recapitulatif RecapGainsDivers(const Compta& c, std::string_view nomJournal, char sep) {
  return {TitreListeGainsDivers(nomJournal), ListeGainsDivers(c, sep)};
}

Recapitulatif ConstruitRecap(const Compta& c, const ResultatsCalcul& r, ModeRecap mode, char sep) {
  if (mode == ModeRecap::Honoraires) return RecapHonoraires(c, r, sep);
  // The gains listing is captioned with the journal's short name, not the full NomCompta.
  return RecapGainsDivers(c, NomDuCarnolet(c.NomCompta), sep);
}

}  // namespace qjk
