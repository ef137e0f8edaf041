// Builds the full benchmark journal.
#include "bench/journal_plein.h"

#include <string>

namespace qjk::bench {

// Resets the journal, then inserts lignesParMois lines in each month through InsereLigne.
void RemplitJournal(Compta& c, int lignesParMois) {
  InitialiseCompta(c);
  for (int m = 1; m <= NombreMois; ++m) {
    for (int p = 0; p < lignesParMois; ++p) {
      Ecriture e;
      e.Jour = static_cast<std::int16_t>(1 + p * 28 / lignesParMois);
      e.Mois = static_cast<std::int16_t>(m);
      e.Libelle = (p % 3 == 0 ? "Consultations, jour " : "Achat fournitures n° ") + std::to_string(p);
      e.Montant = Monnaie::depuisDixMilliemes(265000 + p * 1234);
      e.MontantHT = e.Montant;
      e.NoJustificatif = m * 1000 + p;
      e.PourcentPro = Monnaie::depuisEntier(p % 5 == 0 ? 60 : 100);
      // Every third line (positions 0, 3, 6 and so on) is a receipt in column 93. The others are
      // expenses from column 60 to columns 1 to 20, with sharing modes 0 to 5 in turn.
      if (p % 3 == 0) {
        e.TypeRecette = 93;
      } else {
        e.Origine = 60;
        e.Destination = static_cast<std::int16_t>(1 + p % 20);
        e.ModeRepartition = static_cast<std::int16_t>(p % 6);
      }
      e.Coche = p % 2 == 1;
      e.ModePaiement = std::to_string(1000000 + p);
      InsereLigne(c, e);
    }
  }
}

}  // namespace qjk::bench
