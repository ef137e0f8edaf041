// Small journals built in code for the computation tests: amounts from texts, receipts and
// expenses filed in day order.
#pragma once

#include <memory>
#include <string_view>

#include "core/workspace/compta.h"
#include "core/workspace/nombres.h"
#include "tests/support/journal.h"

namespace qjk::test {

inline Monnaie Mt(std::string_view t) { return LitMontant(t); }

inline Ecriture Recette(int jour, int mois, std::string_view montant, int type = 93) {
  Ecriture e;
  e.Jour = static_cast<std::int16_t>(jour);
  e.Mois = static_cast<std::int16_t>(mois);
  e.Montant = e.MontantHT = Mt(montant);
  e.TypeRecette = static_cast<std::int16_t>(type);
  return e;
}

inline Ecriture Depense(int jour, int mois, std::string_view montant, int destination, int origine = 60,
                        std::string_view pourcent = "100") {
  Ecriture e;
  e.Jour = static_cast<std::int16_t>(jour);
  e.Mois = static_cast<std::int16_t>(mois);
  e.Montant = e.MontantHT = Mt(montant);
  e.Destination = static_cast<std::int16_t>(destination);
  e.Origine = static_cast<std::int16_t>(origine);
  e.PourcentPro = Mt(pourcent);
  return e;
}

inline void Ajoute(Compta& c, const Ecriture& e) { InsereLigne(c, e); }

// Makes c a group journal of the given associates.
inline void FaitGroupe(Compta& c, std::initializer_list<std::string_view> noms) {
  c.Groupe = true;
  int a = 1;
  for (auto nom : noms) c.NomsMedecins[a++] = std::string(nom);
}

}  // namespace qjk::test
