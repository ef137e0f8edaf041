// The printed "ANNEXE A LA 2035": an empty line, the title, an empty line (these three in bold),
// then one line per grid row 0..60, each cell trimmed and set at its print position (text at
// position p starts after p characters). Returned as lines, so that qjk-cli prints them and
// the window sends them to the printer in a fixed-pitch font; trailing blanks are dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/declaration/grille2035.h"
#include "core/workspace/imprimante.h"

namespace qjk {

inline constexpr int LignesEnGrasAnnexe2035 = 3;
inline constexpr int DerniereRangeeAnnexe2035 = 60;

// The annex of the grid as the window shows it.
std::vector<std::string> Annexe2035(const Grille2035& g);
// The annex of the table in annex mode, as one text, each line ended by "\n".
std::string TexteAnnexe2035(const Table2035& t, std::int16_t version);

// "&Imprimer": the annex of the grid as one document, "System" 10 points, the title lines in
// bold. Empty when printed, else why it was not.
std::string ImprimeAnnexe2035(Imprimante& p, const Grille2035& g);

// Shown once the annex has gone to the printer.
inline constexpr std::string_view Message2035Imprimee = "2035 imprimée";

}  // namespace qjk
