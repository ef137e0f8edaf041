// Rename, delete, copy of journal files and "Config.qjx".
#include "core/files/fichiers_carnolets.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "core/workspace/fichiers.h"

namespace qjk {

namespace fs = std::filesystem;

namespace {

// Lowers ASCII A-Z only; every other byte, accented letters included, is kept.
std::string Minuscules(std::string_view t) {
  std::string s(t);
  std::transform(s.begin(), s.end(), s.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return s;
}

// A trailing '\r' is also dropped, so a line whose CR LF ending was only partly removed comes back
// bare.
std::string_view Trim(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r')) t.remove_suffix(1);
  return t;
}

// The "name (reason)" form that every failure report line uses.
std::string Echec(const fs::path& fichier, const std::error_code& ec) {
  return fichier.filename().string() + " (" + RaisonFrancaise(ec.value()) + ")";
}

// symlink_status makes a dangling link count as present; a status that cannot be read counts as
// absent.
bool Existe(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

}  // namespace

// The name needs more than four characters: "A.QJK" is accepted, ".qjk" alone is not.
bool EstFichierCarnolet(std::string_view nomFichier) {
  if (nomFichier.size() <= 4) return false;
  const std::string fin = Minuscules(nomFichier.substr(nomFichier.size() - 4));
  return std::find(ExtensionsCarnolet.begin(), ExtensionsCarnolet.end(), fin) != ExtensionsCarnolet.end();
}

// The resolved file's parent is compared with dossier; any error, such as dossier not existing,
// gives false.
bool EstDansDossier(const fs::path& chemin, const fs::path& dossier) {
  std::error_code ec;
  const fs::path parent = fs::weakly_canonical(fs::absolute(chemin, ec), ec).parent_path();
  if (ec) return false;
  const bool meme = fs::equivalent(parent, dossier, ec);
  return !ec && meme;
}

// The ".qjk" file decides: when it is missing, its new name is taken, or its rename fails, nothing
// is renamed and the result is refused.
RapportFichiers RenommeCarnolet(const fs::path& ancien, const fs::path& nouveau) {
  RapportFichiers r;
  std::error_code ec;
  const fs::path premier = CheminFichierJournal(ancien, ".qjk");
  fs::path cible = nouveau;
  cible += ".qjk";
  if (!Existe(premier) || FichierJournalExiste(nouveau, ".qjk")) {
    r.refuse = true;
    return r;
  }
  fs::rename(premier, cible, ec);
  if (ec) {
    r.refuse = true;
    return r;
  }
  // Once ".qjk" has moved, a failure on a later file is not undone; it is recorded and the other
  // files are still tried.
  for (std::size_t i = 1; i < ExtensionsCarnolet.size(); ++i) {
    const fs::path source = CheminFichierJournal(ancien, ExtensionsCarnolet[i]);
    if (!Existe(source)) continue;
    cible = nouveau;
    cible += std::string(ExtensionsCarnolet[i]);
    // Another journal's file left under the new name stays: it is not ours to replace.
    if (FichierJournalExiste(nouveau, ExtensionsCarnolet[i])) {
      r.echecs.push_back(source.filename().string() + " (" + cible.filename().string() + " existe déjà)");
      continue;
    }
    fs::rename(source, cible, ec);
    if (ec) r.echecs.push_back(Echec(source, ec));
  }
  return r;
}

// A remove that reports nothing deleted counts as a refusal too, and then no other file is
// touched.
RapportFichiers SupprimeCarnolet(const fs::path& base) {
  RapportFichiers r;
  std::error_code ec;
  const fs::path premier = CheminFichierJournal(base, ".qjk");
  if (!Existe(premier) || !fs::remove(premier, ec) || ec) {
    r.refuse = true;
    return r;
  }
  for (std::size_t i = 1; i < ExtensionsCarnolet.size(); ++i) {
    const fs::path f = CheminFichierJournal(base, ExtensionsCarnolet[i]);
    if (!Existe(f)) continue;
    fs::remove(f, ec);
    if (ec) r.echecs.push_back(Echec(f, ec));
  }
  return r;
}

// When something failed, the caller's termine is not shown; only the header and one line per
// failure are.
std::string MessageFinFichiers(const RapportFichiers& r, std::string_view termine) {
  if (r.echecs.empty()) return std::string(termine);
  std::string s = "Ces fichiers n'ont pas pu être traités :";
  for (const std::string& e : r.echecs) s += "\n- " + e;
  return s;
}

// A folder whose status cannot be read counts as missing; an error from equivalent gives false, so
// that case is not refused.
std::optional<std::string> RefusCopie(const fs::path& source, const fs::path& cible) {
  std::error_code ec;
  for (const fs::path& d : {source, cible})
    if (!fs::is_directory(d, ec)) return "Le répertoire " + d.string() + " n'existe pas.";
  if (fs::equivalent(source, cible, ec))
    return "Le répertoire choisi est celui des comptabilités : choisir un autre répertoire.";
  return std::nullopt;
}

RapportCopie CopieCarnolets(const fs::path& source, const fs::path& cible) {
  RapportCopie r;
  std::error_code ec;
  std::vector<fs::path> fichiers;
  // A listing error stops the listing, but the files found before it are still copied and the
  // error is reported. Sorting gives a fixed copy order.
  for (fs::directory_iterator it(source, ec), fin; !ec && it != fin; it.increment(ec)) {
    std::error_code e2;
    if (it->is_regular_file(e2) && EstFichierCarnolet(it->path().filename().string())) fichiers.push_back(it->path());
  }
  if (ec) r.echecs.push_back(source.string() + " (" + RaisonFrancaise(ec.value()) + ")");
  std::sort(fichiers.begin(), fichiers.end());
  for (const fs::path& f : fichiers) {
    const fs::path final = cible / f.filename();
    // The temporary name starts with a dot; overwrite_existing replaces a temporary left by an
    // earlier failed copy, and only the rename replaces the final file.
    const fs::path temporaire = cible / ("." + f.filename().string() + ".copie");
    std::error_code e;
    fs::copy_file(f, temporaire, fs::copy_options::overwrite_existing, e);
    if (!e) fs::rename(temporaire, final, e);
    if (e) {
      // A failure to remove the temporary is not reported; only the copy's own error is.
      std::error_code ignore;
      fs::remove(temporaire, ignore);
      r.echecs.push_back(Echec(f, e));
      continue;
    }
    ++r.copies;
  }
  return r;
}

std::string MessageEchecsCopie(const RapportCopie& r) {
  if (r.echecs.empty()) return {};
  std::string s = "Ces fichiers n'ont pas pu être copiés :";
  for (const std::string& e : r.echecs) s += "\n- " + e;
  return s;
}

// Only the first line is used, trimmed; any read failure gives an empty string.
std::string LitDernierRepertoire(const fs::path& dossier) {
  std::string octets;
  if (LitFichier(CheminFichierJournal(dossier / "Config", ".qjx"), octets, 1u << 16) != EtatLecture::Lu) return {};
  LecteurLignes l(octets);
  return std::string(Trim(l.suivante()));
}

std::optional<std::string> EcritDernierRepertoire(const fs::path& dossier, std::string_view repertoire) {
  std::string s;
  // A folder's name is kept as the system spells it, so that it comes back as it was.
  AjouteLigne(s, Trim(repertoire));
  return EcritFichierJournal(dossier / "Config", ".qjx", ".qjx", s);
}

// A blank entry is refused before the folder is checked; a status that cannot be read is refused
// like a missing folder, naming the trimmed text.
std::optional<std::string> RefusRepertoire(std::string_view saisie) {
  const std::string_view r = Trim(saisie);
  if (r.empty()) return "Choisir un disque ou un répertoire.";
  std::error_code ec;
  if (!fs::is_directory(fs::path(std::string(r)), ec)) return "Le répertoire " + std::string(r) + " n'existe pas.";
  return std::nullopt;
}

}  // namespace qjk
