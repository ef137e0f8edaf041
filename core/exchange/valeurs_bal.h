// The reading rule of the two ".bal" exchange files: a value ends at the end of its line or at
// a comma, leading spaces skipped; labels carry their commas as "£".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/workspace/fichiers.h"
#include "core/workspace/monnaie.h"

namespace qjk {

class LecteurBal {
 public:
  explicit LecteurBal(std::string_view octets) : lignes_(octets) {}
  // The next value as text; nullopt at the end of the file.
  std::optional<std::string> texte();
  // The next value as a number; nullopt at the end or when it is not a number.
  std::optional<Monnaie> nombre();

 private:
  std::optional<std::string_view> valeur();
  LecteurLignes lignes_;
};

}  // namespace qjk
