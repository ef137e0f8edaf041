// The depreciation of one calendar year: the assets still in the patrimony with their purchase
// data and what their saved tables give for that year, the practice company's allowance, the two
// totals the 2035 takes, the nine-column grid and its printout.
// Amounts are whole euros (a half to the even neighbour); a zero amount shows nothing.
#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/depreciation/textes_biens.h"
#include "core/workspace/bien.h"
#include "core/workspace/imprimante.h"

namespace qjk {

// " Amortissement de l'année de <journal>".
std::string TitreFenetreAmortissementsAnnee(std::string_view nomCompta);
inline constexpr std::string_view QuestionAnnee = "De quelle année?";
inline constexpr std::array<int, 4> LargeursAmortissementsAnnee{300, 1800, 1000, 900};  // twips, columns 0..3

// The year proposed for a journal: the first year from 1980 to next year whose four digits occur
// in the journal's file name (its folders do not count); none when there is none.
std::optional<int> AnneeParDefaut(const std::filesystem::path& journal, std::chrono::year anneeEnCours);
// The year of an answer to "De quelle année?": its leading number rounded; none when it reads as 0
// (cancelled, empty, not a number).
std::optional<int> AnneeDeReponse(std::string_view reponse);

// BiensAnnee: copies of the register's assets still in the patrimony, in order, each with
// RangAnnee the row of its table for the year (the first whose Annee matches), or -1.
std::vector<Bien> BiensAnnee(const RegistreBiens& r, int annee);

inline constexpr int ColonnesAmortissementsAnnee = 9;
using RangeeAmortissementsAnnee = std::array<std::string, ColonnesAmortissementsAnnee>;

struct TableauAmortissementsAnnee {
  std::vector<RangeeAmortissementsAnnee> grille;  // two header rows, an asset a row, two empty rows, three totals
  Monnaie TotalImmobilisationsAnnee;              // the value column
  Monnaie TotalAmortissementsAnnee;               // the year's depreciation plus DotationSCM
};

// AfficheAmortissementAnnuel over biensAnnee (as BiensAnnee gives them). separateur is the
// desktop's decimal separator, for the rate.
TableauAmortissementsAnnee AfficheAmortissementAnnuel(const std::vector<Bien>& biensAnnee, Monnaie dotationSCM,
                                               char separateur);
// Both steps for a year.
TableauAmortissementsAnnee CalculeAmortissementsAnnee(const RegistreBiens& r, int annee, char separateur);

// "&Imprimer": the title followed by texteAnnee (the year box as typed), then every grid row,
// one document. Returns the printer's error, empty when printed.
std::string ImprimeAmortissementsAnnee(Imprimante& p, const TableauAmortissementsAnnee& a,
                                       std::string_view texteAnnee);

}  // namespace qjk
