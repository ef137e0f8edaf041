// The receipt and expense entry dialogs without their widgets: the typed fields, the checks
// run by "Ok" in the order of the form (the first that fails gives its message and the field
// that gets the focus back), the line each builds, the VAT boxes kept in step, the next voucher
// number, the percentage a destination presets, and inserting the line through the change loop.
// Nothing here changes a journal except AjouteLigneSaisie.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/compute/resultats.h"
#include "core/workspace/compta.h"

namespace qjk {

// The boxes of the receipt dialog, as typed. Lists hold the row of the selected item.
struct ChampsRecette {
  std::string Jour, Mois, Libelle, Montant, TVA, HT, Justificatif;
  int Origine = -1;   // row in ListeOriginesRecette; -1: none selected
  int Medecin = 0;    // associate number of ListMedecin's item; 0 "Tous" or nothing selected
  bool Coche = false;
};

// The boxes of the expense dialog, as typed, and the manual split defined by "DEF".
struct ChampsDepense {
  std::string Jour, Mois, Libelle, Montant, TVA, HT, Pourcentage, Justificatif, Cheque;
  int Origine = -1;      // row in ListeOriginesDepense
  int Destination = -1;  // row in ListeFraisDepense
  std::int16_t ModeRepartition = 1;  // 1 E, 2 M, 3 T, 4 A, 5 manual
  std::array<Monnaie, NombreMedecins> PartsManuelles{};
  bool Coche = false;
};

// The field a refusal sends the focus back to.
enum class ChampSaisie {
  Jour, Mois, Libelle, Montant, TVA, HT, Origine, Destination, Pourcentage, Justificatif, Repartition,
  PremierMois, DernierMois, Pas
};

struct RefusSaisie {
  ChampSaisie champ;
  std::string message;
  bool operator==(const RefusSaisie&) const = default;
};

// The line built by "Ok", or why it was refused.
struct LigneSaisie {
  Ecriture ligne;
  std::optional<RefusSaisie> refus;
};

LigneSaisie LigneRecette(const Compta& c, const ChampsRecette& s);
LigneSaisie LigneDepense(const Compta& c, const ChampsDepense& s);

// An expense amount as stored: a leading "+" records a refund (the value negated), anything
// else is made positive. nullopt when the text holds no amount.
std::optional<Monnaie> MontantDepense(std::string_view texte);

// The VAT boxes kept in step. Each gives the other box's new text, in the form a box shows
// amounts, to cents; an expense refund's "+" is carried over. Empty when the typed box holds
// no amount; nullopt when the rate holds none (the other box is then left as it is).
std::optional<std::string> HTDepuisMontant(std::string_view montant, std::string_view taux, char separateur);
std::optional<std::string> MontantDepuisHT(std::string_view ht, std::string_view taux, char separateur);

// A rate typed or chosen: the amount the user typed last stays and the other box follows it
// (an amount typed TTC is never rewritten by a new rate); when that box holds no amount, the
// other one leads. Both boxes stay as they are while the rate holds none.
struct BoitesTVA {
  std::string Montant, HT;
  bool operator==(const BoitesTVA&) const = default;
};
enum class BoiteTVA { Montant, HT };
BoitesTVA TauxChange(const BoitesTVA& b, BoiteTVA tapee, std::string_view taux, char separateur);

// The voucher button: the number after the journal's highest, and its caption ("13<-"); no
// number when the highest is the largest a line can hold.
std::optional<std::int32_t> JustificatifSuivant(const Compta& c);
std::string TexteBoutonJustificatif(const Compta& c);

// The professional percentage a destination code presets: "0" for the practitioner's account,
// assets, fees passed on and the transfer to the practice company, "100" otherwise.
std::string_view PourcentageParDefaut(std::int16_t destination);

// Inserts l in its month and recomputes as the journal's settings say. The position the line
// took, or the refusal of a full month (nothing changed).
struct AjoutLigne {
  int position = -1;
  std::optional<std::string> refus;
};
AjoutLigne AjouteLigneSaisie(Compta& c, ResultatsCalcul& r, const Ecriture& l);

// Messages of the two dialogs.
namespace MessagesSaisie {
inline constexpr std::string_view JourVide = "Il faut saisir un jour";
inline constexpr std::string_view JourHorsLimites = "Jour entre 1 et 31";
inline constexpr std::string_view MoisVide = "Il faut saisir un mois";
inline constexpr std::string_view MoisHorsLimites = "Mois entre 1 et 12";
inline constexpr std::string_view LibelleRecetteVide = "Il faut saisir un Libellé";
inline constexpr std::string_view LibelleDepenseVide = "Il faut saisir un libellé";
inline constexpr std::string_view MontantRecetteVide = "Il faut saisir un Montant";
inline constexpr std::string_view MontantDepenseVide = "Il faut saisir un montant";
inline constexpr std::string_view MontantNonValide = "Montant non valide";
inline constexpr std::string_view TauxNonValide = "Taux de TVA non valide (entre 0 et 100 %)";
inline constexpr std::string_view HTVide = "Il faut saisir un montant HT";
inline constexpr std::string_view HTNonValide = "Montant HT non valide";
inline constexpr std::string_view OrigineVide = "Il faut saisir une origine";
inline constexpr std::string_view DestinationVide = "Il faut saisir une destination";
inline constexpr std::string_view PourcentageNonValide = "Pourcentage non valide";
inline constexpr std::string_view JustificatifNonValide = "Numéro de justificatif non valide";
inline constexpr std::string_view SommeRepartition =
    "La somme des répartitions n'est pas égale au montant de la dépense, veuillez corriger.";
}  // namespace MessagesSaisie

}  // namespace qjk
