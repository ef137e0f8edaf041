// The imported totals and regularisations window: its grid and its edits.
#include "core/declaration/totaux_importes.h"

#include <algorithm>

#include "core/workspace/nombres.h"

namespace qjk {
namespace {

constexpr int DerniereRangeeFrais = 49;
constexpr int DerniereRangeeRegularisations = 55;

std::string Nombre(Monnaie v, char separateur) {
  // Every '.' in the short form becomes the desktop's separator, so the grid shows amounts as
  // typed on that machine.
  std::string s = FormatCourt(v);
  std::replace(s.begin(), s.end(), '.', separateur);
  return s;
}

// Digits after the spaces and the sign: a number, even when it is too large to read.
bool CommenceParUnNombre(std::string_view t) {
  // " -12" and "+7" pass, while "-", "abc" and "" do not. This separates a number too large to
  // read from a text with no number at all.
  std::size_t i = t.find_first_not_of(' ');
  if (i != std::string_view::npos && (t[i] == '-' || t[i] == '+')) ++i;
  return i < t.size() && t[i] >= '0' && t[i] <= '9';
}

TotalColonne& Entree(Compta& c, ModeTotauxImportes m, int type) {
  return m == ModeTotauxImportes::FraisImportes ? c.FraisImportes[type] : c.Regularisations[type];
}

}  // namespace

std::optional<int> TypeDeRangee(ModeTotauxImportes m, int rangee) {
  // Rows 1..49 map to kinds 1..49 in both modes. Only regularisations go further: row 50 gives 93,
  // 53 gives 96, 54 gives 58 and 55 gives 59.
  if (rangee >= 1 && rangee <= DerniereRangeeFrais) return rangee;
  if (m == ModeTotauxImportes::FraisImportes) return std::nullopt;
  if (rangee >= 50 && rangee <= 53) return rangee + 43;
  if (rangee >= 54 && rangee <= DerniereRangeeRegularisations) return rangee + 4;
  return std::nullopt;
}

GrilleTotauxImportes ConstruitGrilleTotauxImportes(const Compta& c, ModeTotauxImportes m, std::string_view nomJournal,
                                                   char separateur) {
  GrilleTotauxImportes g;
  const std::string nom(nomJournal);
  if (m == ModeTotauxImportes::FraisImportes) {
    g.titre = "Modifier les frais importés de " + nom;
    g.label1 = "Pour modifier une valeur, se mettre sur la cellule verte correspondante, taper au clavier puis valider.";
    g.entetes = {"Libellé du frais", "Valeur importée", "Libellé dans la compta d'où vient le frais."};
    g.largeurs = {2200, 1400, 3700};
    g.fondValeur = {192, 255, 192};
  } else {
    g.titre = "Saisie des régularisations de " + nom;
    g.label1 = "Pour modifier une valeur, se mettre sur la cellule grise correspondante, taper au clavier puis valider.";
    g.label2 = "Régularisations des recettes: voir en fin de liste.(en bas)";
    g.entetes = {"Libellé du frais", "Valeur de régularisation"};
    g.largeurs = {2200, 2400, 1700};
    g.fondValeur = {192, 192, 192};
    g.entetesGris = true;
  }
  const int derniere = m == ModeTotauxImportes::FraisImportes ? DerniereRangeeFrais : DerniereRangeeRegularisations;
  for (int rangee = 1; rangee <= derniere; ++rangee) {
    // TypeDeRangee has a value for every row up to derniere in the chosen mode, so the dereference
    // never meets nullopt.
    const int k = *TypeDeRangee(m, rangee);
    const TotalColonne& t = m == ModeTotauxImportes::FraisImportes ? c.FraisImportes[k] : c.Regularisations[k];
    RangeeTotauxImportes r;
    r.type = k;
    r.libelle = c.LibellesColonnes[k];
    r.valeur = Nombre(t.Montant, separateur);
    if (m == ModeTotauxImportes::FraisImportes) r.origine = t.Texte;
    g.rangees.push_back(std::move(r));
  }
  return g;
}

std::string TexteOuvertureTotal(std::string_view texteCellule, std::string_view tape) {
  return std::string(tape.empty() ? texteCellule : tape);
}

SaisieTotalImporte ValideTotalImporte(Compta& c, ModeTotauxImportes m, int rangee, std::string_view texte) {
  SaisieTotalImporte r;
  // The decimal check runs before the row is resolved, so a comma or point is refused even on a
  // row outside the grid.
  if (texte.find_first_of(",.") != std::string_view::npos) {
    r.message = std::string(MessageValeursEntieres);
    return r;
  }
  const std::optional<int> k = TypeDeRangee(m, rangee);
  // A row with no kind returns with no message and change false; nothing is stored.
  if (!k) return r;
  const std::optional<Monnaie> v = LitNombreDebut(texte);
  // LitNombreDebut gives nothing both for a text without a number and for a number too large. Only
  // the latter is refused; "abc" stores 0.
  if (!v && CommenceParUnNombre(texte)) {
    r.message = std::string(MessageValeurTropGrande);
    return r;
  }
  Entree(c, m, *k).Montant = v.value_or(Monnaie{});
  // Setting DonneesModifiees marks the journal as changed for any later save.
  c.Modifs.DonneesModifiees = true;
  r.change = true;
  return r;
}

}  // namespace qjk
