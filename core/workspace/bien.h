// The asset register of a journal: up to 100 assets (purchase data, method, depreciation table),
// the allowance booked by the practice company and the journal's option string. The register
// stays contiguous: the assets are places 0..n-1 and a place is free when its Nature is blank.
// ChampsBien and ChampsLigneAmortissement list the stored fields once, in file order, with their
// number form; the file reader, the writer and the command line all walk these lists.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/workspace/monnaie.h"

namespace qjk {

inline constexpr int NombreBiensMax = 100;
inline constexpr int LignesTableauAmortissement = 50;  // rows 0..49 of a table
inline constexpr std::string_view OptionsComptaDefaut = "1111111111";

struct LigneAmortissement {
  std::int16_t No = 0;     // row number 1..; 0 = empty row
  std::int32_t Annee = 0;  // calendar year
  Monnaie AmortAnterieur;  // depreciation of the earlier years
  Monnaie Dotation;        // depreciation of this year
  Monnaie ValeurResiduelle;
  Monnaie ValeurTravail;     // reserved working value, kept as read
  std::string TexteReserve;  // reserved, kept as read
  bool operator==(const LigneAmortissement&) const = default;
};

struct Bien {
  std::int16_t Reserve1 = 0;  // 0 for assets saved from the window; shown first in the year's table
  std::string DateAchat;      // as typed, day/month/year
  std::string Nature;         // the asset exists when this is not blank
  Monnaie PrixTTC;
  Monnaie TvaRecuperable;
  Monnaie BaseAmortissable;       // PrixTTC - TvaRecuperable
  Monnaie ValeurAmortissableMax;  // the window saves the base here too
  std::int16_t PourcentageProf = 0;
  std::int16_t Duree = 0;  // years
  std::string Mode;        // "L" straight-line, "D" declining balance, "E" over 12 months
  Monnaie Taux;            // straight-line rate in percent as shown
  std::string DateVente;   // blank when not sold
  Monnaie MontantVente;
  Monnaie PlusMoinsValue;
  // Stored booleans keep their stored value (-1 ticked, 0 not) so that files read back as written.
  std::int16_t AcquisPeriodeSpeciale = 0;
  std::int16_t ProrataJour = 0;
  std::string Reserve2;
  Monnaie RangAnnee;                 // row of the chosen year in the year's depreciation; 0 here
  std::int16_t SortiPatrimoine = 0;  // non-zero: left the patrimony, out of the year's table
  std::int16_t Reserve3 = 0;
  std::int16_t PourcentageDotation = 0;  // share of the allowance to count; 0 = all of it
  std::array<LigneAmortissement, LignesTableauAmortissement> Tableau{};

  bool existe() const;
  bool operator==(const Bien&) const = default;
};

struct RegistreBiens {
  std::array<Bien, NombreBiensMax> Biens{};
  Monnaie DotationSCM;  // whole euros
  std::string OptionsCompta{OptionsComptaDefaut};
  // The assets a file holds beyond the 100th: their lines exactly as read (Windows-1252, line
  // ends included), written back after the register so that saving loses none of them.
  std::string BiensEnSurplus;
  bool operator==(const RegistreBiens&) const = default;
};

// How a field is written in the asset file: S-form " 12.5" / "-3", P-form the same followed by
// a space, a text as it is, or a text whose commas are written as "£".
enum class FormeChamp { S, P, Texte, TexteVirgules };

// Calls v(name, field, form) for each stored field of b before its table, in file order.
template <class B, class V>
void ChampsBien(B& b, V&& v) {
  v("Reserve1", b.Reserve1, FormeChamp::S);
  v("DateAchat", b.DateAchat, FormeChamp::Texte);
  v("Nature", b.Nature, FormeChamp::TexteVirgules);
  v("PrixTTC", b.PrixTTC, FormeChamp::S);
  v("TvaRecuperable", b.TvaRecuperable, FormeChamp::S);
  v("BaseAmortissable", b.BaseAmortissable, FormeChamp::S);
  v("ValeurAmortissableMax", b.ValeurAmortissableMax, FormeChamp::S);
  v("PourcentageProf", b.PourcentageProf, FormeChamp::S);
  v("Duree", b.Duree, FormeChamp::S);
  v("Mode", b.Mode, FormeChamp::Texte);
  v("Taux", b.Taux, FormeChamp::S);
  v("DateVente", b.DateVente, FormeChamp::Texte);
  v("MontantVente", b.MontantVente, FormeChamp::S);
  v("PlusMoinsValue", b.PlusMoinsValue, FormeChamp::S);
  v("AcquisPeriodeSpeciale", b.AcquisPeriodeSpeciale, FormeChamp::P);
  v("ProrataJour", b.ProrataJour, FormeChamp::P);
  v("Reserve2", b.Reserve2, FormeChamp::Texte);
  v("RangAnnee", b.RangAnnee, FormeChamp::P);
  v("SortiPatrimoine", b.SortiPatrimoine, FormeChamp::P);
  v("Reserve3", b.Reserve3, FormeChamp::P);
  v("PourcentageDotation", b.PourcentageDotation, FormeChamp::P);
}

// The same for one row of a table.
template <class L, class V>
void ChampsLigneAmortissement(L& l, V&& v) {
  v("No", l.No, FormeChamp::S);
  v("Annee", l.Annee, FormeChamp::S);
  v("AmortAnterieur", l.AmortAnterieur, FormeChamp::S);
  v("Dotation", l.Dotation, FormeChamp::S);
  v("ValeurResiduelle", l.ValeurResiduelle, FormeChamp::S);
  v("ValeurTravail", l.ValeurTravail, FormeChamp::P);
  v("TexteReserve", l.TexteReserve, FormeChamp::Texte);
}

// Empties the register as a cleared slot has it: no asset, no allowance, default options.
void VideRegistre(RegistreBiens& r);
// Number of assets: the places before the first free one.
int NombreBiens(const RegistreBiens& r);

}  // namespace qjk
