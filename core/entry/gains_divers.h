// Miscellaneous gains: the list kept beside the journal's lines (200 records at most), its grid,
// the checks of each answer of "Ajouter un gain divers", adding and removing a gain, turning a
// receipt of the journal into a gain, and the printable listing by month and payment mode.
// The list runs from record 0 up to the first record whose trimmed label is empty or "0"; a new
// gain always goes into that record, so that none is ever stored where the list cannot show it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/workspace/compta.h"
#include "core/workspace/imprimante.h"

namespace qjk {

// The records of the list, in order.
int LongueurListeGains(const TableGainsDivers& t);

// The grid: "Jour", "Mois", "Libellé", "Montant", "Mode", then one row per gain.
inline constexpr std::array<std::string_view, 5> EnTeteGainsDivers{"Jour", "Mois", "Libellé", "Montant", "Mode"};
using RangeeGainDivers = std::array<std::string, 5>;
std::vector<RangeeGainDivers> GrilleGainsDivers(const TableGainsDivers& t, char separateur);
// "Gains Divers de <journal>".
std::string TitreGainsDivers(std::string_view nomJournal);

// The questions of "Ajouter un gain divers", in order: text and title of each input box. An
// empty answer abandons the entry; an answer refused by its check asks the same again.
struct QuestionGain {
  std::string_view texte;
  std::string_view titre;
};
inline constexpr QuestionGain QuestionJourGain{"Tapez un chiffre entre 1 et 31", "Gain divers: Jour"};
inline constexpr QuestionGain QuestionMoisGain{"Tapez un chiffre entre 1 et 12", "Gain divers: Mois"};
inline constexpr QuestionGain QuestionLibelleGain{"Tapez le libellé", "Gain divers: Libellé"};
inline constexpr QuestionGain QuestionMontantGain{"Tapez le montant", "Gain divers: montant"};
inline constexpr QuestionGain QuestionModeGain{"Tapez 'C' 'E' ou 'V' (pour Chèques, Espèces, Virement).",
                                               "Gain divers: Mode de payement."};
// The mode question when a receipt of a month view showing only receipts or only expenses is
// sent; the view showing both asks QuestionModeGain.
inline constexpr QuestionGain QuestionModeEnvoi{"Tapez 'C' 'E' ou 'V' (pour Chèques, Espèces, Virement).",
                                                "Gain divers:Indiquez le mode de payement."};

// The checks: the value when the answer is acceptable. Numbers are the answer's leading number,
// a comma read as the decimal point.
std::optional<std::int16_t> LitJourGain(std::string_view reponse);     // 1..31
std::optional<std::int16_t> LitMoisGain(std::string_view reponse);     // 1..12
std::optional<Monnaie> LitMontantGain(std::string_view reponse);       // 0.00555..1000000
std::optional<std::string> LitModeGain(std::string_view reponse);      // "C", "E" or "V", any case
// A label is any text but "0", which would end the list and hide the gain (asked again).
bool LibelleGainValide(std::string_view reponse);

// A full list: text "Attention", title "Il y a déjà 200 gains divers!!".
inline constexpr std::string_view TexteListeGainsPleine = "Attention";
inline constexpr std::string_view TitreListeGainsPleine = "Il y a déjà 200 gains divers!!";

// Stores g at the end of c's list; false (nothing changes) when the 200 records are used.
// Sets AidesModifiees: the list is saved with the help-text file.
bool AjouteGainDivers(Compta& c, const GainDivers& g);
// Removes the gain of grid row i (0 = the first gain): the following ones move up and record
// 199 becomes blank. False when there is no such gain.
bool EffaceGainDivers(Compta& c, int i);

// "Envoyer la recette dans les gains divers" for line l of month m: the gain it becomes (day,
// month, label, the line's base amount, no mode yet), or the refusal for a line that is not a
// receipt.
struct EnvoiGain {
  std::optional<std::string> refus;
  GainDivers gain;
};
EnvoiGain GainDeRecette(const Compta& c, const Ecriture& l, int m);
inline constexpr std::string_view MessagePasUneRecette = "On ne peut envoyer que des recettes!!";
// Once stored: text "Transfert ligne dans les gains divers", title "Transfert effectué.".
inline constexpr std::string_view TexteTransfertGain = "Transfert ligne dans les gains divers";
inline constexpr std::string_view TitreTransfertGain = "Transfert effectué.";

// The listing "&VOIR et Imprimer" shows: the gains of each month in three columns (cheques,
// transfers, cash) with the year's totals, lines ended by CR LF. Gains of another mode or
// month are left out.
std::string ListeGainsDivers(const Compta& c, char separateur);
// "Gains divers de <journal>".
std::string TitreListeGainsDivers(std::string_view nomJournal);
// "&Imprimer" of the listing: the text as it stands, in a fixed-pitch bold font, landscape, one
// document. Returns the printer's error, empty when printed.
std::string ImprimeListeGainsDivers(Imprimante& p, std::string_view liste);

}  // namespace qjk
