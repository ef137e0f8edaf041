// The opening balances without their windows: the account's balance on 1 January and, in a
// group journal, each associate's. Boxes are read as typed amounts (blank is 0); a box that holds
// no amount is refused with its own message and nothing is stored. Only the associates the
// journal counts (names 1.. up to the first blank one) take part in the check of the sum.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/workspace/compta.h"

namespace qjk {

struct SaisieSoldes {
  std::string Solde;  // the account
  std::array<std::string, NombreMedecins> Soldes;  // associates 1..10
};

// One balance box: blank is 0; nullopt when it holds no amount.
std::optional<Monnaie> LitSoldeSaisi(std::string_view t);

// The boxes as the windows open on them.
SaisieSoldes SoldesAffiches(const Compta& c, char separateur);

struct LectureSoldes {
  std::optional<int> invalide;  // the box that holds no amount: -1 the account, 0..9 an associate
  Monnaie compte;
  std::array<Monnaie, NombreMedecins> medecins{};  // associates beyond the journal's: as stored
  Monnaie somme;  // of the journal's associates
  bool associes = false;  // the journal has some: without any there is no sum to match
  bool egal() const { return !associes || somme == compte; }
};
LectureSoldes LitSoldes(const Compta& c, const SaisieSoldes& s);

// "Ok" of the group window once read: the account's balance (the sum when the user had it
// corrected) and the associates'. "Ok" of the single window: the account's only. Only a change
// marks the journal modified.
void EnregistreSoldesGroupe(Compta& c, Monnaie compte, const std::array<Monnaie, NombreMedecins>& medecins);
void EnregistreSoldeCompte(Compta& c, Monnaie compte);

namespace MessagesSoldes {
inline constexpr std::string_view SoldeNonValide = "Solde non valide";
inline constexpr std::string_view SommeDifferente =
    "La somme des soldes n'est pas égale au solde du compte, voulez vous corriger?";
}  // namespace MessagesSoldes

}  // namespace qjk
