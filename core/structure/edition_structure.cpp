// The structure editor and the label editor.
#include "core/structure/edition_structure.h"

#include <algorithm>
#include <cctype>

#include "core/main/carnolets.h"
#include "core/workspace/structure.h"
#include "core/workspace/types_colonnes.h"

namespace qjk {
namespace {

// True for an empty text or one made only of spaces; any other character, a tab included, makes
// the text count as not blank.
bool Vide(std::string_view t) { return t.find_first_not_of(' ') == std::string_view::npos; }

// Trims spaces at both ends only, so "  Loyer " gives "Loyer"; an empty or all-space text gives an
// empty string.
std::string SansEspaces(std::string_view t) {
  const auto debut = t.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  return std::string(t.substr(debut, t.find_last_not_of(' ') - debut + 1));
}

// A kind outside 0..NombreTypesColonnes-1, such as a bad value copied from a layout, gives an
// empty label instead of reading outside LibellesColonnes.
std::string Libelle(const Compta& c, int k) {
  return k >= 0 && k < NombreTypesColonnes ? c.LibellesColonnes[k] : std::string();
}

// Prefixes of the label editor's list items only; the catalogue uses its own prefixes.
constexpr const char* PrefixeDepense = "Destination : ";
constexpr const char* PrefixeRecette = "Recettes par: ";
// Expense columns 1..49 are the user-named ones; this bound serves the catalogue, ListeLibelles
// and TypeElement alike, so changing it moves all three.
constexpr int ColonnesFraisNommables = 49;

// Control characters would break the structure file's one-value-per-line layout.
std::string LibelleSur(std::string_view t) {
  std::string r(SansEspaces(t));
  for (char& o : r)
    if (static_cast<unsigned char>(o) < 0x20) o = ' ';
  return r;
}

}  // namespace

// Built in a fixed order: the fixed kinds, then the labelled expense columns, origins and receipt
// types, then the summaries, the named associates and the VAT kinds. Each `type` is the kind value
// that PoseColonne stores. An expense column's number is padded to ten characters by cutting "Cpt:
// k" plus five spaces, so column 7 gives "Cpt: 7    " and column 12 "Cpt: 12   ".
std::vector<ElementCatalogue> CatalogueColonnes(const Compta& c) {
  std::vector<ElementCatalogue> v = {
      {"Jour", Colonne::Jour},
      {"Libellé de l'opération", Colonne::Libelle},
      {"Solde compte prof", Colonne::Solde},
      {"Montant simple", Colonne::Montant},
      {"Justificatif", Colonne::Justificatif},
      {"Pourcentage professionnel", Colonne::PourcentPro},
      {"Frais prof déductibles", Colonne::PartPro},
      {"Numéro du chèque", Colonne::ModePaiement},
      {"Coché", Colonne::Coche},
      {"Destination frais: Compte du Praticien", Colonne::ComptePraticien},
      {"Destination frais: Amortir", Colonne::Amortir},
      {"Destination frais: Retrocéder", Colonne::Retroceder},
      {"Destination frais: Virement fond SCM", Colonne::VirementFonds},
      {"Destination frais: Charges sociales facultatives", Colonne::ChargesFacultatives},
  };
  // Every labelled expense column, 47 to 49 included.
  for (int k = 1; k <= ColonnesFraisNommables; ++k)
    if (!Vide(c.LibellesColonnes[k]))
      v.push_back({"Destination frais: " + ("Cpt: " + std::to_string(k) + "     ").substr(0, 10) +
                       c.LibellesColonnes[k],
                   k});
  // Every kind for which EstOrigine holds is a candidate here; only the labelled ones appear.
  for (int k = 0; k < NombreTypesColonnes; ++k)
    if (EstOrigine(k) && !Vide(c.LibellesColonnes[k])) v.push_back({"Frais payé avec:" + c.LibellesColonnes[k], k});
  // Only the first four entries of TypesRecettes are offered here, and only when labelled.
  for (int i = 0; i < 4; ++i)
    if (!Vide(c.LibellesColonnes[TypesRecettes[i]]))
      v.push_back({"Encaissement par:" + c.LibellesColonnes[TypesRecettes[i]], TypesRecettes[i]});
  // These two receipt kinds are always listed; with a blank label the entry shows just its prefix.
  v.push_back({"Encaissement par:" + c.LibellesColonnes[Colonne::AutresRecettes], Colonne::AutresRecettes});
  v.push_back({"Encaissement par:" + c.LibellesColonnes[Colonne::CarteBancaire], Colonne::CarteBancaire});
  v.push_back({"Résumé origine frais", Colonne::ResumeOrigine});
  v.push_back({"Résumé destination du frais", Colonne::ResumeDestination});
  v.push_back({"Résumé origine encaissement(Ch, esp, vir)", Colonne::ResumeRecettes});
  v.push_back({"Résumé Médecin encaissement", Colonne::MedecinDepot});
  // Associate n has the kind SoldeMedecin + n, so associate 3 maps to Colonne::SoldeMedecin + 3;
  // every balance is listed before any amount.
  for (int n = 1; n <= NombreMedecins; ++n)
    if (!Vide(c.NomsMedecins[n])) v.push_back({"Solde de: " + c.NomsMedecins[n], Colonne::SoldeMedecin + n});
  for (int n = 1; n <= NombreMedecins; ++n)
    if (!Vide(c.NomsMedecins[n])) v.push_back({"Montant de: " + c.NomsMedecins[n], Colonne::PartMedecin + n});
  v.push_back({"Type de répartition", Colonne::Repartition});
  v.push_back({"Taux de TVA", Colonne::TauxTVA});
  v.push_back({"Montant HT", Colonne::MontantHT});
  return v;
}

// An out-of-range layout number is clamped to the nearest layout. Only the first PositionsEditees
// kinds are copied, and the current position starts at 0.
EditionStructure CommenceEdition(const Compta& c, int presentation) {
  EditionStructure s;
  s.presentation = std::clamp(presentation, 0, NombrePresentations - 1);
  std::copy_n(c.Presentations[s.presentation].begin(), PositionsEditees, s.positions.begin());
  return s;
}

// Kinds outside the known range are ignored. The current position is clamped, so a stray
// `courante` writes at an end of the layout.
void PoseColonne(EditionStructure& s, int k) {
  if (k < 0 || k >= NombreTypesColonnes) return;
  s.positions[std::clamp(s.courante, 0, PositionsEditees - 1)] = static_cast<std::int16_t>(k);
}

// Refused when the 55th place (index ColonnesMax - 1) holds a column. Otherwise p..98 move right
// by one and index 99 is dropped. With p = 2, positions[3..99] receive the old [2..98], and
// positions[2] becomes 0.
std::optional<std::string> InsereColonne(EditionStructure& s) {
  if (s.positions[ColonnesMax - 1] != 0)
    return "Attention la structure contient déjà " + std::to_string(ColonnesMax) + " colonnes.";
  const int p = std::clamp(s.courante, 0, PositionsEditees - 1);
  std::copy_backward(s.positions.begin() + p, s.positions.end() - 1, s.positions.end());
  s.positions[p] = 0;
  return std::nullopt;
}

// With p = 2, positions[2..98] receive the old [3..99], and the freed last place becomes 0.
void SupprimeColonne(EditionStructure& s) {
  const int p = std::clamp(s.courante, 0, PositionsEditees - 1);
  std::copy(s.positions.begin() + p + 1, s.positions.end(), s.positions.begin() + p);
  s.positions.back() = 0;
}

// Neighbours past either end of the positions are blank rather than read out of range.
std::array<std::string, 3> LibellesAutour(const Compta& c, const EditionStructure& s) {
  const int p = std::clamp(s.courante, 0, PositionsEditees - 1);
  return {p > 0 ? Libelle(c, s.positions[p - 1]) : std::string(), Libelle(c, s.positions[p]),
          p + 1 < PositionsEditees ? Libelle(c, s.positions[p + 1]) : std::string()};
}

// All PositionsEditees positions are written back. ChoisitPresentation then runs for the current
// layout, so an edit of the layout on show reaches its working copy.
void TermineEdition(Compta& c, const EditionStructure& s) {
  std::copy(s.positions.begin(), s.positions.end(), c.Presentations[s.presentation].begin());
  c.Modifs.StructureModifiee = true;
  ChoisitPresentation(c, c.PresentationCourante);
}

// In expense mode, list index i holds column i + 1; TypeElement relies on this same order.
std::vector<std::string> ListeLibelles(const Compta& c, ModeLibelle mode) {
  std::vector<std::string> v;
  if (mode == ModeLibelle::Recette) {
    for (int k : TypesRecettes) v.push_back(PrefixeRecette + c.LibellesColonnes[k]);
  } else {
    for (int k = 1; k <= ColonnesFraisNommables; ++k) v.push_back(PrefixeDepense + c.LibellesColonnes[k]);
  }
  return v;
}

namespace {
// Maps a list index to its kind, or -1. A receipt index 0..5 maps to TypesRecettes[index]; an
// expense index 0..48 maps to column index + 1, so 0 gives 1 and 48 gives 49.
int TypeElement(ModeLibelle mode, int element) {
  if (mode == ModeLibelle::Recette) return element >= 0 && element < 6 ? TypesRecettes[element] : -1;
  return element >= 0 && element < ColonnesFraisNommables ? element + 1 : -1;
}
}  // namespace

std::string LibelleElement(const Compta& c, ModeLibelle mode, int element) {
  const int k = TypeElement(mode, element);
  return k < 0 ? std::string() : c.LibellesColonnes[k];
}

// The label is trimmed and its control characters are made spaces. ConstruitListes runs after the
// change so that the lists built from the labels see the new one.
bool ModifieLibelle(Compta& c, ModeLibelle mode, int element, std::string_view texte) {
  const int k = TypeElement(mode, element);
  if (k < 0) return false;
  c.LibellesColonnes[k] = LibelleSur(texte);
  ConstruitListes(c);
  c.Modifs.StructureModifiee = true;
  return true;
}

// A template name is refused before any reading. The extension check ignores case, so "Compte.QJK"
// becomes "Compte", while other extensions stay part of the base. The message name is always the
// base name plus ".qjs". Only a full recovery marks the structure modified and reselects the
// current layout.
RecuperationStructure RecupereStructureDe(Compta& c, const std::filesystem::path& fichier) {
  if (EstNomStructure(fichier.filename().string())) return {"Ne pas utiliser 'structure'"};
  std::filesystem::path base = fichier;
  std::string ext = base.extension().string();
  // Each char is passed to tolower as unsigned char, because a negative char value would be
  // undefined there.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char o) { return static_cast<char>(std::tolower(o)); });
  if (ext == ".qjk") base.replace_extension();
  const RapportStructure r = RecupereStructure(c, base);
  const std::string nom = base.filename().string() + ".qjs";
  if (r.absent) return {MessagePasDeStructure(base)};
  if (r.illisible) return {"Le fichier " + nom + " n'a pas pu être lu : les structures n'ont pas été récupérées."};
  if (r.tronque) return {"Le fichier " + nom + " est incomplet : les structures n'ont pas été récupérées."};
  c.Modifs.StructureModifiee = true;
  ChoisitPresentation(c, c.PresentationCourante);
  return {};
}

}  // namespace qjk
