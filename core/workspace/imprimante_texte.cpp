// The recording printer and the shared text rules of printing.
#include "core/workspace/imprimante_texte.h"

#include <algorithm>

#include "core/workspace/encodage.h"

namespace qjk {

std::vector<std::string> PageImprimee::textes() const {
  std::vector<std::string> t;
  t.reserve(lignes.size());
  for (const LigneImprimee& l : lignes) t.push_back(l.texte);
  return t;
}

// The form feed also separates the last page of one document from the first page of the next.
std::string ImprimanteTexte::TextePages() const {
  std::string t;
  bool premiere = true;
  for (const DocumentImprime& d : documents_)
    for (const PageImprimee& p : d.pages) {
      if (!premiere) t += '\f';
      premiere = false;
      for (const LigneImprimee& l : p.lignes) t += l.texte + '\n';
    }
  return t;
}

void ImprimanteTexte::Police(std::string_view nom, double taille) {
  police_ = nom;
  taille_ = taille;
}

// A document starts with the first output; its first page takes the orientation set at that
// moment.
void ImprimanteTexte::Commence() {
  if (enCours_) return;
  enCours_ = true;
  erreur_.clear();
  courant_ = {};
  courant_.pages.push_back({orientation_, {}});
}

void ImprimanteTexte::TermineLigne() {
  // The line keeps the font in effect when it ends, not when its text was written.
  courant_.pages.back().lignes.push_back({std::move(ligne_), police_, taille_, gras_});
  ligne_.clear();
  colonne_ = 0;
}

void ImprimanteTexte::Colonne(int n) {
  if (!refus_.empty()) return;
  Commence();
  // Columns run from 1 on paper and from 0 in colonne_; from column 12, Colonne(5) ends the line
  // and starts the next with 4 spaces.
  const int cible = std::clamp(n, 1, ColonneMax) - 1;
  if (colonne_ > cible) TermineLigne();
  ligne_.append(static_cast<std::size_t>(cible - colonne_), ' ');
  colonne_ = cible;
}

void ImprimanteTexte::Texte(std::string_view t) {
  if (!refus_.empty()) return;
  Commence();
  const std::string s = TexteAImprimer(t, colonne_);
  // Counted in characters, not bytes, so UTF-8 accents take one column.
  colonne_ += static_cast<int>(NombreCaracteres(s));
  ligne_ += s;
}

void ImprimanteTexte::FinLigne() {
  if (!refus_.empty()) return;
  Commence();
  TermineLigne();
}

void ImprimanteTexte::NouvellePage() {
  if (!refus_.empty()) return;
  Commence();
  // A pending line with nothing written on it is not added before the new page.
  if (colonne_ > 0) TermineLigne();
  courant_.pages.push_back({orientation_, {}});
}

bool ImprimanteTexte::FinDocument() {
  if (!refus_.empty()) {
    erreur_ = refus_;
    return false;
  }
  // Without any output there is no document to record, and the call still succeeds.
  if (!enCours_) return true;  // nothing was printed: no job
  if (colonne_ > 0) TermineLigne();
  documents_.push_back(std::move(courant_));
  courant_ = {};
  enCours_ = false;
  return true;
}

std::string TexteAImprimer(std::string_view t, int colonne) {
  std::string s;
  s.reserve(t.size());
  for (std::size_t i = 0; i < t.size();) {
    const char32_t c = LitCaractereUtf8(t, i);
    if (c == U'\t') {
      // From column 5 a tab adds 3 spaces, from column 8 it adds 8.
      const int espaces = 8 - colonne % 8;
      s.append(static_cast<std::size_t>(espaces), ' ');
      colonne += espaces;
      continue;
    }
    // C1 control characters (0x80 to 0x9F) become spaces as well.
    AjouteUtf8(s, c < 0x20 || (c >= 0x7F && c < 0xA0) ? U' ' : c);
    ++colonne;
  }
  return s;
}

void ImprimeTexte(Imprimante& p, std::string_view texte) {
  while (!texte.empty()) {
    const std::size_t fin = texte.find('\n');
    std::string_view ligne = texte.substr(0, fin);
    if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
    p.Texte(ligne);
    p.FinLigne();
    // Text ending in a line break prints no extra empty line: "a\n" prints one line, "a\n\nb"
    // prints three.
    if (fin == std::string_view::npos) break;
    texte.remove_prefix(fin + 1);
  }
}

}  // namespace qjk
