// Small text forms shared by the checking statements: a number with its sign position, texts
// cut or padded by character count, and a case-blind search in wordings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/workspace/monnaie.h"

namespace qjk {

// Line break of the statements.
inline constexpr std::string_view FinLigneTexte = "\r\n";

// " 5", "-3": a whole number after its sign position (a space when not negative).
std::string AvecSigne(std::int64_t n);
// " 800", " 12.5", "-3.25": the shortest decimal form with a point, after its sign position.
std::string AvecSigne(Monnaie m);
// t without its leading and trailing spaces.
std::string_view SansEspacesAutour(std::string_view t);
// t cut or padded with spaces to n characters.
std::string AjusteLargeur(std::string_view t, std::size_t n);
// t padded on the left with spaces to n characters (not cut).
std::string AligneADroite(std::string_view t, std::size_t n);
// True when texte holds cherche, letter case ignored (accented letters included).
bool ContientSansCasse(std::string_view texte, std::string_view cherche);

}  // namespace qjk
