// One line written into several months: the first month, last month and frequency boxes of the
// entry dialogs and of the line-copy window (frmRecupLigne), their checks after the line's own,
// the months of the series, and the series inserted with one recompute after the last line.
// A full month refuses its copy and the series goes on with the next one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/compute/resultats.h"
#include "core/entry/saisie_ligne.h"
#include "core/workspace/compta.h"

namespace qjk {

// The three boxes, as typed.
struct ChampsMois {
  std::string PremierMois, DernierMois, Pas = "1";
};

// The months of the series, or the first box at fault. Numbers are the leading number of the
// text brought to the nearest whole number. A frequency below 1 is refused as one above 12:
// the series would never reach the last month.
struct SerieMois {
  std::vector<int> mois;
  std::optional<RefusSaisie> refus;
};
SerieMois LitSerieMois(const ChampsMois& s);

// A line for every month of a series, or the first refusal.
struct LignesSerie {
  Ecriture ligne;  // Mois is set by each copy
  std::vector<int> mois;
  std::optional<RefusSaisie> refus;
};

// The dialogs' "Ok pour X mois": the checks and line of "Ok" without the Mois box, then the
// month boxes.
LignesSerie SerieRecette(const Compta& c, ChampsRecette s, const ChampsMois& m);
LignesSerie SerieDepense(const Compta& c, ChampsDepense s, const ChampsMois& m);

// The line-copy window: the day, label and amount boxes over a line of another journal.
struct ChampsRecupLigne {
  std::string Jour, Libelle, Montant;
  ChampsMois mois;
};
// What the window shows on opening: the source line's day, label and amount, the suggested
// frequency, months 1 to 12, except that every second month starts in February for an
// even-month line.
ChampsRecupLigne ChampsRecupInitiaux(const Ecriture& source, int pas, char separateur);
// The source line with the typed day, label and amount, no voucher, no payment mode, not
// ticked. In a journal that manages VAT the amount is the amount including tax, as the window
// shows it: the amount excluding tax is the source's when the amount is unchanged, else it
// follows the line's rate.
LignesSerie SerieRecup(const Compta& cible, const Ecriture& source, const ChampsRecupLigne& s);

// Inserts a copy of l in each month, in order, then recomputes once as the journal's settings
// say. The months that were full are reported, one message each.
struct AjoutSerie {
  int inserees = 0;
  std::vector<std::string> refus;
};
AjoutSerie AjouteSerie(Compta& c, ResultatsCalcul& r, const Ecriture& l, const std::vector<int>& mois);

namespace MessagesSerie {
inline constexpr std::string_view PremierMois = "Il faut saisir le mois de début";
inline constexpr std::string_view DernierMois = "Il faut saisir le mois de fin";
inline constexpr std::string_view Ordre = "Le mois de fin doit être plus grand que le mois de début";
inline constexpr std::string_view Pas = "Saisir une fréquence correct";
}  // namespace MessagesSerie

}  // namespace qjk
