// Reading a statement in the tests: its lines (split at CR LF, which every line must end with)
// and the line that follows a given one.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qjk::test {

inline std::vector<std::string> LignesEtat(const std::string& texte) {
  std::vector<std::string> lignes;
  std::size_t debut = 0;
  for (std::size_t fin; (fin = texte.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
    lignes.push_back(texte.substr(debut, fin - debut));
  EXPECT_EQ(debut, texte.size()) << "le texte ne finit pas par CR LF";
  EXPECT_EQ(std::count(texte.begin(), texte.end(), '\n'), static_cast<long>(lignes.size())) << "saut de ligne sans CR";
  return lignes;
}

// Whether the statement has this line.
inline bool ALaLigne(const std::vector<std::string>& lignes, const std::string& l) {
  return std::find(lignes.begin(), lignes.end(), l) != lignes.end();
}

// The position of line l (lignes.size() when absent).
inline std::size_t Position(const std::vector<std::string>& lignes, const std::string& l) {
  return static_cast<std::size_t>(std::find(lignes.begin(), lignes.end(), l) - lignes.begin());
}

}  // namespace qjk::test
