// Compta: everything of one open journal (one slot), and the elementary operations on it:
// clearing, inserting and removing a line in day order, choosing a column layout.
// Arrays have the journal's fixed limits, so that nothing here grows while a journal is used.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/compute/resultats.h"
#include "core/entry/aides_saisie.h"
#include "core/workspace/donnees.h"
#include "core/workspace/ecriture.h"
#include "core/workspace/limites.h"
#include "core/workspace/monnaie.h"

namespace qjk {

struct Compta {
  // Identity and status
  std::int16_t ComptaOuverte = 0;  // 1 while a journal occupies the slot
  std::string NomCompta;           // full path of the journal without extension
  std::int16_t LignesModifiees = 0;
  std::int16_t StructureModifiee = 0;
  std::int16_t BiensModifies = 0;
  std::int16_t DonneesModifiees = 0;
  std::int16_t AidesModifiees = 0;
  std::int32_t NoJustificatifMax = 0;

  // Settings (structure file)
  std::int16_t Groupe = 0;
  std::int16_t GereTVA = 0;
  std::int16_t TVACreation = 0;
  std::int16_t CalculAuto = -1;
  std::int16_t CalculCoche = 0;
  std::int16_t Couleurs = -1;
  std::int16_t TaillePolice = 0;
  std::int16_t RepartitionDefaut = 0;
  std::array<std::int16_t, 101> RepartitionColonne{};
  std::array<std::array<Monnaie, NombreMedecins + 1>, NombreMois> ChiffreAffaires{};  // [month 0..11][associate 1..10]
  std::int16_t MoisCourant = 1;
  std::int16_t PresentationCourante = 0;
  std::string OptionsRecettes = "0000000000";
  std::array<std::int16_t, 2> ReserveStructure{};
  std::array<std::int16_t, 101> Correspondance2035{};

  // Structure
  std::array<std::string, NombreTypesColonnes> LibellesColonnes;
  std::array<std::array<std::int16_t, NombrePositions>, NombrePresentations> Presentations{};
  std::array<std::int16_t, NombrePositions> ColonnesAffichees{};
  std::array<std::string, 51> ListeDestinations;
  std::array<std::string, 21> ListeOrigines;
  std::array<std::string, 7> ListeRecettes;

  // Associates: index 0 is always "Tous"
  std::array<std::string, NombreMedecins + 2> NomsMedecins{"Tous"};

  // Lines [month 0..12][position 0..250]; month 0 and position 250 stay empty.
  std::array<std::array<Ecriture, LignesParMois + 1>, NombreMois + 1> Lignes{};
  Monnaie SoldeInitial;
  std::array<Monnaie, NombreMedecins + 1> SoldeInitialMedecin{};  // index 1..10

  // Work records
  Ecriture LigneCourante;  // the line InsereLigne takes
  Ecriture LigneEffacee;   // the last removed line, for undo

  // Data file: 2035 table, imported totals and regularisations by column kind 0..100, notes
  // by month, and a reserved table kept as read
  std::int16_t Version2035 = 0;  // 0 old layout, 2004
  std::array<Ligne2035, 151> Declaration2035{};
  std::array<TotalColonne, 101> FraisImportes{};
  std::array<TotalColonne, 101> Regularisations{};
  std::array<std::string, 15> NotesMois;
  std::array<ReserveDonnee, 151> ReserveDonnees{};

  // Help-text file: entry help texts, miscellaneous gains, and two reserved tables kept as read
  TableAides AidesRecettes{};
  TableAides AidesDepenses{};
  TableGainsDivers GainsDivers{};
  std::array<TableReserveAides, 2> ReservesAides{};

  // Computed values: totals, balances and shares, refilled by CalculeCompta
  ResultatsCalcul Resultats;

  // Display state of the ledger window
  std::string ModeAffichage = "RD";
  std::int16_t ColoreLigneCourante = 0;
  std::int16_t RangeeCourante = 0;   // body position of the current cell
  std::int16_t ColonneCourante = 0;  // grid column of the current cell
  // Line index shown at each body position of the "R" and "D" views; -1 below the last one.
  std::array<std::int16_t, LignesParMois + 1> LigneDeRangee{};
  std::int16_t VueTotaux = 0;                // -1 while the year summary is shown
  std::int16_t UneLigneSurDeux = -1;         // alternate rows tinted; not saved
  std::int16_t DestinationSurbrillance = 0;  // highlighted destination when Couleurs = 2

  bool modifie() const {
    return LignesModifiees || StructureModifiee || BiensModifies || DonneesModifiees || AidesModifiees;
  }
};

// Clears the lines, structure, associates, balances and data of c; settings stay.
void InitialiseCompta(Compta& c);

enum class Insertion { Faite, MoisPlein };
// Files c.LigneCourante into its month in day order, after the lines of the same day.
// A month of 250 lines refuses it and nothing changes.
Insertion InsereLigne(Compta& c);
// Removes line p (0..249) of month m (1..12), closing the gap.
void SupprimeLigne(Compta& c, int m, int p);
// Makes layout n (0..4) the one shown.
void ChoisitPresentation(Compta& c, int n);

// Number of lines of month m.
int NombreLignes(const Compta& c, int m);

// "Le mois de JANVIER contient déjà 250 lignes : ligne non ajoutée."
std::string MessageMoisPlein(int m);

}  // namespace qjk
