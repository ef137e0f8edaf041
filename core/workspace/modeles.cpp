// Content of the two structure templates, and access to the copies shipped in the program.
#include "core/workspace/modeles.h"

#include <memory>
#include <vector>

#include "core/workspace/colonnes.h"

namespace qjk {

// Bytes of modeles/Structure.qjs and modeles/Structure1.qjs, compiled in by CMake.
namespace embarque {
std::string_view StructureProfessionnelle();
std::string_view StructurePersonnelle();
}  // namespace embarque

namespace {

// Pairs a label with its return record. Entry k-1 of a table becomes expense column k in
// RemplitModele.
struct Frais {
  const char* libelle;
  std::int16_t ligne2035;  // record of the 2004 return, 0 for none
};

// Expense columns 1..27. Their order follows the headings of the return, so that the default
// correspondence and the default help texts (which point at list positions) meet the right
// columns; label 2 tells a professional journal.
constexpr Frais FraisProfessionnels[] = {
    {"Achats", 8},          {"FP salair", 9},        {"Ch soc sal", 10},     {"TVA payée", 11},
    {"Autres impôts", 13},  {"Loyer", 15},           {"Location mat", 16},   {"Entretien", 17},
    {"Intérim", 18},        {"Petit outil", 19},     {"Eau gaz élec", 20},   {"Honoraires", 21},
    {"Assurances", 22},     {"Véhicule", 23},        {"Déplacements", 24},   {"Ch soc oblig", 25},
    {"Réception", 27},      {"Fourn PTT doc", 28},   {"Cotisations", 30},    {"Frais gestion", 31},
    {"Frais financ", 32},   {"Taxe prof", 12},       {"Pertes div", 33},     {"Frais actes", 29},
    {"A ventiler", 0},      {"CFE", 12},             {"CSG déduct", 14},
};

// A household's spending: nothing goes to the return. "CSG déduct" is there because the
// reader would add it otherwise.
constexpr Frais FraisPersonnels[] = {
    {"Alimentation", 0}, {"Logement", 0},    {"Charges log", 0}, {"Eau gaz élec", 0}, {"Téléphone", 0},
    {"Voiture", 0},      {"Assurances", 0},  {"Impôts", 0},      {"Santé", 0},        {"Enfants", 0},
    {"Habillement", 0},  {"Loisirs", 0},     {"Voyages", 0},     {"Cadeaux", 0},      {"Dons", 0},
    {"Epargne", 0},      {"Frais banque", 0}, {"Divers", 0},     {"CSG déduct", 0},
};

// Sets the labels of the fixed, non-expense kinds. The two templates differ only at kinds 60 and
// 62. The loop gives three labels to each associate, from "Part méd 1" to "Rct méd 10", which
// makes 30 labels for the 10 associates.
void Libelles(Compta& c, Modele m) {
  auto& l = c.LibellesColonnes;
  l[Colonne::PartPrivee] = "Part privée";
  l[Colonne::Amortir] = "Amortir";
  l[Colonne::Retroceder] = "Rétrocession";
  l[Colonne::ComptePraticien] = "Cpt praticien";
  l[Colonne::ResumeDestination] = "Destination";
  l[Colonne::ResumeOrigine] = "Origine";
  l[Colonne::Montant] = "Montant";
  l[Colonne::ChargesFacultatives] = "Char Soc Fac";
  l[Colonne::AutresRecettes] = "Autres rct";
  l[Colonne::CarteBancaire] = "Carte bancair";
  const bool pro = m == Modele::Professionnel;
  l[60] = pro ? "Cpt pro" : "Cpt courant";
  l[61] = "Espèces";
  l[62] = pro ? "Cpt perso" : "Cpt épargne";
  l[63] = "Carte";
  l[Colonne::Justificatif] = "Justif";
  l[Colonne::PourcentPro] = "% pro";
  l[Colonne::PartPro] = "Déductible";
  l[Colonne::Jour] = "Jour";
  l[Colonne::Libelle] = "Libellé";
  l[Colonne::Solde] = "Solde";
  l[93] = "Emprunts";
  l[94] = "Chèques";
  l[95] = "Virements";
  l[96] = "Espèces";
  l[Colonne::ResumeRecettes] = "Encaissement";
  l[Colonne::Coche] = "Coché";
  l[Colonne::ModePaiement] = "Mode paiement";
  l[Colonne::VirementFonds] = "Vir SCM";
  l[Colonne::MedecinDepot] = "Médecin";
  l[Colonne::Repartition] = "Répartition";
  for (int a = 1; a <= NombreMedecins; ++a) {
    l[Colonne::PartMedecin + a] = "Part méd " + std::to_string(a);
    l[Colonne::SoldeMedecin + a] = "Solde méd " + std::to_string(a);
    l[Colonne::RecetteMedecin + a] = "Rct méd " + std::to_string(a);
  }
  l[Colonne::HorsBalance] = "Hors balance";
  l[Colonne::DeduireReintegrer] = "Déd/Réint";
  l[Colonne::TauxTVA] = "Taux TVA";
  l[Colonne::MontantHT] = "Montant HT";
  l[Colonne::MontantTVA] = "TVA";
}

// Copies the kinds into layout n from position 0 and stops after 100 entries. Positions past the
// list keep whatever c already held there.
void Presentation(Compta& c, int n, const std::vector<int>& types) {
  for (std::size_t p = 0; p < types.size() && p < 100; ++p) c.Presentations[n][p] = static_cast<std::int16_t>(types[p]);
}

void Presentations(Compta& c, int nombreFrais) {
  using namespace Colonne;
  // Builds a layout from a head list, then the expense kinds 1..nombreFrais, then a tail list.
  // Layout 0 has 19 head kinds, so a professional template (27 expenses) gives 19 + 27 + 5 = 51
  // kinds, and a personal one (19 expenses) gives 43.
  auto avecFrais = [nombreFrais](std::vector<int> t, std::initializer_list<int> fin) {
    for (int k = 1; k <= nombreFrais; ++k) t.push_back(k);
    t.insert(t.end(), fin);
    return t;
  };
  // A.g.a: the whole book as the management association reads it.
  Presentation(c, 0, avecFrais({Jour, Libelle, Justificatif, ModePaiement, Coche, Montant, 94, 96, 95, CarteBancaire, 93,
                                AutresRecettes, 60, 61, 62, 63, PourcentPro, PartPro, ComptePraticien},
                               {ChargesFacultatives, Amortir, Retroceder, VirementFonds, Solde}));
  Presentation(c, 1, {Jour, Libelle, Justificatif, ModePaiement, Coche, Montant, ResumeRecettes, 94, 96, 95,
                      CarteBancaire, 93, AutresRecettes, MedecinDepot, Solde});
  Presentation(c, 2, avecFrais({Jour, Libelle, Justificatif, ModePaiement, Coche, Montant, ResumeOrigine,
                                ResumeDestination, PourcentPro, PartPro, ComptePraticien, 60, 61, 62, 63},
                               {ChargesFacultatives, Amortir, Retroceder, VirementFonds, Solde}));
  // The group layout has 10 fixed kinds, 10 associate shares, 10 associate balances and the
  // balance: 31 kinds.
  std::vector<int> groupe = {Jour, Libelle, ModePaiement, Coche, Montant, ResumeRecettes, MedecinDepot,
                             ResumeOrigine, ResumeDestination, Repartition};
  for (int a = 1; a <= NombreMedecins; ++a) groupe.push_back(PartMedecin + a);
  for (int a = 1; a <= NombreMedecins; ++a) groupe.push_back(SoldeMedecin + a);
  groupe.push_back(Solde);
  Presentation(c, 3, groupe);
  Presentation(c, 4, {Jour, Libelle, Solde, MontantHT, TauxTVA, MontantTVA, Montant, ResumeRecettes, ResumeOrigine,
                      ResumeDestination, Justificatif, ModePaiement, Coche});
}

}  // namespace

std::string_view NomModele(Modele m) { return m == Modele::Professionnel ? "Structure" : "Structure1"; }

// The order matters. The fixed labels come first. Expense labels and record numbers then fill
// kinds 1..nombre. The lists are rebuilt last because ConstruitListes copies labels.
void RemplitModele(Compta& c, Modele m) {
  Libelles(c, m);
  const bool pro = m == Modele::Professionnel;
  const Frais* frais = pro ? FraisProfessionnels : FraisPersonnels;
  // 27 expense columns for the professional template and 19 for the personal one.
  const int nombre = pro ? static_cast<int>(std::size(FraisProfessionnels)) : static_cast<int>(std::size(FraisPersonnels));
  for (int k = 1; k <= nombre; ++k) {
    c.LibellesColonnes[k] = frais[k - 1].libelle;
    c.Correspondance2035[k] = frais[k - 1].ligne2035;
  }
  // Only the professional template sends the optional social charges to record 26. The personal
  // one keeps record 0, like all its expenses.
  if (pro) c.Correspondance2035[Colonne::ChargesFacultatives] = 26;
  Presentations(c, nombre);
  c.RepartitionColonne.fill(0);
  c.RepartitionDefaut = 0;
  c.MoisCourant = 1;
  c.PresentationCourante = 0;
  c.CalculCoche = false;
  c.CalculAuto = true;
  c.Couleurs = ModeCouleurs::EnCouleur;
  c.Groupe = false;
  c.GereTVA = false;
  c.TVACreation = false;
  c.TaillePolice = TailleCaracteres::Petite;
  c.OptionsRecettes = "0000000000";
  c.ReserveStructure.fill(0);
  ConstruitListes(c);
}

// Builds the template in a heap-allocated Compta that starts cleared, then serialises it with the
// same writer as a journal's structure.
std::string ContenuModele(Modele m) {
  auto c = std::make_unique<Compta>();
  InitialiseCompta(*c);
  RemplitModele(*c, m);
  return ContenuStructure(*c);
}

std::string_view OctetsModele(Modele m) {
  return m == Modele::Professionnel ? embarque::StructureProfessionnelle() : embarque::StructurePersonnelle();
}

// The shipped bytes go through the same reader as a journal's .qjs file. Their defaults,
// corrections and truncation report therefore apply to them too.
RapportStructure ChargeModele(Compta& c, Modele m) { return LitContenuStructure(c, OctetsModele(m)); }

// Only the label, layout 0..3 and correspondence sections of the shipped bytes are used. The
// settings of c stay as they were.
RapportStructure RecupereModele(Compta& c, Modele m) { return RecupereContenuStructure(c, OctetsModele(m)); }

// "FP salair" is the second professional expense, so it lands on kind 2. In the personal template
// kind 2 is "Logement". A journal whose label 2 was renamed counts as personal.
bool EstProfessionnel(const Compta& c) { return c.LibellesColonnes[2] == "FP salair"; }

}  // namespace qjk
