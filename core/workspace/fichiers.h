// File access for journal files: reading a whole file with a size cap, splitting it into
// lines, finding a journal file whatever the case of its extension, and the safe writer that
// never leaves a half-written journal file (temporary file, flushed, then backup rotation).
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qjk {

// Journal files are small (a full lines file is a few megabytes); larger content is not read.
inline constexpr std::size_t TailleMaxFichierJournal = 64u << 20;

enum class EtatLecture { Lu, Absent, TropGrand, Erreur };
// Reads the file into octets (at most max bytes; TropGrand keeps the first max bytes).
EtatLecture LitFichier(const std::filesystem::path& chemin, std::string& octets,
                       std::size_t max = TailleMaxFichierJournal);

// Reads base + extension and hands its bytes to lit, the content reader, whose report has the
// flags absent, illisible and tronque. A file too large is read up to the cap; it counts as cut
// short unless coupeSeulementSiLu, where only the reader decides (it may not need the end).
template <class Rapport, class Lecture>
Rapport ChargeFichierJournal(const std::filesystem::path& base, std::string_view extension, Lecture lit,
                             bool coupeSeulementSiLu = false);

// base + extension when it exists, else the existing file whose name differs only by the case
// of its extension, else base + extension (the name a writer uses).
std::filesystem::path CheminFichierJournal(const std::filesystem::path& base, std::string_view extension);
bool FichierJournalExiste(const std::filesystem::path& base, std::string_view extension);

// Writes octets as base + extension: the content goes to a temporary file of the same folder,
// flushed to disk; only then is the previous file moved to base + extensionSauvegarde (the
// older backup deleted) and the new one renamed into place. Returns a French error message on
// failure, in which case the previous file and its backup are as they were.
std::optional<std::string> EcritFichierJournal(const std::filesystem::path& base, std::string_view extension,
                                               std::string_view extensionSauvegarde, std::string_view octets);

template <class Rapport, class Lecture>
Rapport ChargeFichierJournal(const std::filesystem::path& base, std::string_view extension, Lecture lit,
                             bool coupeSeulementSiLu) {
  std::string octets;
  switch (LitFichier(CheminFichierJournal(base, extension), octets)) {
    case EtatLecture::Absent: {
      Rapport r;
      r.absent = true;
      return r;
    }
    case EtatLecture::Erreur: {
      Rapport r;
      r.illisible = true;
      return r;
    }
    case EtatLecture::TropGrand: {
      Rapport r = lit(std::string_view(octets));
      r.tronque = r.tronque || !coupeSeulementSiLu;
      return r;
    }
    case EtatLecture::Lu: break;
  }
  return lit(std::string_view(octets));
}

// The lines of a file: split at LF, a CR before it dropped.
class LecteurLignes {
 public:
  explicit LecteurLignes(std::string_view octets) : reste_(octets) {}
  bool fin() const { return reste_.empty(); }
  // The next line (empty at the end).
  std::string_view suivante();
  // The next line into ligne; false at the end, which marks the file as cut short.
  bool suivante(std::string_view& ligne) {
    if (fin()) {
      coupe_ = true;
      return false;
    }
    ligne = suivante();
    return true;
  }
  bool coupe() const { return coupe_; }

 private:
  std::string_view reste_;
  bool coupe_ = false;
};

// The reason of a system error number, in French ("accès refusé", "disque plein"...).
std::string RaisonFrancaise(int err);

// Appends a line and its CR LF.
inline void AjouteLigne(std::string& sortie, std::string_view ligne) {
  sortie.append(ligne);
  sortie.append("\r\n");
}

}  // namespace qjk
