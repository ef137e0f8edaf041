// The list of miscellaneous gains, its entry and its listing.
#include "core/entry/gains_divers.h"

#include <algorithm>

#include "core/compute/calcul_ligne.h"
#include "core/workspace/encodage.h"
#include "core/workspace/imprimante_texte.h"
#include "core/workspace/nombres.h"
#include "core/workspace/texte_fixe.h"

namespace qjk {
namespace {

// Removes spaces only, not tabs, from both ends. Text that is empty or all spaces gives an empty
// view. The result points into t, so t must outlive it.
std::string_view SansEspaces(std::string_view t) {
  const auto d = t.find_first_not_of(' ');
  if (d == std::string_view::npos) return {};
  return t.substr(d, t.find_last_not_of(' ') - d + 1);
}

// This is the same test that LibelleGainValide turns down, so an accepted label can never end the
// list early.
bool FinDeListe(const GainDivers& g) {
  const std::string_view l = SansEspaces(g.Libelle);
  return l.empty() || l == "0";
}

// Turns "12,5" into "12.5", so a comma typed as the decimal mark reads the same as a point.
std::string AvecPoint(std::string_view t) {
  std::string s(t);
  std::replace(s.begin(), s.end(), ',', '.');
  return s;
}

// The bounds are checked on the answer read as an amount, before it is read as a whole number. So
// "31,5" is refused for a day, because 31.5 is above 31.
std::optional<std::int16_t> EntreBornes(std::string_view reponse, int min, int max) {
  const Monnaie v = LitMontant(AvecPoint(reponse));
  if (v < Monnaie::depuisEntier(min) || v > Monnaie::depuisEntier(max)) return std::nullopt;
  return LitEntier16(AvecPoint(reponse));
}

// The grid's amount is FormatCourt's text with its point replaced by the separator the caller
// passes.
std::string Nombre(Monnaie v, char separateur) {
  std::string s = FormatCourt(v);
  std::replace(s.begin(), s.end(), '.', separateur);
  return s;
}

// "00000.00" (chiffres = 5) and "000000.00" (6): at least that many integer digits, two decimals
// (a half away from zero), the desktop's separator, a minus sign in front.
std::string Zeros(Monnaie v, int chiffres, char separateur) {
  // The value is held in ten-thousandths and rounded to cents, half away from zero. For example,
  // 12345 becomes (12345+50)/100 = 123, printed "00001.23" with chiffres 5. A value of -12350
  // becomes -((12350+50)/100) = -124.
  const __int128 n = v.dixMilliemes();
  const __int128 c = n >= 0 ? (n + 50) / 100 : -((-n + 50) / 100);
  const __int128 a = c < 0 ? -c : c;
  std::string entier;
  // Whole-part digits are added at the front, most significant first. When the value is under 1.00
  // the loop does not run and the padding supplies every zero.
  for (__int128 e = a / 100; e > 0; e /= 10)
    entier.insert(entier.begin(), static_cast<char>('0' + static_cast<int>(e % 10)));
  // Padding only widens the text, so a number with more digits than chiffres is kept whole.
  if (entier.size() < static_cast<std::size_t>(chiffres))
    entier.insert(0, static_cast<std::size_t>(chiffres) - entier.size(), '0');
  const int centimes = static_cast<int>(a % 100);
  // The sign follows the rounded value. For example, -0.0004 (n = -4) rounds to 0 and prints with
  // no minus.
  std::string s = c < 0 ? "-" : "";
  s += entier;
  s += separateur;
  s += static_cast<char>('0' + centimes / 10);
  s += static_cast<char>('0' + centimes % 10);
  return s;
}

// t cut or padded with `remplissage` to n characters.
std::string Ajuste(std::string_view t, std::size_t n, char remplissage) {
  // Width counts UTF-8 characters, not bytes. LitCaractereUtf8 moves i past one whole character,
  // so accented labels line up in the columns.
  std::string s;
  std::size_t largeur = 0;
  for (std::size_t i = 0; i < t.size() && largeur < n; ++largeur) {
    const std::size_t debut = i;
    LitCaractereUtf8(t, i);
    s.append(t.substr(debut, i - debut));
  }
  s.append(n - largeur, remplissage);
  return s;
}

// Every line of the listing ends with CR LF.
constexpr std::string_view FinLigne = "\r\n";
// The three columns, cheques, transfers and cash, each after a "!".
constexpr std::string_view ReglesMois = "\t\t\t!\t\t!\t\t!";

}  // namespace

// Counting stops at the first end-of-list record or after NombreGainsDivers records. Records
// filled after a blank one are not counted.
int LongueurListeGains(const TableGainsDivers& t) {
  int n = 0;
  while (n < NombreGainsDivers && !FinDeListe(t[n])) ++n;
  return n;
}

// Builds one row for each record of the list, with day and month as plain integers and the amount
// written with the caller's separator.
std::vector<RangeeGainDivers> GrilleGainsDivers(const TableGainsDivers& t, char separateur) {
  std::vector<RangeeGainDivers> g;
  const int n = LongueurListeGains(t);
  for (int i = 0; i < n; ++i)
    g.push_back({std::to_string(t[i].Jour), std::to_string(t[i].Mois), t[i].Libelle, Nombre(t[i].Montant, separateur),
                 t[i].Mode});
  return g;
}

std::string TitreGainsDivers(std::string_view nomJournal) { return "Gains Divers de " + std::string(nomJournal); }

// Day and month are checked apart from each other, so day 31 is accepted for any month.
std::optional<std::int16_t> LitJourGain(std::string_view reponse) { return EntreBornes(reponse, 1, 31); }
std::optional<std::int16_t> LitMoisGain(std::string_view reponse) { return EntreBornes(reponse, 1, 12); }

std::optional<Monnaie> LitMontantGain(std::string_view reponse) {
  // The smallest amount is 0.00555: read to four decimals it becomes 0.0056, while 0.0055 and
  // below stay under it.
  const Monnaie v = LitMontant(AvecPoint(reponse));
  // The upper bound is inclusive, so exactly 1000000 is accepted.
  if (v < Monnaie::depuisDixMilliemes(56) || v > Monnaie::depuisEntier(1000000)) return std::nullopt;
  return v;
}

// After trimming, the answer must be exactly one character. A lowercase letter is raised to
// uppercase, so the stored mode is always "C", "E" or "V".
std::optional<std::string> LitModeGain(std::string_view reponse) {
  const std::string_view m = SansEspaces(reponse);
  if (m.size() != 1) return std::nullopt;
  const char c = static_cast<char>(m[0] >= 'a' && m[0] <= 'z' ? m[0] - 'a' + 'A' : m[0]);
  if (c != 'C' && c != 'E' && c != 'V') return std::nullopt;
  return std::string(1, c);
}

bool LibelleGainValide(std::string_view reponse) {
  const std::string_view l = SansEspaces(reponse);
  return !l.empty() && l != "0";
}

// The gain goes into the first end-of-list record. Its label is stored trimmed. The caller checks
// the label with LibelleGainValide first, so the new record does not itself end the list.
bool AjouteGainDivers(Compta& c, const GainDivers& g) {
  const int n = LongueurListeGains(c.GainsDivers);
  if (n >= NombreGainsDivers) return false;
  c.GainsDivers[n] = g;
  c.GainsDivers[n].Libelle = SansEspaces(g.Libelle);
  c.Modifs.AidesModifiees = true;
  return true;
}

bool EffaceGainDivers(Compta& c, int i) {
  if (i < 0 || i >= LongueurListeGains(c.GainsDivers)) return false;
  auto debut = c.GainsDivers.begin();
  // Shifts every following record up by one, including those past the end of the list, so the
  // table keeps its order.
  std::move(debut + i + 1, debut + NombreGainsDivers, debut + i);
  c.GainsDivers[NombreGainsDivers - 1] = GainDivers{};
  c.Modifs.AidesModifiees = true;
  return true;
}

// Jour comes from the line and Mois from m, not from the line. Mode stays at its default until the
// caller asks for it.
EnvoiGain GainDeRecette(const Compta& c, const Ecriture& l, int m) {
  EnvoiGain e;
  if (!EstRecette(l)) {
    e.refus = std::string(MessagePasUneRecette);
    return e;
  }
  e.gain.Jour = l.Jour;
  e.gain.Mois = static_cast<std::int16_t>(m);
  e.gain.Libelle = SansEspaces(l.Libelle.texte());
  // The amount the journal counts for the receipt, whichever view it was sent from.
  e.gain.Montant = MontantBase(c, l);
  return e;
}

std::string ListeGainsDivers(const Compta& c, char separateur) {
  std::string s;
  s += FinLigne;
  s += "          GAINS DIVERS";
  s += FinLigne;
  s += FinLigne;
  // The three column headings are receipt labels 2, 3 and 4 of the journal, shown above the
  // cheque, transfer and cash columns.
  s += std::string(34, ' ') + c.ListeRecettes[2] + ".       " + c.ListeRecettes[3] + ".      " + c.ListeRecettes[4] +
       ". .";
  s += FinLigne;
  s += FinLigne;
  const int n = LongueurListeGains(c.GainsDivers);
  Monnaie cheques, virements, especes;
  // Every month gets a heading line and a closing rule, even a month with no gains. The whole list
  // is scanned again for each month.
  for (int m = 1; m <= NombreMois; ++m) {
    s += " " + Ajuste(NomsMois[m], 12, ' ');
    s += ReglesMois;
    s += FinLigne;
    for (int i = 0; i < n; ++i) {
      const GainDivers& g = c.GainsDivers[i];
      // The mode must match exactly one of the uppercase letters. Any other mode leaves the gain
      // out of both the rows and the totals.
      if (g.Mois != m || (g.Mode != "C" && g.Mode != "V" && g.Mode != "E")) continue;
      // The label is cut or padded with dots to 25 characters, so the amount columns that follow
      // the tab line up.
      s += "     " + Ajuste(SansEspaces(g.Libelle), 25, '.') + "\t!";
      const std::string montant = Zeros(g.Montant, 5, separateur);
      if (g.Mode == "C") {
        s += montant + "\t!\t\t!";
        cheques += g.Montant;
      } else if (g.Mode == "V") {
        s += "\t\t!" + montant + "\t!";
        virements += g.Montant;
      } else {
        s += "\t\t!\t\t!" + montant;
        especes += g.Montant;
      }
      s += FinLigne;
    }
    s += std::string(11, ' ');
    s += ReglesMois;
    s += FinLigne;
  }
  // Each total is printed with six integer digits, against five for a single gain.
  s += "   T1:Total   :\t\t\t!" + Zeros(cheques, 6, separateur) + "\t!" + Zeros(virements, 6, separateur) + "\t!" +
       Zeros(especes, 6, separateur);
  s += FinLigne;
  s += FinLigne;
  // The year total is the sum of the three column totals, so gains left out above are not counted
  // in it either.
  s += "  Total gains divers année:\t" + Zeros(cheques + virements + especes, 6, separateur);
  s += FinLigne;
  return s;
}

std::string TitreListeGainsDivers(std::string_view nomJournal) {
  return "Gains divers de " + std::string(nomJournal);
}

std::string ImprimeListeGainsDivers(Imprimante& p, std::string_view liste) {
  // Font, bold and landscape are set before the text is sent, so they apply to the whole document.
  // The printer's error text is returned from TermineDocument.
  p.Police("Courier New", 12);
  p.Gras(true);
  p.Orientation(OrientationPage::Paysage);
  ImprimeTexte(p, liste);
  return TermineDocument(p);
}

}  // namespace qjk
