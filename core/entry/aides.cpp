// Help lists, defaults and editing.
#include "core/entry/aides.h"

#include <algorithm>
#include <utility>

#include "core/entry/listes_saisie.h"
#include "core/workspace/compta.h"
#include "core/workspace/types_colonnes.h"

namespace qjk {
namespace {

std::string_view Nettoie(std::string_view t) {
  // Leading spaces are dropped here and trailing ones by SansEspacesFin; a blank text gives an
  // empty view.
  const auto debut = t.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  return SansEspacesFin(t.substr(debut));
}

bool EntreeValide(int e) { return e >= 0 && e < NombreAides; }

ElementAide Element(const TableAides& t, int e) {
  // The item keeps its table index, because the receipt list skips blanks and its positions can
  // differ from the entries.
  return {std::string(t[e].Texte.sansEspacesFin()), t[e].Position, e};
}

int PremiereVide(const TableAides& t) {
  for (int e = 0; e < NombreAides; ++e)
    if (t[e].estVide()) return e;
  // -1 means all NombreAides entries hold text; callers treat it as a full list.
  return -1;
}

}  // namespace

std::vector<ElementAide> RemplitAidesDepenses(const TableAides& t) {
  std::vector<ElementAide> l;
  // Listing stops at the first blank entry, so expense texts stored after a blank are not shown.
  for (int e = 0; e < NombreAides && !t[e].estVide(); ++e) l.push_back(Element(t, e));
  return l;
}

std::vector<ElementAide> RemplitAidesRecettes(const TableAides& t) {
  std::vector<ElementAide> l;
  for (int e = 0; e < NombreAides; ++e)
    if (!t[e].estVide()) l.push_back(Element(t, e));
  return l;
}

void AidesParDefaut(Compta& c) {
  // Both tables are cleared first, so every entry not filled below is blank.
  c.AidesRecettes.fill({});
  c.AidesDepenses.fill({});
  // Each receipt text selects its own origin wherever it sits in the Origine list (origins
  // 1..4 without a label are not listed and move the others up); an origin without a label
  // gets no text.
  const std::vector<ElementListe> origines = ListeOriginesRecette(c);
  // Each pair gives a text prefix and a label index into ListeRecettes; TypesRecettes[index-1] is
  // the column code that is looked up among the listed origins.
  const std::pair<const char*, int> recettes[] = {{"Dépôt ", 2}, {"Dépôt ", 4}, {"", 6},
                                                  {"", 3},       {"", 1},       {"", 5}};
  int e = 0;
  for (const auto& r : recettes) {
    const std::string_view libelle = Nettoie(c.ListeRecettes[r.second]);
    const int code = TypesRecettes[r.second - 1];
    const auto p =
        std::find_if(origines.begin(), origines.end(), [code](const ElementListe& o) { return o.Code == code; });
    // A skipped pair does not advance e, so the texts stay packed from entry 0. If label 4 is
    // blank, the second "Dépôt " is skipped and the pair for label 6 takes entry 1.
    if (libelle.empty() || p == origines.end()) continue;
    c.AidesRecettes[e].Texte = std::string(r.first) + std::string(libelle);
    // The stored position is the origin's index in the shown list, not its code.
    c.AidesRecettes[e].Position = static_cast<std::int16_t>(p - origines.begin());
    ++e;
  }
  const std::pair<const char*, std::int16_t> depenses[] = {
      {"Virement vers compte perso", 0},   {"A rétrocéder: remplacement", 2},
      {"Agios", 0},                        {"Achat matériel", 14},
      {"Assurances responsabilité", 17},   {"Assurance cabinet", 17},
      {"Caisse de retraite médecin", 20},  {"Charges sociales secrétaire", 7},
      {"Eau", 15},                         {"Edf", 15},
      {"Fourniture de bureau(Achat)", 22}, {"Frais financiers", 25},
      {"Internet(Abonnement)", 22},        {"Livre(Achat)", 22},
      {"Loyer cabinet", 10},               {"Matériel(usage unique)", 5},
      {"Médicaments(Achat)", 5},           {"Salaire secrétaire", 6},
      {"Taxe professionnelle", 26},        {"Téléphone", 22},
      {"Timbres (achat)", 22},             {"URSSAF personnelle", 20}};
  e = 0;
  // The 22 fixed expense texts fill entries 0 to 21 in order, each with the position given beside
  // it.
  for (const auto& [texte, p] : depenses) {
    c.AidesDepenses[e].Texte = texte;
    c.AidesDepenses[e].Position = p;
    ++e;
  }
}

bool AjouteAide(Compta& c, std::string_view genre, std::string_view texte, std::int16_t position) {
  // Only exactly "R" selects receipts; any other kind, including an empty one, goes to expenses.
  TableAides& t = genre == "R" ? c.AidesRecettes : c.AidesDepenses;
  const std::string_view propre = Nettoie(texte);
  const int e = PremiereVide(t);
  if (propre.empty() || e < 0) return false;
  t[e].Texte = propre;
  t[e].Position = position;
  // This is the only operation here that sets AidesModifiees; the editor operations below work on
  // a bare table and set no flag.
  c.Modifs.AidesModifiees = true;
  return true;
}

CreationAide CreeAide(TableAides& t, std::string_view texte, int* entree) {
  const std::string_view propre = Nettoie(texte);
  if (propre.empty()) return CreationAide::TexteVide;
  const int e = PremiereVide(t);
  if (e < 0) return CreationAide::ListePleine;
  // The entry's Position is left as it was.
  t[e].Texte = propre;
  if (entree) *entree = e;
  return CreationAide::Cree;
}

bool ModifieAide(TableAides& t, int entree, std::string_view texte) {
  const std::string_view propre = Nettoie(texte);
  if (!EntreeValide(entree) || propre.empty()) return false;
  t[entree].Texte = propre;
  return true;
}

bool ChangePositionAide(TableAides& t, int entree, std::int16_t position) {
  if (!EntreeValide(entree)) return false;
  t[entree].Position = position;
  return true;
}

bool SupprimeAide(TableAides& t, int entree) {
  if (!EntreeValide(entree)) return false;
  // With entree 3, entries 4 to 99 move to 3 to 98, and the last entry is then blanked.
  std::move(t.begin() + entree + 1, t.begin() + NombreAides, t.begin() + entree);
  t[NombreAides - 1] = AideSaisie{};
  return true;
}

int MonteAide(TableAides& t, int entree) {
  // Entry 0 has nothing above it, so it gives -1.
  if (!EntreeValide(entree) || entree == 0) return -1;
  std::swap(t[entree], t[entree - 1]);
  return entree - 1;
}

int DescendAide(TableAides& t, int entree) {
  // A text is never swapped with a blank entry below it, so it cannot move past the first blank,
  // where RemplitAidesDepenses would stop before reaching it.
  if (!EntreeValide(entree) || entree + 1 >= NombreAides || t[entree + 1].estVide()) return -1;
  std::swap(t[entree], t[entree + 1]);
  return entree + 1;
}

}  // namespace qjk
