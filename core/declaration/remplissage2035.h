// Filling the 2035 table from the journal, as the 2035 window's three buttons do: receipts and
// expense columns ("Mettre recettes et frais"), the year's depreciation ("Mettre
// amortissements") and the miscellaneous gains ("Mettre gains divers"). Every input is an
// argument and every question comes as its answer; the messages to show come back in order.
// Each filled total is brought to whole units, a half going to the even unit.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/declaration/declaration2035.h"
#include "core/workspace/aides_saisie.h"
#include "core/workspace/ecriture.h"
#include "core/workspace/monnaie.h"

namespace qjk {

using LignesAnnee = std::array<std::array<Ecriture, LignesParMois + 1>, NombreMois + 1>;  // [month][position]
using TotauxParType = std::array<Monnaie, NombreTypesColonnes>;                          // [column kind]
using AjustementsParType = std::array<Monnaie, 101>;                                     // [column kind 0..100]

// A question of the fills, asked Yes/No by the window before it calls them.
struct Question2035 {
  std::string_view titre;
  std::string_view texte;
};
inline constexpr Question2035 QuestionCorrespondanceVerifiee{
    "Attention: Avertissement", "Avez-vous bien vérifié la correspondance entre les frais et les lignes 2035?"};
inline constexpr Question2035 QuestionEffacerTotalite{"Attention", "Effacer la totalité ?"};
// Asked by "Effacer", and by the fill after Yes to "Effacer la totalité ?".
inline constexpr Question2035 QuestionEffacer2035{"Attention", "Effacer la 2035 en cours?"};

struct Message2035 {
  enum class Boutons { Ok, AnnulerReessayerContinuer };
  std::string titre;  // empty: the program's default title
  std::string texte;
  Boutons boutons = Boutons::Ok;
  bool operator==(const Message2035&) const = default;
};

struct ResultatRemplissage2035 {
  std::vector<Message2035> messages;    // to show, in order
  bool donneesModifiees = false;        // the table changed: DonneesModifiees, redisplay
  bool correspondanceModifiee = false;  // erased or set to the default
};

// What "Mettre recettes et frais" reads from the journal.
struct EntreesRecettesEtFrais {
  const LignesAnnee& lignes;          // a line with Jour 0 ends its month
  const TotauxParType& totauxAnnee;   // year totals of the central computation
  bool gereTVA = false;               // a line's base amount is MontantHT, else Montant
  std::string_view optionsRecettes;   // character 1: loans (kind 93) count; 2: other receipts (58)
  const LibellesColonnes2035& libelles;
  const AjustementsParType& fraisImportes;
  const AjustementsParType& regularisations;
};

struct ReponsesRecettesEtFrais {
  bool correspondanceVerifiee = true;  // QuestionCorrespondanceVerifiee
  bool effacerTotalite = false;        // QuestionEffacerTotalite
  bool effacer2035 = false;            // QuestionEffacer2035, asked only after Yes to the previous one
};

// Expense column k (1..49): its year total plus its imported total and its regularisation goes
// into the record the correspondence names (its detail amount for a detail line), added to what
// the record holds. Line 01 := receipts of kinds 94, 95, 96 and 59, 93 and 58 as the options say,
// with their regularisations; line 03 := the base amounts booked to 52; the detail of record 26
// := those booked to 57. An empty correspondence first takes the version's default.
ResultatRemplissage2035 RemplitRecettesEtFrais(Table2035& t, std::int16_t version, TableCorrespondance2035& c,
                                               const EntreesRecettesEtFrais& e, const ReponsesRecettesEtFrais& r);

// The two results of the year's depreciation window.
struct AmortissementsAnnee {
  Monnaie dotation;         // the year's depreciation, the practice company's share included
  Monnaie immobilisations;  // the total of the value column
};
// "Dotation aux amortissements." (record 42) and the fixed assets (record 50); nullopt (no year
// given) changes nothing.
ResultatRemplissage2035 RemplitAmortissements(Table2035& t, std::int16_t version,
                                              const std::optional<AmortissementsAnnee>& a);

// "Gains divers" (record 6) := the sum of the gains up to the first whose trimmed label is empty
// or "0" (200 at most); none gives 0 and a message.
ResultatRemplissage2035 RemplitGainsDivers(Table2035& t, std::int16_t version, std::span<const GainDivers> gains);

// v brought to whole units, a half going to the even unit.
Monnaie ArrondiUnites(Monnaie v);

}  // namespace qjk
