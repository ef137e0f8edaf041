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
  std::int16_t Coche = 0;        // 1 = ticked
  std::int16_t Reserve2 = 0;
  TexteFixe<20> ModePaiement;
  std::int16_t Medecin = 0;          // depositing associate 1..10
  std::int16_t ModeRepartition = 0;  // 0 default, 1 E, 2 M, 3 T, 4 A, 5 R
  std::array<Monnaie, 11> PartsManuelles{};  // associate a at index a - 1
  TexteFixe<40> Reserve3;
  std::int16_t TauxTVA = 0;  // hundredths of a percent
  std::int16_t Reserve4 = 0;

  bool estVide() const { return Jour == 0; }
  bool operator==(const Ecriture&) const = default;
};

// The blank line, shared by every slot and never changed.
inline const Ecriture LigneVide{};

}  // namespace qjk
