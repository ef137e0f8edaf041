// Printed lines of the 2035 annex, columns counted in characters.
#include "core/declaration/annexe2035.h"

#include "core/workspace/encodage.h"
#include "core/workspace/texte_fixe.h"

namespace qjk {
namespace {

// Strips only the space character, not tabs, from both ends; an empty or all-blank text gives an
// empty view, and "  ab " gives "ab".
std::string_view SansEspaces(std::string_view t) {
  const auto debut = t.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  return t.substr(debut, t.find_last_not_of(' ') - debut + 1);
}

// t cut or padded with blanks to n characters.
std::string Ajuste(std::string_view t, std::size_t n) {
  std::string r;
  std::size_t caracteres = 0;
  // Counts characters rather than bytes: LitCaractereUtf8 moves i past one whole UTF-8 character,
  // so "é" counts as one and is never split when the text is cut at n.
  for (std::size_t i = 0; i < t.size() && caracteres < n; ++caracteres) {
    const std::size_t debut = i;
    LitCaractereUtf8(t, i);
    r.append(t.substr(debut, i - debut));
  }
  // Pads the rest with blanks: "abc" with n = 5 gives "abc  ".
  r.append(n - caracteres, ' ');
  return r;
}

// Text at print position p: after p characters. A line already past p gets one blank, so that
// two cells never run together.
void Place(std::string& ligne, std::size_t p, std::string_view texte) {
  const std::size_t n = NombreCaracteres(ligne);
  // A line of 4 characters with p = 6 gets 2 blanks; a line of exactly 6 gets none; a line of 10
  // gets one, so the text lands later than p.
  ligne.append(n < p ? p - n : (n > p ? 1 : 0), ' ');
  ligne.append(texte);
}

std::string LigneAnnexe(const std::array<Case2035, Grille2035::Colonnes>& r) {
  // Cell 0 and two blanks come first, so a two-character number reaches position 6 without any
  // further blank.
  std::string l(SansEspaces(r[0].texte));
  l += "  ";
  Place(l, 6, Ajuste(SansEspaces(r[1].texte), 35));
  Place(l, 48, SansEspaces(r[2].texte));
  Place(l, 58, Ajuste(SansEspaces(r[3].texte), 35));
  Place(l, 100, SansEspaces(r[4].texte));
  Place(l, 105, SansEspaces(r[5].texte));
  // Drops the blanks that the padded columns 1 and 3 leave at the end when the later cells are
  // empty.
  return std::string(SansEspacesFin(l));
}

}  // namespace

std::vector<std::string> Annexe2035(const Grille2035& g) {
  std::vector<std::string> lignes = {"", "                        ANNEXE A LA 2035", ""};
  for (int r = 0; r <= DerniereRangeeAnnexe2035; ++r) lignes.push_back(LigneAnnexe(g.cases[r]));
  return lignes;
}

std::string ImprimeAnnexe2035(Imprimante& p, const Grille2035& g) {
  const std::vector<std::string> lignes = Annexe2035(g);
  p.Police("System", 10);
  p.Gras(true);
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    if (i == LignesEnGrasAnnexe2035) p.Gras(false);
    p.Texte(lignes[i]);
    p.FinLigne();
  }
  return TermineDocument(p);
}

std::string TexteAnnexe2035(const Table2035& t, std::int16_t version) {
  const TableCorrespondance2035 sansCorrespondance{};
  std::string texte;
  for (const std::string& l : Annexe2035(ConstruitGrille2035(t, version, Mode2035::Annexe, sansCorrespondance))) {
    texte += l;
    texte += '\n';
  }
  return texte;
}

}  // namespace qjk
