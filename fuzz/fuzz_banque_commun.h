// Shared by the bank reader harnesses: reads any bytes as a file of the given name, checks what
// a reader promises, then runs the window's computations on the result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/bank/rapprochement.h"
#include "core/bank/releve_banque.h"
#include "core/bank/texte_banque.h"

namespace qjk::fuzz {

// A journal with a line on most days, receipts and expenses of small amounts, so that bank
// lines of the inputs pair with some of them.
inline const LignesJournal& JournalEssai() {
  static const auto j = [] {
    auto l = std::make_unique<LignesJournal>();
    for (int m = 1; m <= NombreMois; ++m)
      for (int d = 1; d <= 31; d += 2) {
        Ecriture& e = (*l)[m][d / 2];
        e.Jour = static_cast<std::int16_t>(d);
        e.Mois = static_cast<std::int16_t>(m);
        e.Montant = Monnaie::depuisEntier(d);
        if (d % 3 == 0) e.TypeRecette = 93;
        else e.Destination = static_cast<std::int16_t>(d);
      }
    return l;
  }();
  return *j;
}

inline void Verifie(bool ok) {
  if (!ok) __builtin_trap();
}

inline void LitEtRapproche(std::string_view nom, const std::uint8_t* data, std::size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  int questions = 0;
  ReleveBanque r = LitContenuBanque(nom, octets, [&] {
    ++questions;
    return size % 2 ? OrdreDates::JourDAbord : OrdreDates::MoisDAbord;
  });
  Verifie(questions <= 1);
  Verifie(!r.erreur || (r.lignes.empty() && r.diagnostic));
  Verifie(r.lignes.size() <= MaxLignesBanque);
  const EnteteBanque& t = r.entete;
  for (const std::string* s : {&t.Date, &t.Banque, &t.Agence, &t.Compte, &t.Solde}) Verifie(EstUtf8Valide(*s));
  for (const LigneBanque& l : r.lignes) {
    // Only dated transactions take a place, and their dates are in range.
    Verifie(l.Jour >= 1 && l.Jour <= 31 && l.Mois >= 1 && l.Mois <= 12);
    Verifie(EstUtf8Valide(l.Libelle) && EstUtf8Valide(l.Montant));
    Verifie(l.Couleur == CouleurCredit || l.Couleur == CouleurDebit);
  }

  OrdonneReleve(r.lignes, [](const AnneesACheval& a) { return a.derniere; });
  const LignesJournal& journal = JournalEssai();
  const std::vector<RangeeBanque> rangees = PrepareLignes(r.lignes, journal);
  // Every bank line shows exactly once.
  std::vector<int> vues(r.lignes.size() + 1, 0);
  static const std::array<std::string, NombreTypesColonnes> libelles{};
  for (const RangeeBanque& x : rangees) {
    Verifie(x.aLigneBanque() || x.aLigneJournal());
    Verifie(x.Place >= 0 && static_cast<std::size_t>(x.Place) <= r.lignes.size());
    ++vues[x.Place];
    const TextesRangeeBanque textes = AfficheRangee(x, r.lignes, journal, libelles, ',');
    for (const std::string& c : textes.colonnes) Verifie(EstUtf8Valide(c));
    if (x.aLigneBanque()) {
      const auto e = LigneAPasser(r.lignes[x.Place - 1], 5);
      Verifie(e && e->Jour == r.lignes[x.Place - 1].Jour && e->Montant >= Monnaie{});
    }
  }
  for (std::size_t p = 1; p < vues.size(); ++p) Verifie(vues[p] == 1);
}

}  // namespace qjk::fuzz
