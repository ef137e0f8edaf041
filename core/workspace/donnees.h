// The data file NomCompta + ".qjd": 2035 table, imported totals, regularisations, month notes
// and a reserved table carried through unchanged. The reader keeps what it could read and says
// whether the file was cut short.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/workspace/monnaie.h"
#include "core/workspace/texte_fixe.h"

namespace qjk {

struct Compta;

// One record of the 2035 table. Only the texts and amounts are kept in the data file; the
// layout fields are set again whenever the 2035 window opens.
struct Ligne2035 {
  std::int16_t Rangee = 0;
  std::string Numero;
  std::string Titre;
  std::int32_t CouleurTitre = 0;
  Monnaie MontantDetail;
  std::int32_t CouleurDetail = 0;
  std::string Intitule;
  std::int32_t CouleurIntitule = 0;
  Monnaie MontantLigne;
  std::int32_t CouleurMontant = 0;
  std::string CodeCase;
  bool operator==(const Ligne2035&) const = default;
};

// An imported total or a regularisation of one column kind.
struct TotalColonne {
  std::int16_t Numero = 0;
  std::string Texte;
  Monnaie Montant;
  bool operator==(const TotalColonne&) const = default;
};

// A record of the reserved table: meaning unknown, kept from read to write.
struct ReserveDonnee {
  std::int16_t Nombre1 = 0;
  std::string Texte1;
  TexteFixe<40> Texte40;
  Monnaie Montant;
  std::string Texte2;
  std::int16_t Nombre2 = 0;
  std::int16_t Nombre3 = 0;
  bool operator==(const ReserveDonnee&) const = default;
};

struct RapportDonnees {
  bool absent = false;     // no data file: the slot keeps its cleared state
  bool illisible = false;  // present but unreadable
  bool tronque = false;    // ends before its last note, or too large
};

// Reads file content into c (cleared before).
RapportDonnees LitContenuDonnees(Compta& c, std::string_view octets);
// Reads base + ".qjd" into c.
RapportDonnees ChargeDonnees(Compta& c, const std::filesystem::path& base);

// The file content of c's data.
std::string ContenuDonnees(const Compta& c);
// Writes base + ".qjd" (previous version kept as ".zjd"); the error message on failure.
std::optional<std::string> EcritDonnees(const Compta& c, const std::filesystem::path& base);

}  // namespace qjk
