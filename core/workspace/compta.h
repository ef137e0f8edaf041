// Compta: the data of one journal, as its five files hold it, decoded into typed values (the
// files' -1/0 and 1/0 flags are bool here, colours and sizes enums), with its name and which
// files differ from the disk. What the computation derives from it lives in ResultatsCalcul
// (core/compute), what a ledger window shows of it in VueTableau (core/ledger).
// Arrays have the journal's fixed limits, so that nothing here grows while a journal is used.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/workspace/aides_saisie.h"
#include "core/workspace/bien.h"
#include "core/workspace/donnees.h"
#include "core/workspace/ecriture.h"
#include "core/workspace/limites.h"
#include "core/workspace/monnaie.h"

namespace qjk {

// The journal files that hold unsaved changes: closing asks to save while any is set.
struct Modifications {
  bool LignesModifiees = false;    // lines file
  bool StructureModifiee = false;  // structure and settings
  bool BiensModifies = false;      // asset register
  bool DonneesModifiees = false;   // data file
  bool AidesModifiees = false;     // help texts and miscellaneous gains
  bool aucune() const {
    return !LignesModifiees && !StructureModifiee && !BiensModifies && !DonneesModifiees && !AidesModifiees;
  }
  static Modifications Toutes() { return {true, true, true, true, true}; }
  bool operator==(const Modifications&) const = default;
};

// Stored as -1, 0 and 2; a highlight (2) reads back as EnCouleur, since the highlighted
// destination is not saved.
enum class ModeCouleurs : std::int8_t { EnCouleur = -1, Noir = 0, Surbrillance = 2 };
enum class TailleCaracteres : std::uint8_t { Petite, Grande };

struct Compta {
  // Identity and status
  std::string NomCompta;  // full path of the journal without extension
  Modifications Modifs;
  std::int32_t NoJustificatifMax = 0;

  // Settings (structure file)
  bool Groupe = false;       // a group of associated doctors
  bool GereTVA = false;      // computations use MontantHT
  bool TVACreation = false;  // the VAT answer given at creation
  bool CalculAuto = true;    // totals follow every change
  bool CalculCoche = false;  // the balance counts ticked lines only
  ModeCouleurs Couleurs = ModeCouleurs::EnCouleur;
  TailleCaracteres TaillePolice = TailleCaracteres::Petite;
  std::int16_t RepartitionDefaut = 0;  // 0 E, 1 the column's mode, 2 M, 3 T, 4 A
  std::array<std::int16_t, 101> RepartitionColonne{};  // 0 E, 1 M, 2 T, 3 A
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

  // Asset file: the register of depreciable assets, the practice company's allowance and the
  // option string
  RegistreBiens Registre;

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

  bool modifie() const { return !Modifs.aucune(); }
};

// Clears the lines, structure, associates, balances, assets and data of c; settings stay.
void InitialiseCompta(Compta& c);

enum class Insertion { Faite, MoisPlein };
// Files l into its month (l.Mois, 1..12) in day order, after the lines of the same day; the
// position it took goes to *position. A month of 250 lines refuses it and nothing changes.
Insertion InsereLigne(Compta& c, const Ecriture& l, int* position = nullptr);
// Removes line p (0..249) of month m (1..12), closing the gap.
void SupprimeLigne(Compta& c, int m, int p);
// Makes layout n (0..4) the one shown.
void ChoisitPresentation(Compta& c, int n);

// Number of lines of month m.
int NombreLignes(const Compta& c, int m);
// MoisCourant brought into 1..12.
inline int MoisAffiche(const Compta& c) { return c.MoisCourant < 1 ? 1 : c.MoisCourant > NombreMois ? NombreMois : c.MoisCourant; }

// "Le mois de JANVIER contient déjà 250 lignes : ligne non ajoutée."
std::string MessageMoisPlein(int m);

}  // namespace qjk
