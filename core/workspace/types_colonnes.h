// Column kinds 0..200, described once: the family of each kind, whether the month totals row
// and the year totals show it, whether the grid opens an edit box on it, how its two heading
// rows read and how wide it is. Code asks by the named predicates below, never by comparing
// kind numbers; a kind outside 0..200 (a damaged file) belongs to no family.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/workspace/limites.h"

namespace qjk {

// Kinds the program names.
namespace Colonne {
inline constexpr int PartPrivee = 50;
inline constexpr int Amortir = 51;
inline constexpr int Retroceder = 52;
inline constexpr int ComptePraticien = 53;
inline constexpr int ResumeDestination = 54;
inline constexpr int ResumeOrigine = 55;
inline constexpr int Montant = 56;
inline constexpr int ChargesFacultatives = 57;
inline constexpr int AutresRecettes = 58;  // receipt column 5
inline constexpr int CarteBancaire = 59;   // receipt column 6
inline constexpr int ComptePro = 60;       // first origin column: the professional account
inline constexpr int Justificatif = 81;
inline constexpr int PourcentPro = 82;
inline constexpr int PartPro = 83;
inline constexpr int Jour = 90;
inline constexpr int Libelle = 91;
inline constexpr int Solde = 92;
inline constexpr int Recette1 = 93;  // receipt columns 1..4 are 93..96
inline constexpr int ResumeRecettes = 97;
inline constexpr int Coche = 98;
inline constexpr int ModePaiement = 99;
inline constexpr int VirementFonds = 100;
inline constexpr int MedecinDepot = 109;
inline constexpr int Repartition = 110;
inline constexpr int PartMedecin = 110;     // + associate 1..10
inline constexpr int SoldeMedecin = 120;    // + associate 1..10
inline constexpr int RecetteMedecin = 130;  // + associate 1..10
inline constexpr int HorsBalance = 191;
inline constexpr int DeduireReintegrer = 192;
inline constexpr int TauxTVA = 195;
inline constexpr int MontantHT = 196;
inline constexpr int MontantTVA = 197;
}  // namespace Colonne

// The receipt column kinds in the order of ListeRecettes 1..6.
inline constexpr std::array<int, 6> TypesRecettes = {93, 94, 95, 96, 58, 59};

enum class FamilleType : std::uint8_t {
  Aucune,
  Frais,              // 1..49, and 50 where a label puts an expense column there
  Amortir,            // 51
  Retroceder,         // 52
  ComptePraticien,    // 53
  ResumeDestination,  // 54
  ResumeOrigine,      // 55
  Montant,            // 56
  ChargesFacultatives,  // 57
  Recette,            // 58, 59, 93..96
  Origine,            // 60..80
  Justificatif,       // 81
  Pourcentage,        // 82
  PartPro,            // 83
  Jour,               // 90
  Libelle,            // 91
  Solde,              // 92
  ResumeRecettes,     // 97
  Coche,              // 98
  ModePaiement,       // 99
  VirementFonds,      // 100
  MedecinDepot,       // 109
  Repartition,        // 110
  PartMedecin,        // 111..120
  SoldeMedecin,       // 121..130
  RecetteMedecin,     // 131..140
  HorsBalance,        // 191
  DeduireReintegrer,  // 192
  TauxTVA,            // 195
  MontantHT,          // 196
  MontantTVA,         // 197
};

// What a heading row of the grid shows for a kind.
enum class SourceEntete : std::uint8_t {
  Rien,
  Texte,       // the fixed text
  Libelle,     // the kind's label
  NomMedecin,  // the name of the associate the kind belongs to
  Report,      // the balance carried from the previous month (month view only)
};

struct Entete {
  SourceEntete source = SourceEntete::Rien;
  const char* texte = "";
};

// Column widths of the grid, from which the window derives pixels.
enum class LargeurType : std::uint8_t { Aucune, Etroite, Moyenne, Standard, Libelle };

struct DescriptionType {
  FamilleType famille = FamilleType::Aucune;
  bool totalMois = false;      // the month totals row shows it
  bool totalAnnee = false;     // has a year total when the kind is labelled
  bool ouvreAuClavier = false; // typing on its cell opens the edit box
  bool ouvreAuDoubleClic = false;
  Entete entete0, entete1;     // the two heading rows
  LargeurType largeur = LargeurType::Aucune;
};

const DescriptionType& DescriptionDuType(int k);
inline FamilleType Famille(int k) { return DescriptionDuType(k).famille; }

// Receipt columns: 58, 59, 93..96.
inline bool EstTypeRecette(int k) { return Famille(k) == FamilleType::Recette; }
// Expense columns that take the professional part of a line (1..50).
inline bool EstColonneFrais(int k) { return Famille(k) == FamilleType::Frais; }
// Destinations that take a line's whole amount, without professional and private parts.
inline bool EstDestinationEntiere(int k) {
  const FamilleType f = Famille(k);
  return f == FamilleType::Amortir || f == FamilleType::Retroceder || f == FamilleType::VirementFonds;
}
// Receipt kinds the computation adds up: the receipt columns and the transfer of funds.
inline bool EstTypeRecetteCalcule(int k) { return EstTypeRecette(k) || Famille(k) == FamilleType::VirementFonds; }
inline bool EstOrigine(int k) { return Famille(k) == FamilleType::Origine; }
// Receipt columns counted as the practice's receipts (the recap row "Total Recettes", line 01 of
// the 2035): all of them but the loans (93) and the other receipts (58), which count when the
// first and second characters of OptionsRecettes are "1".
bool EstRecetteComptee(int k, std::string_view optionsRecettes);
inline bool AUnTotalMois(int k) { return DescriptionDuType(k).totalMois; }
inline bool AUnTotalAnnee(int k) { return DescriptionDuType(k).totalAnnee; }

}  // namespace qjk
