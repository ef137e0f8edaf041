// Ecriture: one line of a journal, fields in the order of the lines file.
// Receipts and expenses both keep positive amounts; TypeRecette and Destination tell them apart.
#pragma once

#include <array>
#include <cstdint>

#include "core/workspace/monnaie.h"
#include "core/workspace/texte_fixe.h"

namespace qjk {

struct Ecriture {
  std::int16_t Jour = 0;  // 1..31; 0 = empty line, ends its month
  std::int16_t Mois = 0;  // 1..12
  TexteFixe<40> Libelle;
  Monnaie Montant;        // including tax
  Monnaie MontantHT;      // excluding tax
  std::int32_t NoJustificatif = 0;
  Monnaie PourcentPro;    // 100 = professional; negative = the professional part as an amount
  std::int16_t Origine = 0;      // expense: origin column kind 60..80
  std::int16_t Destination = 0;  // expense: column kind booked to
  std::int16_t Reserve1 = 0;
  std::int16_t TypeRecette = 0;  // receipt: its receipt column kind
  bool Coche = false;            // ticked; stored as 1 / 0
  std::int16_t Reserve2 = 0;
  TexteFixe<20> ModePaiement;
  std::int16_t Medecin = 0;          // depositing associate 1..10
  std::int16_t ModeRepartition = 0;  // 0 default, 1 E, 2 M, 3 T, 4 A, 5 R
  std::array<Monnaie, 11> PartsManuelles{};  // associate a at index a - 1
  TexteFixe<40> Reserve3;
  std::int16_t TauxTVA = 0;  // hundredths of a percent
  std::int16_t Reserve4 = 0;

  bool estVide() const { return Jour == 0; }
  // PourcentPro is a percentage when 0 or more, else the professional part itself as an amount.
  bool partProEnMontant() const { return PourcentPro < Monnaie{}; }
  bool operator==(const Ecriture&) const = default;
};

// What a line is, told once for the whole program: a receipt has a receipt kind, an expense a
// destination. A line with neither (a day typed in the grid and nothing else yet) is valued as
// an expense of no column, as the computation always did, but the views can tell it apart.
enum class GenreLigne : std::uint8_t { Recette, Depense, Aucun };
inline GenreLigne Genre(const Ecriture& e) {
  if (e.TypeRecette != 0) return GenreLigne::Recette;
  return e.Destination != 0 ? GenreLigne::Depense : GenreLigne::Aucun;
}
inline bool EstRecette(const Ecriture& e) { return Genre(e) == GenreLigne::Recette; }

// The blank line, shared by every slot and never changed.
inline const Ecriture LigneVide{};

}  // namespace qjk
