// The 2035 grid: layout, amounts or correspondences, and the commit of a typed cell.
#include "core/declaration/grille2035.h"

#include "core/compute/arrondi.h"
#include "core/ledger/grille.h"
#include "core/workspace/nombres.h"

namespace qjk {
namespace {

// Records 1 to this number are the ones whose amounts, correspondences and rows are looked up; the
// layout loop in AfficheMiseEnPage stops at 99.
constexpr int DernierRecordAffiche = 100;
constexpr std::string_view MessageValeurTropGrande = "Valeur trop grande : elle n'a pas été prise.";

// The row of record i when it is shown, else -1.
int RangeeAffichee(const Ligne2035& l) {
  // Row 0 and rows from Grille2035::Rangees up count as not shown, so a Rangee of 0 keeps a record
  // off the grid and every later g.at stays inside the array.
  return l.Rangee > 0 && l.Rangee < Grille2035::Rangees ? l.Rangee : -1;
}

// Only typed (CouleurSaisie) and computed (CouleurCalcul) cells show a figure; any other
// background leaves the cell's text empty.
bool MontantAffiche(std::int32_t couleur) { return couleur == CouleurSaisie || couleur == CouleurCalcul; }

// Writes only texts and backgrounds. It runs first on a fresh grid, so the amount or
// correspondence passes afterwards only fill the detail and amount columns.
void AfficheMiseEnPage(Grille2035& g, const Table2035& t) {
  for (int i = 1; i <= 99; ++i) {
    const Ligne2035& l = t[i];
    const int r = RangeeAffichee(l);
    if (r < 0) continue;
    auto& rangee = g.cases[r];
    rangee[0].texte = l.Numero;
    rangee[1] = {l.Titre, l.CouleurTitre};
    rangee[2].fond = l.CouleurDetail;
    rangee[3] = {l.Intitule, l.CouleurIntitule};
    rangee[4].texte = l.CodeCase;
    rangee[5].fond = l.CouleurMontant;
  }
}

void AfficheMontants(Grille2035& g, const Table2035& t) {
  for (int i = 1; i <= DernierRecordAffiche; ++i) {
    const Ligne2035& l = t[i];
    const int r = RangeeAffichee(l);
    if (r < 0) continue;
    // FormatCourt is applied to each column separately: a record can show a detail figure, a line
    // figure, both or neither, depending on its two colours.
    if (MontantAffiche(l.CouleurDetail)) g.at(r, Grille2035::ColonneDetail).texte = FormatCourt(l.MontantDetail);
    if (MontantAffiche(l.CouleurMontant)) g.at(r, Grille2035::ColonneMontant).texte = FormatCourt(l.MontantLigne);
  }
}

void AfficheCorrespondances(Grille2035& g, const Table2035& t, const TableCorrespondance2035& c) {
  for (int k = 1; k <= 99; ++k) {
    // c maps an expense kind k to a record number. A kind mapped to 0 or past DernierRecordAffiche
    // writes nothing.
    const int n = c[k];
    if (n < 1 || n > DernierRecordAffiche) continue;
    const int r = RangeeAffichee(t[n]);
    if (r < 0) continue;
    // A detail line takes the kind in column 2, any other line in column 5. When several kinds
    // feed the same record, the highest k is written last and stays.
    const int colonne = EstLigneDetail(t[n]) ? Grille2035::ColonneDetail : Grille2035::ColonneMontant;
    g.at(r, colonne).texte = std::to_string(k);
  }
}

// The record shown in a grid row; 0 when none.
int RecordDeRangee(const Table2035& t, int rangee) {
  // The first record whose shown row matches wins. Rows that no record uses give 0.
  for (int i = 1; i <= DernierRecordAffiche; ++i)
    if (RangeeAffichee(t[i]) == rangee) return i;
  return 0;
}

bool Blanc(std::string_view t) { return t.find_first_not_of(' ') == std::string_view::npos; }

// Digits after blanks and a sign: a number, even one too large to be read.
bool CommenceParUnNombre(std::string_view t) {
  // A blank or empty text gives npos here, and the test below then fails, because npos is never
  // less than the size.
  std::size_t i = t.find_first_not_of(' ');
  if (i != std::string_view::npos && (t[i] == '-' || t[i] == '+')) ++i;
  return i < t.size() && t[i] >= '0' && t[i] <= '9';
}

}  // namespace

Grille2035 ConstruitGrille2035(const Table2035& t, std::int16_t version, Mode2035 mode,
                               const TableCorrespondance2035& c) {
  Grille2035 g;
  // Only versions with a model get their layout drawn; any other version returns the default grid,
  // with empty texts and the grid's own background.
  if (!VersionAvecModele(version)) return g;
  AfficheMiseEnPage(g, t);
  if (mode == Mode2035::Annexe) AfficheMontants(g, t);
  else AfficheCorrespondances(g, t, c);
  return g;
}

bool PrepareCorrespondance2035(TableCorrespondance2035& c, std::int16_t version, const LibellesColonnes2035& libelles) {
  // Short-circuit: the default is only requested when entries 1..99 are all empty, so an existing
  // correspondence is never overwritten and false comes back.
  return CorrespondanceVide(c, 1, 99) && CorrespondanceParDefaut(c, version, libelles);
}

std::string Titre2035(Mode2035 mode, std::string_view nomJournal) {
  std::string t = mode == Mode2035::Annexe ? "Annexe à la 2035 de " : "Correspondance frais=>ligne 2035 pour ";
  t += nomJournal;
  return t;
}

std::vector<ElementFrais2035> ListeFrais2035(const std::array<std::string, 51>& listeDestinations,
                                             const LibellesColonnes2035& libelles) {
  std::vector<ElementFrais2035> v;
  // Entries 4..49 always hold their "Cpt: n" prefix; an unused column is one without a label.
  for (int i = 4; i <= 49; ++i)
    if (!Blanc(libelles[i - 3])) v.push_back({listeDestinations[i], static_cast<std::int16_t>(i - 3)});
  return v;
}

bool CaseSaisissable2035(const Grille2035& g, int rangee, int colonne) {
  return Grille2035::Valide(rangee, colonne) && g.at(rangee, colonne).fond == CouleurSaisie;
}

std::string TexteOuverture2035(const Grille2035& g, int rangee, int colonne, std::string_view tape) {
  if (!Grille2035::Valide(rangee, colonne)) return {};
  return std::string(tape.empty() ? std::string_view(g.at(rangee, colonne).texte) : tape);
}

ResultatSaisie2035 ValideSaisie2035(Grille2035& g, Table2035& t, std::int16_t version, TableCorrespondance2035& c,
                                    Mode2035 mode, int rangee, int colonne, std::string_view texte) {
  ResultatSaisie2035 res;
  if (!CaseSaisissable2035(g, rangee, colonne)) return res;
  // Any Enter on a typable cell reports the data as modified, even when the text is then refused
  // with a message.
  res.donneesModifiees = true;
  // Checked before any reading, so "12.5" or "3,0" is refused whole rather than read as 12 or 3.
  if (texte.find_first_of(",.") != std::string_view::npos) {
    res.messages.push_back({"", "Ne rentrer que des valeurs entieres."});
    return res;
  }
  const int n = RecordDeRangee(t, rangee);
  if (mode == Mode2035::Annexe) {
    // A nullopt here stands for two cases: no leading number at all, or digits too large for a
    // Monnaie. CommenceParUnNombre tells the two apart.
    const std::optional<Monnaie> valeur = LitNombreDebut(texte);
    if (!valeur && CommenceParUnNombre(texte)) {
      res.messages.push_back({"", std::string(MessageValeurTropGrande)});
      return res;
    }
    (colonne == Grille2035::ColonneMontant ? t[n].MontantLigne : t[n].MontantDetail) = valeur.value_or(Monnaie{});
    calcule2035(t, version);
    // Rebuilt after calcule2035 so the computed (light-yellow) cells show the new totals. The
    // whole grid is replaced, including the typed text.
    g = ConstruitGrille2035(t, version, mode, c);
    return res;
  }
  // The text is kept in the cell as typed even when it names no valid kind, so the user sees what
  // was entered.
  g.at(rangee, colonne).texte = std::string(texte);
  // A kind that is not a whole number from 0 to 100 is ignored.
  const auto k = LitNombreDebut(texte);
  // The check on dixMilliemes accepts only whole numbers. For example, "7" gives type 7, and "-3"
  // passes here but is stopped by the range test below.
  if (!k || k->dixMilliemes() % Monnaie::Echelle != 0) return res;
  const std::int64_t type = k->dixMilliemes() / Monnaie::Echelle;
  if (type < 0 || type > 100) return res;
  // The record of the row is stored under the typed kind, replacing whatever record that kind fed
  // before.
  c[type] = static_cast<std::int16_t>(n);
  res.structureModifiee = true;
  return res;
}

std::string TexteFrancs2035(const Grille2035& g, int rangee, int colonne, char separateur) {
  // Only the amount columns: the line numbers of the first column are no amounts.
  if (!Grille2035::Valide(rangee, colonne)) return {};
  if (colonne != Grille2035::ColonneDetail && colonne != Grille2035::ColonneMontant) return {};
  const std::string& texte = g.at(rangee, colonne).texte;
  const auto valeur = LitNombreDebut(texte);
  if (!valeur || valeur->estNul()) return {};
  // The conversion reads the cell's text again rather than the parsed value, then appends " F".
  return FormatMontantGrille(ConvertitEuroFranc(texte), separateur) + " F";
}

}  // namespace qjk
