// Reading and safely writing journal files (POSIX calls for the flush to disk).
#include "core/workspace/fichiers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace qjk {
namespace fs = std::filesystem;
namespace {

// Only A to Z are folded; other bytes, accented ones included, must match exactly.
std::string MinusculesAscii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

std::string RaisonFrancaise(int err) {
  switch (err) {
    case ENOSPC: return "disque plein";
    case EDQUOT: return "quota disque dépassé";
    case EACCES:
    case EPERM: return "accès refusé";
    case EROFS: return "support en lecture seule";
    case EFBIG: return "fichier trop grand";
    case ENOENT: return "dossier introuvable";
    case ENOTDIR: return "chemin invalide";
    case ENAMETOOLONG: return "nom trop long";
    case EIO: return "erreur d'entrée-sortie";
    // An error number without a French wording is shown by its value.
    default: return "erreur système " + std::to_string(err);
  }
}

namespace {

std::string Message(const fs::path& chemin, int err) {
  return "Impossible d'écrire le fichier " + chemin.string() + " (" + RaisonFrancaise(err) + ").";
}

bool EcritTout(int fd, std::string_view octets) {
  while (!octets.empty()) {
    // write may take only part of the bytes, so the loop moves on by n; an interrupted call is
    // retried, and any other failure leaves errno for the caller.
    ssize_t n = ::write(fd, octets.data(), octets.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    octets.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void SynchroniseDossier(const fs::path& dossier) {
  // The flush of the folder is what makes the final rename durable; failures here are ignored.
  int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

EtatLecture LitFichier(const fs::path& chemin, std::string& octets, std::size_t max) {
  octets.clear();
  std::error_code ec;
  // A path that exists but is not a regular file, such as a folder, is an error, not an absence.
  if (!fs::is_regular_file(chemin, ec)) return fs::exists(chemin, ec) ? EtatLecture::Erreur : EtatLecture::Absent;
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return EtatLecture::Erreur;
  char tampon[65536];
  while (f) {
    f.read(tampon, sizeof tampon);
    std::size_t n = static_cast<std::size_t>(f.gcount());
    // Only the bytes up to the cap are kept: with max 100, 80 read and a chunk of 64, 20 more are
    // appended; a file of exactly max bytes still counts as read.
    if (octets.size() + n > max) {
      octets.append(tampon, max - octets.size());
      return EtatLecture::TropGrand;
    }
    octets.append(tampon, n);
  }
  // The read loop always ends on the end-of-file flags, so only bad() means a read failure.
  return f.bad() ? EtatLecture::Erreur : EtatLecture::Lu;
}

fs::path CheminFichierJournal(const fs::path& base, std::string_view extension) {
  fs::path exact = base;
  exact += std::string(extension);
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;
  const std::string voulu = MinusculesAscii(exact.filename().string());
  fs::path dossier = base.parent_path().empty() ? fs::path(".") : base.parent_path();
  for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
    if (MinusculesAscii(it->path().filename().string()) == voulu && it->is_regular_file(ec)) {
      // Only the extension may differ in case: journal names are matched exactly.
      const std::string nom = it->path().filename().string();
      const std::string attendu = exact.filename().string();
      // The name is matched without case, then its stem must match exactly: for base "Compta" and
      // ".qjt", "Compta.QJT" is found but "compta.qjt" is not.
      if (nom.substr(0, nom.size() - extension.size()) == attendu.substr(0, attendu.size() - extension.size()))
        return it->path();
    }
  }
  // A folder that cannot be listed ends the search and leaves the exact name.
  return exact;
}

bool FichierJournalExiste(const fs::path& base, std::string_view extension) {
  std::error_code ec;
  return fs::exists(CheminFichierJournal(base, extension), ec);
}

std::optional<std::string> EcritFichierJournal(const fs::path& base, std::string_view extension,
                                               std::string_view extensionSauvegarde, std::string_view octets) {
  fs::path cible = base;
  cible += std::string(extension);
  fs::path dossier = base.parent_path().empty() ? fs::path(".") : base.parent_path();
  // The temporary file lives in the target's folder so the final rename stays within one
  // filesystem; mkstemp replaces the XXXXXX.
  std::string modele = (dossier / ("." + cible.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(modele.data());
  if (fd < 0) return Message(cible, errno);
  const fs::path temporaire = modele;
  bool ok = EcritTout(fd, octets) && ::fsync(fd) == 0;
  // errno is saved before close can change it.
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  std::error_code ec;
  if (!ok) {
    fs::remove(temporaire, ec);
    return Message(cible, err);
  }
  {  // mkstemp makes the file private; a journal file gets the usual permissions
    // The umask can only be read by setting it, so it is set to 0 and put straight back.
    mode_t masque = ::umask(0);
    ::umask(masque);
    ::chmod(temporaire.c_str(), 0666 & ~masque);
  }
  // The new content is safe on disk: now rotate. Failures of the backup steps are ignored.
  const fs::path actuel = CheminFichierJournal(base, extension);
  // Any old backup is deleted whatever the case of its extension, then recreated under the exact
  // name, so only one copy of each remains.
  fs::path sauvegarde = CheminFichierJournal(base, extensionSauvegarde);
  fs::remove(sauvegarde, ec);
  sauvegarde = base;
  sauvegarde += std::string(extensionSauvegarde);
  bool sauve = fs::exists(actuel, ec) && (fs::rename(actuel, sauvegarde, ec), !ec);
  fs::rename(temporaire, cible, ec);
  if (ec) {
    int e = ec.value();
    // On failure the previous file returns from the backup, and the previous backup stays deleted.
    if (sauve) fs::rename(sauvegarde, actuel, ec);
    fs::remove(temporaire, ec);
    return Message(cible, e);
  }
  SynchroniseDossier(dossier);
  return std::nullopt;
}

std::string_view LecteurLignes::suivante() {
  // Lines are a few bytes long: a plain loop beats a library search here.
  std::size_t fin = 0;
  while (fin < reste_.size() && reste_[fin] != '\n') ++fin;
  std::string_view ligne = reste_.substr(0, fin);
  // The line is returned without its LF; a last line with no LF is returned whole, leaving
  // nothing, and at the end an empty line is returned.
  reste_ = fin == reste_.size() ? std::string_view{} : reste_.substr(fin + 1);
  if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
  return ligne;
}

}  // namespace qjk
