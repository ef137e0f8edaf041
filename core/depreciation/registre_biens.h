// What the asset window and the import do to a journal's register: its list, the free place,
// removing an asset, the practice company's allowance, and taking over another journal's
// register. Every change sets BiensModifies, so that closing the journal offers to save it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/workspace/bien.h"
#include "core/workspace/compta.h"

namespace qjk {

// The list of the window: the nature of each used place, list position = place.
std::vector<std::string> ListeDivers(const RegistreBiens& r);
// The first free place among 0..99, none when the register is full.
std::optional<int> PlaceLibre(const RegistreBiens& r);

// "Effacer <nature> ?", the question asked before removing an asset.
std::string QuestionEffacerBien(std::string_view nature);
// Removes the asset of place p (0..99): the following ones move one place down.
void EffaceBien(Compta& c, int p);
// The place of the asset the window edits once place p was removed: one less when it came
// after p, none when it was p itself (the frame then shows an asset that no longer exists).
// A new asset (-1) stays new.
std::optional<int> PlaceApresEffacement(int placeEditee, int p);

// The allowance of the practice company as typed in "Dotation devant de la SCM": a comma taken
// as the decimal point, rounded to whole euros (a half to the even neighbour).
Monnaie LitDotationSCM(std::string_view texte);
// The text that box shows: " 800", "-20".
std::string TexteDotationSCM(Monnaie dotation);
// The user typed in that box: stores the allowance.
void ChangeDotationSCM(Compta& c, std::string_view texte);

// "Importer amortissements d'une autre compta".
inline constexpr std::string_view QuestionImportBiens =
    "Importer les amortissements d'une autre comptabilité ?\n"
    "Attention les amortissements de la présente compta seront effacés.";
struct ResultatImportBiens {
  bool importe = false;                     // the register was replaced
  std::optional<std::string> refus;         // why nothing changed
  std::vector<std::string> avertissements;  // what the reader met in the imported file
};
// Replaces c's register by that of the journal whose lines file fichierChoisi the user picked
// (DotationSCM becomes 0, OptionsCompta is the other journal's). A journal named
// "structure...", or whose asset file is missing or unreadable, is refused and nothing changes:
// the register is emptied only once the other one has been read.
ResultatImportBiens ImporteBiens(Compta& c, const std::filesystem::path& fichierChoisi);

}  // namespace qjk
