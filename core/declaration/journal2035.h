// The 2035 of an open journal: what its fills read from the journal (lines, year totals computed
// whatever CalculAuto says, settings, imported totals, regularisations, gains, the year's
// depreciation), the fills and erasing on the journal's own table with the modified flags they
// set, and the three fills in turn as qjk-cli --remplir does them.
// The journal's own results are never touched: the year totals are computed apart.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "core/compute/resultats.h"
#include "core/declaration/grille2035.h"
#include "core/declaration/remplissage2035.h"
#include "core/depreciation/amortissements_annee.h"
#include "core/workspace/compta.h"

namespace qjk {

// The inputs of "Mettre recettes et frais" taken from c. c must outlive it; not copyable, since
// entrees() refers to its own arrays.
class Entrees2035 {
 public:
  explicit Entrees2035(const Compta& c);
  Entrees2035(const Entrees2035&) = delete;
  Entrees2035& operator=(const Entrees2035&) = delete;
  const EntreesRecettesEtFrais& entrees() const { return entrees_; }

 private:
  std::unique_ptr<ResultatsCalcul> resultats_;
  AjustementsParType importes_{};
  AjustementsParType regularisations_{};
  EntreesRecettesEtFrais entrees_;
};

// The list of miscellaneous gains as "Mettre gains divers" reads it (records 0..199).
std::span<const GainDivers> Gains2035(const Compta& c);

// Opening the 2035 window on c: version chosen and layout set up; in correspondence mode, an
// empty correspondence takes the version's default. Nothing is marked modified: an empty table
// or correspondence gets the same at every opening.
bool Ouvre2035(Compta& c, Mode2035 mode = Mode2035::Annexe);
// The grid of c's table in the mode.
Grille2035 ConstruitGrille2035(const Compta& c, Mode2035 mode);
// Enter in the edit box (ValideSaisie2035), with the flags of the files it changed.
ResultatSaisie2035 ValideSaisie2035(Compta& c, Grille2035& g, Mode2035 mode, int rangee, int colonne,
                                    std::string_view texte);

// The fills and erasing on c's table. A changed table sets DonneesModifiees; a correspondence
// erased or set to the default sets StructureModifiee, so that what the next fill uses is what
// the file keeps.
ResultatRemplissage2035 RemplitRecettesEtFrais(Compta& c, const ReponsesRecettesEtFrais& r);
ResultatRemplissage2035 RemplitAmortissements(Compta& c, const std::optional<AmortissementsAnnee>& a);
// What "Mettre amortissements" takes from the year's depreciation window.
AmortissementsAnnee Amortissements2035(const TableauAmortissementsAnnee& t);
// The year's depreciation of c's register for the year its file name proposes; none when the
// name holds no year.
std::optional<AmortissementsAnnee> AmortissementsAnneeProposee(const Compta& c, std::chrono::year anneeEnCours);
ResultatRemplissage2035 RemplitGainsDivers(Compta& c);
// "Effacer" answered Yes: amounts and correspondence cleared, both files marked modified.
void Efface2035(Compta& c);

// The three buttons in turn: "Mettre recettes et frais" (correspondence checked, "Effacer la
// totalité ?" answered No), "Mettre amortissements" (the year proposed by the journal's file
// name accepted; none: nothing changes), "Mettre gains divers". The messages of the three, in
// order.
ResultatRemplissage2035 RemplitTout2035(Compta& c, std::chrono::year anneeEnCours);

}  // namespace qjk
