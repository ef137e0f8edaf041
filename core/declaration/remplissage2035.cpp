// The three fills of the 2035 table.
#include "core/declaration/remplissage2035.h"

#include <algorithm>
#include <cstdint>

#include "core/workspace/colonnes.h"

namespace qjk {
namespace {

constexpr int PremierRecord = 1;
constexpr int DernierRecord = 150;

// A character other than '1', or an options string too short to reach index i, means the option is
// off.
bool Option(std::string_view options, std::size_t i) { return options.size() > i && options[i] == '1'; }

std::string_view SansEspaces(std::string_view t) {
  const auto debut = t.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  // An all-blank or empty text gives an empty view. Otherwise the span runs from the first to the
  // last non-blank character.
  return t.substr(debut, t.find_last_not_of(' ') - debut + 1);
}

Monnaie Base(const Ecriture& e, bool gereTVA) { return gereTVA ? e.MontantHT : e.Montant; }

// Calls f on every line of the year, each month up to its first line with Jour 0.
template <typename F>
void ChaqueLigne(const LignesAnnee& lignes, F f) {
  // Position 0 of each month is the first line read. A month whose first line is empty contributes
  // nothing, and later lines after an empty one are never read.
  for (int m = 1; m <= NombreMois; ++m)
    for (int p = 0; p < LignesParMois && !lignes[m][p].estVide(); ++p) f(lignes[m][p]);
}


Monnaie RecettesAnnee(const EntreesRecettesEtFrais& e) {
  Monnaie total;
  ChaqueLigne(e.lignes, [&](const Ecriture& l) {
    if (EstRecetteComptee(l.TypeRecette, e.optionsRecettes)) total += Base(l, e.gereTVA);
  });
  for (int k : TypesRecettes)
    if (EstRecetteComptee(k, e.optionsRecettes)) total += e.regularisations[k];
  return total;
}

Monnaie TotalDestinationBase(const EntreesRecettesEtFrais& e, int destination) {
  Monnaie total;
  ChaqueLigne(e.lignes, [&](const Ecriture& l) {
    if (l.Destination == destination) total += Base(l, e.gereTVA);
  });
  return total;
}

std::string MessageRecettes(const EntreesRecettesEtFrais& e) {
  const std::string& emprunts = e.libelles[Colonne::Recette1];
  const std::string& autres = e.libelles[Colonne::AutresRecettes];
  std::string t = "Dans les recettes il y a les chèques, espèces, virements caisse, CB.\n";
  // Each option adds either "<label> inclus, " or "pas les <label>, " to the text, using the
  // journal's own column labels.
  t += Option(e.optionsRecettes, 0) ? " " + emprunts + " inclus, " : "Pas les " + emprunts + ", ";
  t += Option(e.optionsRecettes, 1) ? " " + autres + " inclus, " : "pas les " + autres + ", ";
  return t;
}

}  // namespace

Monnaie ArrondiUnites(Monnaie v) {
  // DiviseArrondiPair sends halves to the even unit: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2.
  std::int64_t unites = DiviseArrondiPair(v.dixMilliemes(), Monnaie::Echelle);
  // Keeps the saturation promise of Monnaie at the very ends of the range.
  unites = std::clamp(unites, INT64_MIN / Monnaie::Echelle, INT64_MAX / Monnaie::Echelle);
  return Monnaie::depuisEntier(unites);
}

ResultatRemplissage2035 RemplitRecettesEtFrais(Table2035& t, std::int16_t version, TableCorrespondance2035& c,
                                               const EntreesRecettesEtFrais& e, const ReponsesRecettesEtFrais& r) {
  ResultatRemplissage2035 res;
  // A No to the question stops the fill before any change, with only the message asking for the
  // correspondence to be checked.
  if (!r.correspondanceVerifiee) {
    res.messages.push_back(
        {"Attention: Avertissement",
         "Dans ce cas, dans la fenêtre principale, menu '2035' puis 'correspondance colonne frais=>2035'",
         Message2035::Boutons::AnnulerReessayerContinuer});
    return res;
  }
  // Erasing needs Yes to both questions; Yes to the first alone erases nothing.
  if (r.effacerTotalite && r.effacer2035) {
    Efface2035(t, c);
    res.correspondanceModifiee = true;
  }
  // The emptiness check covers entries 0..99 here, and the default is only taken when all are
  // empty.
  if (CorrespondanceVide(c, 0, 99) && CorrespondanceParDefaut(c, version, e.libelles))
    res.correspondanceModifiee = true;

  for (int k = 1; k <= 49; ++k) {
    const int n = c[k];
    // A column mapped to 0, or past record 150, feeds nothing.
    if (n < PremierRecord || n > DernierRecord) continue;
    // The three sums are rounded once, together. For example, 10.40 + 0.30 + 0 gives 10.70, then
    // 11.
    const Monnaie total = ArrondiUnites(e.totauxAnnee[k] + e.fraisImportes[k] + e.regularisations[k]);
    Ligne2035& l = t[n];
    (EstLigneDetail(l) ? l.MontantDetail : l.MontantLigne) += total;
  }
  res.messages.push_back({"", MessageRecettes(e)});
  t[1].MontantLigne = ArrondiUnites(RecettesAnnee(e));
  t[3].MontantLigne = ArrondiUnites(TotalDestinationBase(e, Colonne::Retroceder));
  t[26].MontantDetail = ArrondiUnites(TotalDestinationBase(e, Colonne::ChargesFacultatives));
  // Computed after every amount is in place, so derived lines use the new values.
  calcule2035(t, version);
  res.donneesModifiees = true;
  return res;
}

ResultatRemplissage2035 RemplitAmortissements(Table2035& t, std::int16_t version,
                                              const std::optional<AmortissementsAnnee>& a) {
  ResultatRemplissage2035 res;
  if (!a) return res;
  t[42].MontantLigne = ArrondiUnites(a->dotation);
  t[50].MontantLigne = ArrondiUnites(a->immobilisations);
  calcule2035(t, version);
  res.donneesModifiees = true;
  return res;
}

ResultatRemplissage2035 RemplitGainsDivers(Table2035& t, std::int16_t version, std::span<const GainDivers> gains) {
  ResultatRemplissage2035 res;
  Monnaie total;
  std::size_t n = 0;
  for (; n < gains.size() && n < static_cast<std::size_t>(NombreGainsDivers); ++n) {
    const std::string_view libelle = SansEspaces(gains[n].Libelle);
    // The first gain with an empty or "0" trimmed label ends the list; gains after it are ignored
    // even when they have labels.
    if (libelle.empty() || libelle == "0") break;
    total += gains[n].Montant;
  }
  // n is the number of gains counted, so the message only appears when the first label already
  // ends the list.
  if (n == 0) res.messages.push_back({"", " Pas de gains divers dans cette compta."});
  // Assigned even when nothing was counted: record 6 then gets the zero of an empty sum, replacing
  // any earlier value.
  t[6].MontantLigne = ArrondiUnites(total);
  calcule2035(t, version);
  res.donneesModifiees = true;
  return res;
}


}  // namespace qjk
