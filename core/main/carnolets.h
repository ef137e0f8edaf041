// Creating, opening and saving journals as the file commands do, without any window: checking
// a typed name, building a new journal from a template, telling whether two paths are the same
// journal, and saving under another name without detaching the journal from its own.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/main/journal.h"

namespace qjk {

enum class EtatNom {
  Vide,       // nothing typed: the command stops
  Structure,  // "structure", the template's name
  Invalide,   // would leave the folder, or the file system refuses it
  Existe,     // a journal of that name is already there
  Ok,
};

struct ExamenNom {
  EtatNom etat;
  std::filesystem::path base;  // folder / trimmed name (no extension)
};

// Checks a name typed for a new journal of the folder. A name never leaves the folder: "/",
// "\", "..", control characters and names the file system refuses are invalid.
ExamenNom ExamineNomCarnolet(const std::filesystem::path& dossier, std::string_view saisie);

// The one guard on the templates' name: a journal name (or a file name) that begins with
// "structure", whatever its case, is refused by create, open and the recoveries.
bool EstNomStructure(std::string_view nom);

// Whether a file named base + ".bid" can be created (it is removed again): 0 when it can, else
// the system's error number (a name the file system refuses, a folder one may not write...).
int ErreurCreation(const std::filesystem::path& base);
// Why a journal cannot be written under base, in French; nothing when it can.
std::optional<std::string> RefusEnregistrement(const std::filesystem::path& base);

struct OptionsCreation {
  bool professionnel = true;
  bool seulMedecin = true;
  bool tva = false;
};

// Makes c, in memory only, a new journal at base from the shipped template, with the default
// help texts and layout 0.
void PrepareNouvelleCompta(Compta& c, const std::filesystem::path& base, const OptionsCreation& o);
// Makes c a new journal at base from the shipped template and writes its files. Afterwards
// only AidesModifiees is set (its help texts are the defaults). On failure every flag is set,
// so that nothing of the new journal is taken for saved, and the error names the file.
std::optional<std::string> CreeCompta(Compta& c, const std::filesystem::path& base, const OptionsCreation& o);

// Reads the journal at base into c as the open command does: its files and the current
// layout. The report's erreur says why nothing was opened.
RapportOuverture OuvreCompta(Compta& c, const std::filesystem::path& base);

// True when a and b (paths without extension) name the same journal, whatever the spelling of
// the path (relative parts, links, another letter case of the same file).
bool MemeCarnolet(const std::filesystem::path& a, const std::filesystem::path& b);


// The journal name of a path: its last part without the extension.
std::string NomDuCarnolet(const std::filesystem::path& base);

}  // namespace qjk
