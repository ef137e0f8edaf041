// Housekeeping of the journal files of the journals folder: telling a journal's file by its
// extension, renaming and deleting every file of one journal, copying every journal file from
// one folder to another (backup and restore), and the file "Config.qjx" that remembers the
// last folder used for them. Nothing here ever acts outside the folders it is given; a file
// that could not be handled is named in the report, never passed over in silence.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qjk {

// The ten extensions of a journal's files, in the order rename and delete take them after
// ".qjk" (which comes first, and alone decides whether the journal is there).
inline constexpr std::array<std::string_view, 10> ExtensionsCarnolet = {".qjk", ".qjs", ".qjd", ".qjt", ".qja",
                                                                         ".zjs", ".zjk", ".zjd", ".zjt", ".zja"};

// True when the file name ends with one of the ten extensions, whatever its case, after at
// least one character.
bool EstFichierCarnolet(std::string_view nomFichier);

// True when chemin is a file directly inside dossier (both as the file system resolves them).
bool EstDansDossier(const std::filesystem::path& chemin, const std::filesystem::path& dossier);

struct RapportFichiers {
  // The first file (".qjk") could not be handled: nothing was done.
  bool refuse = false;
  // Other files that could not be handled, with the reason.
  std::vector<std::string> echecs;
};

// Renames every file of the journal at ancien (a path without extension) to nouveau, with
// lower-case extensions. A file is never renamed over an existing one.
RapportFichiers RenommeCarnolet(const std::filesystem::path& ancien, const std::filesystem::path& nouveau);
// Deletes every file of the journal at base.
RapportFichiers SupprimeCarnolet(const std::filesystem::path& base);

// The message that ends a rename or a delete: termine when every file was handled, else the
// files that were not.
std::string MessageFinFichiers(const RapportFichiers& r, std::string_view termine);

struct RapportCopie {
  int copies = 0;
  std::vector<std::string> echecs;  // files not copied, with the reason
};
// Why files cannot be copied from source to cible, in French; nothing when they can. A folder
// onto itself is refused.
std::optional<std::string> RefusCopie(const std::filesystem::path& source, const std::filesystem::path& cible);
// Copies every journal file of source to cible, replacing a file of the same name. Each copy
// goes through a temporary name in cible, so that a copy cut short never replaces a file.
RapportCopie CopieCarnolets(const std::filesystem::path& source, const std::filesystem::path& cible);
// The lines naming the files not copied (empty when all were).
std::string MessageEchecsCopie(const RapportCopie& r);

// "Config.qjx" of the journals folder: the folder last chosen for backup or restore. Empty when
// there is none (no file, a blank line).
std::string LitDernierRepertoire(const std::filesystem::path& dossier);
std::optional<std::string> EcritDernierRepertoire(const std::filesystem::path& dossier, std::string_view repertoire);

// Why the folder typed or chosen in the folder window cannot be used; nothing when it can.
std::optional<std::string> RefusRepertoire(std::string_view saisie);

}  // namespace qjk
