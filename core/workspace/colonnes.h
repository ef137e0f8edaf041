// Column kinds 0..200: the kinds the program refers to by name, and their help lines
// (AidesColonnes), one set for every open journal.
#pragma once

#include <array>
#include <string>

#include "core/workspace/limites.h"

namespace qjk {

struct Compta;

// Named column kinds; expense columns are 1..49, receipt columns 93..96, 58, 59.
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
inline constexpr int ComptePro = 60;       // first origin column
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

// Help line of each column kind, empty where a kind has none.
using AidesColonnes = std::array<std::string, NombreTypesColonnes>;

// The help lines; the receipt columns name the receipt labels of active (the active
// journal), and end right after "par " when no journal is open (nullptr).
AidesColonnes ConstruitAides(const Compta* active);

}  // namespace qjk
