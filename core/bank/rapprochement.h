// The bank window's content as data: which year of a statement is kept, the order of its lines,
// the rows that put bank lines beside journal lines day by day, the texts and colours of each
// row, ticking a journal line, and the journal line "&Passer" makes of a bank line.
// Pairing rules:
//   - the days walked run from 5 days before the earliest bank line to 5 days after the latest
//     (months counted as 31 days; the last of those days is not walked, except 31 December
//     reached by holding the end there);
//   - a day holds its bank lines in place order, then its journal lines in position order;
//   - a journal line goes beside the first bank line of its day, not yet paired, whose signed
//     amount (credit +, debit -) equals its own (receipt +, expense -) exactly; otherwise it
//     takes a row of its own. Days without bank lines list their journal lines alone.
//   - the year is not compared: a statement holds one year (GardeAnnee).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bank/ligne_banque.h"
#include "core/entry/listes_saisie.h"
#include "core/workspace/ecriture.h"
#include "core/workspace/limites.h"

namespace qjk {

// The journal's lines: [month 0..12][position 0..250]; a line with Jour 0 ends its month.
using LignesJournal = std::array<std::array<Ecriture, LignesParMois + 1>, NombreMois + 1>;

// Texts and sizes of the window.
inline constexpr std::string_view TitreFenetreBanque = " Banque";
inline constexpr std::string_view TitreLignesCompta = "Lignes de votre compta:";
inline constexpr std::array<std::string_view, 5> TitresEnteteBanque = {"Date:", "Banque:", "Agence:", "Compte:",
                                                                       "Solde:"};
// Twips: columns 0..2 the bank side, 3 a gap, 4..8 the journal side.
inline constexpr std::array<int, 10> LargeursColonnesBanque = {600, 2600, 1000, 100, 600, 2600, 1000, 1000, 200, 200};
// Back colour of the bank cells of the current row (light green: red 192, green 255, blue 192).
inline constexpr std::int32_t CouleurRangeeCourante = 12648384;

struct CouleurRvb {
  std::uint8_t r = 0, v = 0, b = 0;
  bool operator==(const CouleurRvb&) const = default;
};
// A Windows colour number (blue in the high byte) as red, green, blue.
constexpr CouleurRvb DecomposeCouleur(std::int32_t bgr) {
  return {static_cast<std::uint8_t>(bgr & 0xFF), static_cast<std::uint8_t>((bgr >> 8) & 0xFF),
          static_cast<std::uint8_t>((bgr >> 16) & 0xFF)};
}

// Date steps over months of 31 days.
struct JourMois {
  int Jour = 0, Mois = 0;
  bool operator==(const JourMois&) const = default;
};
// n days later; past the 31st: the next month, but 31 December stays 31 December.
JourMois Augmenter(JourMois d, int n);
// n days earlier; at 0 or less: the previous month counted from 31, but January stops at the 1st.
JourMois Diminuer(JourMois d, int n);

// The years of the first and the last bank line when they differ: the window asks which to
// keep, one button per year.
struct AnneesACheval {
  std::int16_t premiere = 0, derniere = 0;
};
std::optional<AnneesACheval> ChercheAnneesACheval(const std::vector<LigneBanque>& lignes);
inline constexpr std::string_view TexteChoixAnnee =
    "Les écritures de banque sont à cheval sur deux ans.\nQJK travaille sur une seule année.\n"
    "Choisir l'année de travail: Cliquez sur le bon bouton.";
inline constexpr std::string_view TitreChoixAnnee = "Choix";
// Removes the lines of the year not chosen (the other of the two years); the rest keep their order.
void GardeAnnee(std::vector<LigneBanque>& lignes, std::int16_t annee);
// A statement listing the newest line first is turned oldest first (the last line's month and
// day before the first's). Returns true when it reversed it.
bool RemetDansLOrdre(std::vector<LigneBanque>& lignes);
// Both steps as the window runs them when it opens; choixAnnee is asked only when the lines
// straddle two years and returns the year to keep.
using ChoixAnnee = std::function<std::int16_t(const AnneesACheval&)>;
void OrdonneReleve(std::vector<LigneBanque>& lignes, const ChoixAnnee& choixAnnee);

// One row of the window: a bank line, a journal line, or one of each.
struct RangeeBanque {
  int Place = 0;                  // the bank line lignes[Place - 1]; 0 = none
  std::int16_t MoisJournal = 0;
  std::int16_t JourJournal = 0;   // 0 = no journal line
  std::int16_t IndexJournal = 0;  // its position in its month
  bool aLigneBanque() const { return Place != 0; }
  bool aLigneJournal() const { return JourJournal != 0; }
  bool operator==(const RangeeBanque&) const = default;
};
// The rows, built again after each "&Passer". Bank lines without a valid date are not shown.
std::vector<RangeeBanque> PrepareLignes(const std::vector<LigneBanque>& banque, const LignesJournal& journal);

// What a row shows: columns 0..8, and the text colour of each side (CouleurCredit for a credit
// or a receipt, CouleurDebit otherwise).
struct TextesRangeeBanque {
  std::array<std::string, 9> colonnes;
  std::int32_t couleurBanque = CouleurDebit;
  std::int32_t couleurJournal = CouleurDebit;
};
// Bank side: " 5/ 11", the label, the amount ("1250,00", "- 45.5"). Journal side: " 5/ 11",
// the wording, the signed amount in the shortest form with the user's decimal separator, the
// label of its destination column kind (libelles, by kind 0..200), "X" when ticked.
TextesRangeeBanque AfficheRangee(const RangeeBanque& r, const std::vector<LigneBanque>& banque,
                                 const LignesJournal& journal,
                                 const std::array<std::string, NombreTypesColonnes>& libelles, char separateur);

// "&Cocher": ticks or unticks the row's journal line and marks the lines modified.
// False, nothing changed, when the row holds no journal line.
bool Cocher(LignesJournal& journal, const RangeeBanque& r, bool& lignesModifiees);

// The two choosers of "&Passer": the destination of a debit, the receipt kind of a credit.
inline constexpr std::string_view TitreChoixDestination = "Clicker sur une ligne puis Ok";
inline constexpr std::string_view TitreChoixRecette = "Cliquez sur une ligne puis Ok";
// "Compte du Praticien" 53, "Amortir" 51, "Retrocéder" 52, "Virement fond SCM" 100, then each
// entry 4..49 of listeDestinations whose column has a label (after its "Cpt: n" prefix), kind entry - 3.
std::vector<ElementListe> ChoixDestinations(const std::array<std::string, 51>& listeDestinations);
// Entries 1..6 of listeRecettes that are not blank, kinds 93, 94, 95, 96, 58, 59.
std::vector<ElementListe> ChoixRecettes(const std::array<std::string, 7>& listeRecettes);

// The journal line "&Passer" inserts for bank line l with the kind chosen in its chooser:
// day and month of the bank line, its label (cut to 40 characters), the absolute amount (with
// and without tax), every other field cleared; a debit goes to destination choix paid from the
// professional account (origin 60), fully professional when choix is an expense column
// (1..49, 57), else 0 %; a credit is a receipt of kind choix. nullopt, nothing to insert, when the
// chooser was closed without a choice or the bank line has no date.
std::optional<Ecriture> LigneAPasser(const LigneBanque& l, std::optional<std::int16_t> choix);

}  // namespace qjk
