// Builds the group benchmark journal on top of the full journal's lines.
#include "bench/journal_groupe.h"

#include <string>

#include "bench/journal_plein.h"

namespace qjk::bench {

// Starts from the single-practitioner journal, then turns on group and VAT handling and reworks
// every line in place.
void RemplitJournalGroupe(Compta& c) {
  RemplitJournal(c);
  c.Groupe = true;
  c.GereTVA = true;
  c.RepartitionDefaut = 1;  // modes 0 follow their column's mode
  for (int k = 1; k <= 100; ++k) {
    // Columns 1 to 100 cycle through sharing modes 0 to 3 by k % 4: column 5 gets 1 and column 8
    // gets 0.
    c.LibellesColonnes[k] = "Colonne " + std::to_string(k);
    c.RepartitionColonne[k] = static_cast<std::int16_t>(k % 4);
  }
  for (int a = 1; a <= NombreMedecins; ++a) {
    c.NomsMedecins[a] = "Associé " + std::to_string(a);
    c.SoldeInitialMedecin[a] = Monnaie::depuisEntier(1000 * a);
    for (int m = 0; m < NombreMois; ++m) c.ChiffreAffaires[m][a] = Monnaie::depuisEntier(5000 + 100 * a + 10 * m);
  }
  c.OptionsRecettes = "1100000000";
  for (int m = 1; m <= NombreMois; ++m) {
    for (int p = 0; p < LignesParMois; ++p) {
      Ecriture& e = c.Lignes[m][p];
      // Every line gets a rate of 2000, and its pre-tax amount is the amount times 10000/12000 in
      // integer arithmetic. For example, 265000 ten-thousandths gives 220833.
      e.TauxTVA = 2000;
      e.MontantHT = Monnaie::depuisDixMilliemes(e.Montant.dixMilliemes() * 10000 / 12000);
      if (e.TypeRecette != 0) {
        e.Medecin = static_cast<std::int16_t>(p % (NombreMedecins + 1));
      } else if (e.ModeRepartition == 5) {
        // Lines in sharing mode 5 give each associate a tenth of the pre-tax amount. Those at
        // positions divisible by four also get -10 as professional percentage.
        for (int a = 0; a < NombreMedecins; ++a) e.PartsManuelles[a] = Monnaie::depuisDixMilliemes(e.MontantHT.dixMilliemes() / 10);
        if (p % 4 == 0) e.PourcentPro = Monnaie::depuisEntier(-10);
      }
    }
  }
}

}  // namespace qjk::bench
