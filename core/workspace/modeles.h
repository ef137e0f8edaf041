// The two structure templates a new journal starts from: "Structure" (professional journal)
// and "Structure1" (personal journal). Their content is designed here; the files committed
// under modeles/ are generated from it (qjk-cli modeles DOSSIER) and compiled into the library,
// so that the program never reads a template from the journals folder.
#pragma once

#include <string>
#include <string_view>

#include "core/workspace/structure.h"

namespace qjk {

enum class Modele { Professionnel, Personnel };

// "Structure" or "Structure1".
std::string_view NomModele(Modele m);

// Fills the structure and settings of c (cleared before) with the template's content.
void RemplitModele(Compta& c, Modele m);
// The template's file content as the structure writer makes it.
std::string ContenuModele(Modele m);

// The template file's bytes shipped in the program.
std::string_view OctetsModele(Modele m);
// Reads the shipped template into c, as ChargeStructure reads a journal's structure.
RapportStructure ChargeModele(Compta& c, Modele m);
// Replaces c's labels, layouts 0..3 and correspondence by the shipped template's.
RapportStructure RecupereModele(Compta& c, Modele m);

// True when c's structure is the professional one: label 2 is exactly "FP salair".
bool EstProfessionnel(const Compta& c);

}  // namespace qjk
