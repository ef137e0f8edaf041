// The table of column kinds, built once at compile time.
#include "core/workspace/types_colonnes.h"

namespace qjk {
namespace {

using F = FamilleType;
using S = SourceEntete;
using L = LargeurType;

// A heading row is either a fixed text or the kind's label, the latter with an empty text.
constexpr Entete Fixe(const char* t) { return {S::Texte, t}; }
constexpr Entete DuLibelle() { return {S::Libelle, ""}; }

using Table = std::array<DescriptionType, NombreTypesColonnes>;

// Fills the inclusive range de..a with one description; later assignments overwrite earlier ones,
// so the order of steps in Construit matters.
constexpr void Plage(Table& t, int de, int a, DescriptionType d) {
  for (int k = de; k <= a; ++k) t[k] = d;
}

// Every kind from 0 to 200 is assigned below, some by ranges; the table starts value-initialised,
// so anything left out would read as family Aucune with every flag false.
constexpr Table Construit() {
  Table t{};
  // Kind 0 is an empty grid position; a key typed there still asks for a day first.
  t[0] = {F::Aucune, false, false, true, true, {}, {}, L::Aucune};
  // famille, totalMois, totalAnnee, clavier, double-clic, entete0, entete1, largeur
  Plage(t, 1, 50, {F::Frais, true, true, true, true, Fixe("Frais"), DuLibelle(), L::Standard});
  t[51] = {F::Amortir, true, true, true, true, {}, DuLibelle(), L::Standard};
  t[52] = {F::Retroceder, true, true, true, true, {}, DuLibelle(), L::Standard};
  t[53] = {F::ComptePraticien, true, true, true, true, Fixe("Dépense Per"), DuLibelle(), L::Standard};
  t[54] = {F::ResumeDestination, false, false, false, false, Fixe("Résum:FRAIS"), DuLibelle(), L::Standard};
  t[55] = {F::ResumeOrigine, false, false, false, false, Fixe("Résum:FRAIS"), DuLibelle(), L::Standard};
  t[56] = {F::Montant, false, true, true, true, DuLibelle(), Fixe(" TTC"), L::Standard};
  t[57] = {F::ChargesFacultatives, true, true, true, true, Fixe("Frais"), DuLibelle(), L::Standard};
  // TypesRecettes holds 93..96, 58 and 59, so this loop is what makes 58 and 59 receipt kinds
  // between 57 and the origins.
  for (int k : TypesRecettes)
    t[k] = {F::Recette, true, true, true, true, Fixe("Recettes par"), DuLibelle(), L::Standard};
  Plage(t, 60, 80, {F::Origine, true, true, true, true, Fixe("FRAIS payé /"), DuLibelle(), L::Standard});
  t[81] = {F::Justificatif, false, false, true, true, {}, Fixe("Justif"), L::Moyenne};
  t[82] = {F::Pourcentage, false, false, true, true, {}, DuLibelle(), L::Standard};
  t[83] = {F::PartPro, true, true, true, true, Fixe("Dépense Pro"), DuLibelle(), L::Standard};
  // These kinds have no family yet still count for the year totals, unlike 101..108 and 141..190.
  Plage(t, 84, 89, {F::Aucune, false, true, true, true, {}, {}, L::Aucune});
  t[90] = {F::Jour, false, false, true, true, {}, Fixe("J"), L::Etroite};
  t[91] = {F::Libelle, false, false, true, true, {}, Fixe("Libellé"), L::Libelle};
  // The second heading row shows the balance carried from the previous month rather than a text.
  t[92] = {F::Solde, false, false, false, false, DuLibelle(), {S::Report, ""}, L::Standard};
  t[97] = {F::ResumeRecettes, false, true, false, false, Fixe("Résum:RECET"), DuLibelle(), L::Standard};
  t[98] = {F::Coche, false, true, true, true, {}, Fixe("C"), L::Etroite};
  t[99] = {F::ModePaiement, false, true, true, true, Fixe("NoChq cb"), Fixe("pre vir tip"), L::Moyenne};
  t[100] = {F::VirementFonds, true, true, true, true, Fixe("Frais"), DuLibelle(), L::Standard};
  Plage(t, 101, 108, {F::Aucune, false, false, true, true, {}, {}, L::Aucune});
  // Opens on typing but not on a double-click, as do kinds 121..140 and 191..197 except 196.
  t[109] = {F::MedecinDepot, false, false, true, false, Fixe("Résum/RECET"), Fixe("Médecins"), L::Standard};
  t[110] = {F::Repartition, false, false, true, false, {}, Fixe("R"), L::Etroite};
  Plage(t, 111, 120,
        {F::PartMedecin, false, false, true, true, Fixe("GR=Montant de"), {S::NomMedecin, ""}, L::Standard});
  Plage(t, 121, 130,
        {F::SoldeMedecin, false, false, true, false, Fixe("GR=Solde de"), {S::NomMedecin, ""}, L::Standard});
  Plage(t, 131, 140, {F::RecetteMedecin, false, false, true, false, {}, {}, L::Aucune});
  Plage(t, 141, 190, {F::Aucune, false, false, true, false, {}, {}, L::Aucune});
  t[191] = {F::HorsBalance, false, false, true, false, {}, {}, L::Aucune};
  t[192] = {F::DeduireReintegrer, false, false, true, false, {}, {}, L::Aucune};
  // The chained assignment gives 193 and 194 the same description.
  t[193] = t[194] = {F::Aucune, false, false, true, false, {}, {}, L::Aucune};
  t[195] = {F::TauxTVA, false, false, true, false, Fixe("Tx TVA"), {}, L::Moyenne};
  t[196] = {F::MontantHT, false, false, true, true, Fixe("Montant"), Fixe(" HT"), L::Standard};
  t[197] = {F::MontantTVA, false, false, true, false, Fixe("Montant"), Fixe("TVA"), L::Standard};
  Plage(t, 198, 200, {F::Aucune, false, false, true, true, {}, {}, L::Aucune});
  // Kind 120 is the share of associate 10; the grid treats it with the balances for the double-click.
  t[120].ouvreAuDoubleClic = false;
  return t;
}

// Being constexpr, the whole table is evaluated at compile time, so an index out of the array's
// bounds in Construit fails the build instead of running.
constexpr Table Types = Construit();
// Default description returned for kinds outside the table: family Aucune, no totals, no edit box,
// no headings.
constexpr DescriptionType HorsTable{};

}  // namespace

// Kinds that are not receipts give false; 93 needs the first option character to be '1', 58 the
// second, and a shorter string counts as not set; e.g. options "01" leave 93 out and count 58,
// 94..96 and 59.
bool EstRecetteComptee(int k, std::string_view options) {
  if (!EstTypeRecette(k)) return false;
  if (k == Colonne::Recette1) return options.size() > 0 && options[0] == '1';
  if (k == Colonne::AutresRecettes) return options.size() > 1 && options[1] == '1';
  return true;
}

const DescriptionType& DescriptionDuType(int k) {
  return k >= 0 && k < NombreTypesColonnes ? Types[k] : HorsTable;
}

}  // namespace qjk
