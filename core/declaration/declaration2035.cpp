// The two layouts of the 2035 as tables of records, and the sums of their computed lines.
#include "core/declaration/declaration2035.h"

#include <algorithm>
#include <initializer_list>
#include <span>

namespace qjk {
namespace {

// What the main amount cell of a record holds.
enum class Role : std::uint8_t {
  Saisie,       // typed or filled: light green
  Total,        // computed: light yellow
  Detail,       // a detail amount: detail cell light green
  DetailTotal,  // a detail amount and its group's computed total
};

// Which of the heading (T), detail (D) and label (I) cells carry the tint.
enum Teinte : std::uint8_t { Aucune = 0, T = 1, D = 2, I = 4 };

// One record of a layout: the Table2035 index it fills, its printed number, heading, label and box
// code, the role that sets the amount and detail cell colours, and a T/D/I mask choosing which
// cells take couleur.
struct Modele {
  int record;
  const char* numero;
  const char* titre;
  const char* intitule;
  const char* code;
  Role role;
  int teinte;
  std::int32_t couleur;
};

// Short aliases so that each record of the tables below fits on one line.
constexpr Role S = Role::Saisie;
constexpr Role Tot = Role::Total;
constexpr Role Det = Role::Detail;
constexpr Role DetTot = Role::DetailTotal;
constexpr std::int32_t Gr = CouleurGris;
constexpr std::int32_t Cy = CouleurCyan;
constexpr std::int32_t Ro = CouleurRose;

// Records 1..13 are the same in both layouts.
constexpr Modele Debut[] = {
    {1, "01", "RECETTES:", "Recettes encaissées", "AA", S, I, Gr},
    {2, "02", "", "Débours payés pour cpt des clients", "AB", S, I, Gr},
    {3, "03", "", "Honoraires rétrocédés", "AC", S, I, Gr},
    {4, "04", "", "Montant net des recettes", "AD", Tot, I, Gr},
    {5, "05", "", "Produits financiers", "AE", S, I, Gr},
    {6, "06", "", "Gains divers", "AF", S, I, Gr},
    {7, "07", "", "  TOTAL(lignes 4 à 6)", "AG", Tot, Aucune, 0},
    {8, "08", "DEPENSES PROF:", "Achats", "BA", S, I, Gr},
    {9, "09", "Frais de personnel", "Salaires nets et avantages en nature", "BB", S, T | D | I, Cy},
    {10, "10", "", "Charges sociales sur salaire", "BC", S, I, Cy},
    {11, "11", "", "Taxe sur la valeur ajoutée", "BD", S, I, Ro},
    {12, "12", "Impôts et taxes:", "Taxe professionnelle", "BE", S, T | D | I, Ro},
    {13, "13", "", "Autres impôts", "BS", S, I, Ro},
};

// Records 14..50 of the 2004 layout. "CSG déductible" takes record 14 and moves rent and equipment
// hire to 15 and 16. Record 43 is absent, so Applique leaves its texts empty. Records 26 and 50
// carry no printed number.
constexpr Modele Suite2004[] = {
    {14, "14", "", "CSG déductible", "BV", S, I, Ro},
    {15, "15", "", "Loyers et charges locative", "BF", S, I, Gr},
    {16, "16", "", "Location mat et mobilier", "BG", S, I, Gr},
    {17, "17", "Entretien et réparations", "", "", Det, T, Cy},
    {18, "18", "Personnel intérimaire", "", "", Det, T, Cy},
    {19, "19", "Petit outillage", "Total travaux fournit.T services ext.", "BH", DetTot, T | I, Cy},
    {20, "20", "Chauffage.T eau gaz électricité", "", "", Det, T, Cy},
    {21, "21", "Honoraires (hors retrocession)", "", "", Det, T, Cy},
    {22, "22", "Prime d'assurance", "", "", Det, T, Cy},
    {23, "23", "Frais vehicule: Auto", "", "", Det, T, Ro},
    {24, "24", "Autres frais de déplacement", "Total transport et dépl.", "BJ", DetTot, T | I, Ro},
    {25, "25", "Charges sociales obligatoire", "", "", Det, T, Cy},
    {26, "", "Charges sociales facultatives", "Total charges sociales.", "BK", DetTot, T | I, Cy},
    {27, "26", "", "Frais reception presentation congrès.", "BL", S, I, Gr},
    {28, "27", "Fourniture bureau doc PTT", "", "", Det, T, Ro},
    {29, "28", "Frais d'acte et de contentieux", "", "", Det, T, Ro},
    {30, "29", "Cotisations syndicales et prof.", "Total Frais divers de gestion.", "BM", DetTot, T | I, Ro},
    {31, "30", "Autre frais divers de gestion", "", "", Det, T, Ro},
    {32, "31", "", "Frais financiers.", "BN", S, I, Gr},
    {33, "32", "", "Pertes divers.", "BP", S, I, Gr},
    {34, "33", "", "TOTAL  (ligne 8 à 32).", "BR", Tot, Aucune, 0},
    {35, "34", "DETERMINATION RESULTAT", "Excédent (ligne 7 - ligne 33).", "CA", Tot, Aucune, 0},
    {36, "35", "", "Plus-values à court terme", "CB", S, Aucune, 0},
    {37, "36", "", "Divers à réintégrer.", "CC", S, Aucune, 0},
    {38, "37", "", "Bénéfice Sté Civile de moyens.", "CD", S, Aucune, 0},
    {39, "38", "", "TOTAL (Ligne 33 à 36).", "CE", Tot, Aucune, 0},
    {40, "39", "", "Insuffisance (ligne 33 - ligne 7).", "CF", Tot, Aucune, 0},
    {41, "40", "", "Frais d'établissement", "CG", S, Aucune, 0},
    {42, "41", "", "Dotation aux amortissements.", "CH", S, Aucune, 0},
    {44, "42", "", "Moins values à court terme.", "CK", S, Aucune, 0},
    {45, "43", "", "Divers à déduire", "CL", S, Aucune, 0},
    {46, "44", "", "Déficit Sté Civile de moyens.", "CM", S, Aucune, 0},
    {47, "45", "", "TOTAL (Ligne 39 à 44).", "CN", Tot, Aucune, 0},
    {48, "46", "", "BENEFICE (Ligne 37- Ligne 45).", "CP", Tot, Aucune, 0},
    {49, "47", "", "DEFICIT (Ligne 45 - Ligne 37).", "CR", Tot, Aucune, 0},
    {50, "", "", "Montant des immobilisations hors Tva déd.", "DA", S, Aucune, 0},
};

// Records 14..50 of the old layout: no CSG record, a "Moto" detail in record 23 that carries the
// transport total, and record 43 holding the provision line.
constexpr Modele SuiteAncienne[] = {
    {14, "14", "", "Loyers et charges locative", "BF", S, I, Gr},
    {15, "15", "", "Location mat et mobilier", "BG", S, I, Gr},
    {16, "16", "Entretien et réparations", "", "", Det, T, Cy},
    {17, "17", "Personnel intérimaire", "", "", Det, T, Cy},
    {18, "18", "Petit outillage", "Total travaux fournit.T services ext.", "BH", DetTot, T | I, Cy},
    {19, "19", "Chauffage.T eau gaz électricité", "", "", Det, T, Cy},
    {20, "20", "Honoraires (hors retrocession)", "", "", Det, T, Cy},
    {21, "21", "Prime d'assurance", "", "", Det, T, Cy},
    {22, "22", "Frais vehicule: Auto", "", "", Det, T, Ro},
    {23, "", "Frais vehicule: Moto", "Total transport et dépl.", "BJ", DetTot, T | I, Ro},
    {24, "23", "Autres frais de déplacement", "", "", Det, T, Ro},
    {25, "24", "Charges sociales obligatoire", "", "", Det, T, Cy},
    {26, "", "Charges sociales facultatives", "Total charges sociales.", "BK", DetTot, T | I, Cy},
    {27, "25", "", "Frais reception presentation congrès.", "BL", S, I, Gr},
    {28, "26", "Fourniture bureau doc PTT", "", "", Det, T, Ro},
    {29, "27", "Frais d'acte et de contentieux", "", "", Det, T, Ro},
    {30, "28", "Cotisations syndicales et prof.", "Total Frais divers de gestion.", "BM", DetTot, T | I, Ro},
    {31, "29", "Autre frais divers de gestion", "", "", Det, T, Ro},
    {32, "30", "", "Frais financiers.", "BN", S, I, Gr},
    {33, "31", "", "Pertes divers.", "BP", S, I, Gr},
    {34, "32", "", "TOTAL  (ligne 8 à 31).", "BR", Tot, Aucune, 0},
    {35, "33", "DETERMINATION RESULTAT", "Excédent (ligne 7 - ligne 32).", "CA", Tot, Aucune, 0},
    {36, "34", "", "Plus-values à court terme", "CB", S, Aucune, 0},
    {37, "35", "", "Divers à réintégrer.", "CC", S, Aucune, 0},
    {38, "36", "", "Bénéfice Sté Civile de moyens.", "CD", S, Aucune, 0},
    {39, "37", "", "TOTAL (Ligne 34 à 37).", "CE", Tot, Aucune, 0},
    {40, "38", "", "Insuffisance (ligne 32 - ligne 7).", "CF", Tot, Aucune, 0},
    {41, "39", "", "Frais d'établissement", "CG", S, Aucune, 0},
    {42, "40", "", "Dotation aux amortissements.", "CH", S, Aucune, 0},
    {43, "41", "", "Provision pour dépréciation immob non amort.", "CJ", S, Aucune, 0},
    {44, "42", "", "Moins values à court terme.", "CK", S, Aucune, 0},
    {45, "43", "", "Divers à déduire", "CL", S, Aucune, 0},
    {46, "44", "", "Déficit Sté Civile de moyens.", "CM", S, Aucune, 0},
    {47, "45", "", "TOTAL (Ligne 38 à 44).", "CN", Tot, Aucune, 0},
    {48, "46", "", "BENEFICE (Ligne 37- Ligne 45).", "CP", Tot, Aucune, 0},
    {49, "47", "", "DEFICIT (Ligne 45 - Ligne 37).", "CR", Tot, Aucune, 0},
    {50, "", "", "Montant des immobilisations hors Tva déd.", "DA", S, Aucune, 0},
};

// Row, texts and colours of records 0..99 cleared; amounts kept.
void EffaceMiseEnPage(Table2035& t, bool avecRangees) {
  // Only records 0..99 are cleared; records 100..150 keep everything.
  for (int i = 0; i <= 99; ++i) {
    Ligne2035& l = t[i];
    // Ouvre2035 passes false for a version without a layout, so every record gets row 0.
    l.Rangee = avecRangees ? RangeeRecord2035(i) : 0;
    l.Numero.clear();
    l.CodeCase.clear();
    l.CouleurTitre = l.CouleurDetail = l.CouleurIntitule = l.CouleurMontant = 0;
  }
}

// EffaceMiseEnPage keeps Titre and Intitule so that an unknown version keeps its texts; a known
// layout clears them here. Records are then written part by part, and a later part would overwrite
// an earlier one for the same record.
void Applique(Table2035& t, std::initializer_list<std::span<const Modele>> parties) {
  EffaceMiseEnPage(t, true);
  for (int i = 0; i <= 99; ++i) {
    t[i].Titre.clear();
    t[i].Intitule.clear();
  }
  for (auto partie : parties) {
    for (const Modele& m : partie) {
      Ligne2035& l = t[m.record];
      l.Numero = m.numero;
      l.Titre = m.titre;
      l.Intitule = m.intitule;
      l.CodeCase = m.code;
      const bool detail = m.role == Role::Detail || m.role == Role::DetailTotal;
      if (m.teinte & T) l.CouleurTitre = m.couleur;
      if (m.teinte & D) l.CouleurDetail = m.couleur;
      if (m.teinte & I) l.CouleurIntitule = m.couleur;
      if (detail) l.CouleurDetail = CouleurSaisie;
      if (m.role == Role::Saisie) l.CouleurMontant = CouleurSaisie;
      // A DetailTotal record ends with a light green detail cell and a light yellow amount: the
      // user types its detail, and its line amount is computed.
      if (m.role == Role::Total || m.role == Role::DetailTotal) l.CouleurMontant = CouleurCalcul;
    }
  }
}

// Lines 4, 7, 26, 30 and 35..49, the same in both layouts.
// depenses: the sum of the expense lines that differ between the layouts.
void CalculeCommun(Table2035& t, Monnaie depenses) {
  // The lambdas return references, so assignments through L and Dt write straight into the table.
  auto L = [&t](int n) -> Monnaie& { return t[n].MontantLigne; };
  auto Dt = [&t](int n) -> Monnaie& { return t[n].MontantDetail; };
  L(4) = L(1) - L(2) - L(3);
  L(7) = L(4) + L(5) + L(6);
  // Records 25..33 are the same in both layouts, so their totals and detail sums can be computed
  // here once.
  L(26) = Dt(25) + Dt(26);
  L(30) = Dt(28) + Dt(29) + Dt(30) + Dt(31);
  // The layout-specific sum is added to records 26, 27, 30, 32 and 33 to give total expenses in
  // record 34.
  depenses += L(26) + L(27) + L(30) + L(32) + L(33);
  L(34) = depenses;
  const Monnaie ecart = L(7) - L(34);
  // Exactly one of excess (35) and shortfall (40) is non-zero, and both are zero when the two
  // totals are equal. With L(7) = 1000 and L(34) = 1200, ecart is -200, so L(35) = 0 and L(40) =
  // 200.
  if (ecart <= Monnaie{}) {
    L(35) = {};
    L(40) = L(34) - L(7);
  } else {
    L(35) = ecart;
    L(40) = {};
  }
  L(39) = L(35) + L(36) + L(37) + L(38);
  L(47) = L(40) + L(41) + L(42) + L(43) + L(44) + L(45) + L(46);
  const Monnaie resultat = L(39) - L(47);
  // The same split gives profit (48) or deficit (49) from the totals 39 and 47: 39 = 500 and 47 =
  // 800 give 48 = 0 and 49 = 300.
  if (resultat <= Monnaie{}) {
    L(48) = {};
    L(49) = L(47) - L(39);
  } else {
    L(48) = resultat;
    L(49) = {};
  }
}

}  // namespace

std::int16_t RangeeRecord2035(int i) {
  if (i < 0 || i > 99) return 0;
  if (i <= 7) return static_cast<std::int16_t>(i);
  if (i <= 34) return static_cast<std::int16_t>(i + 1);
  if (i <= 39) return static_cast<std::int16_t>(i + 2);
  if (i <= 47) return static_cast<std::int16_t>(i + 3);
  if (i <= 49) return static_cast<std::int16_t>(i + 4);
  return static_cast<std::int16_t>(i + 7);
}

// Debut comes first, so each suite fills records 14..50 after the shared records 1..13.
void Initialise2035_2004(Table2035& t) { Applique(t, {Debut, Suite2004}); }
void Initialise2035_old(Table2035& t) { Applique(t, {Debut, SuiteAncienne}); }

void Calcule2035_2004(Table2035& t) {
  auto L = [&t](int n) -> Monnaie& { return t[n].MontantLigne; };
  auto Dt = [&t](int n) -> Monnaie& { return t[n].MontantDetail; };
  // Record 19 is both a detail and its group's total: its line amount adds its own detail to the
  // other five. Record 24 works the same way.
  L(19) = Dt(17) + Dt(18) + Dt(19) + Dt(20) + Dt(21) + Dt(22);
  L(24) = Dt(23) + Dt(24);
  // Only records that vary between layouts are summed here; CalculeCommun adds the shared expense
  // records.
  const Monnaie depenses = L(8) + L(9) + L(10) + L(11) + L(12) + L(13) + L(14) + L(15) + L(16) + L(19) + L(24);
  CalculeCommun(t, depenses);
}

void Calcule2035_old(Table2035& t) {
  auto L = [&t](int n) -> Monnaie& { return t[n].MontantLigne; };
  auto Dt = [&t](int n) -> Monnaie& { return t[n].MontantDetail; };
  // Old layout: the services total sits in record 18 and the transport total in record 23, and
  // record 23's own detail (Moto) is part of that total.
  L(18) = Dt(16) + Dt(17) + Dt(18) + Dt(19) + Dt(20) + Dt(21);
  L(23) = Dt(22) + Dt(23) + Dt(24);
  const Monnaie depenses = L(8) + L(9) + L(10) + L(11) + L(12) + L(13) + L(14) + L(15) + L(18) + L(23);
  CalculeCommun(t, depenses);
}

// Any other version leaves every amount as it is.
void calcule2035(Table2035& t, std::int16_t version) {
  if (version == Version2035_2004) Calcule2035_2004(t);
  else if (version == Version2035Ancienne) Calcule2035_old(t);
}

bool CorrespondanceParDefaut(TableCorrespondance2035& c, std::int16_t version, const LibellesColonnes2035& libelles) {
  // Returns before touching c, so an unsupported version keeps its correspondence.
  if (!VersionAvecModele(version)) return false;
  const bool v2004 = version == Version2035_2004;
  // Clearing first means every kind not listed below maps to 0.
  c.fill(0);
  // kind -> record, 2004 layout then old layout.
  constexpr std::int16_t Defaut[][3] = {
      {1, 8, 8},    {2, 9, 9},    {3, 10, 10},  {4, 11, 11},  {5, 13, 13},  {6, 15, 14},  {7, 16, 15},
      {8, 17, 16},  {9, 18, 17},  {10, 19, 18}, {11, 20, 19}, {12, 21, 20}, {13, 22, 21}, {14, 23, 22},
      {15, 24, 24}, {16, 25, 25}, {17, 27, 27}, {18, 28, 28}, {19, 30, 30}, {20, 31, 31}, {21, 32, 32},
      {22, 12, 12}, {23, 33, 33}, {24, 29, 29}, {26, 12, 12}, {57, 26, 26},
  };
  // Each row is {kind, 2004 record, old record}. Kind 6 goes to 15 in 2004 and to 14 in the old
  // layout, the same rent line moved by the CSG record. Kinds 22 and 26 both go to record 12.
  for (const auto& d : Defaut) c[d[0]] = v2004 ? d[1] : d[2];
  if (v2004) {
    for (int k = 1; k <= 49; ++k) {
      // The label must match exactly; only the first matching column is redirected, and its
      // default record is replaced by 14.
      if (libelles[k] == "CSG déduct") {
        c[k] = 14;
        break;
      }
    }
  }
  return true;
}

bool CorrespondanceVide(const TableCorrespondance2035& c, int premier, int dernier) {
  // The range is clamped to the table, and an empty range (premier > dernier) gives true.
  premier = std::max(premier, 0);
  dernier = std::min(dernier, static_cast<int>(c.size()) - 1);
  for (int k = premier; k <= dernier; ++k)
    if (c[k] != 0) return false;
  return true;
}

bool Ouvre2035(Table2035& t, std::int16_t& version) {
  // Checks MontantLigne of records 0..100 only, so a table holding only detail amounts also counts
  // as empty.
  const bool vide = std::none_of(t.begin(), t.begin() + 101, [](const Ligne2035& l) { return !l.MontantLigne.estNul(); });
  const std::int16_t avant = version;
  // An empty table takes the 2004 layout whatever version was stored.
  if (vide) version = Version2035_2004;
  if (version == Version2035_2004) Initialise2035_2004(t);
  else if (version == Version2035Ancienne) Initialise2035_old(t);
  else EffaceMiseEnPage(t, false);
  return version != avant;
}

void Efface2035(Table2035& t, TableCorrespondance2035& c) {
  // Records 100..150 and correspondence entry 100 are left as they are.
  for (int i = 0; i <= 99; ++i) t[i].MontantDetail = t[i].MontantLigne = {};
  std::fill(c.begin(), c.begin() + 100, std::int16_t{0});
}

}  // namespace qjk
