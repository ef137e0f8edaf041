// Grid printing layouts.
#include "core/ledger/impression_grille.h"

#include <algorithm>
#include <vector>

#include "core/workspace/encodage.h"

namespace qjk {
namespace {

constexpr int LargeurColonne = 14;
constexpr int ColonneTitre = 20;

std::string_view SansEspaces(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

// Columns are narrowed or widened from what their heading says they hold.
int Correction(std::string_view entete, MiseEnPageGrille m) {
  const bool pages = m == MiseEnPageGrille::Pages;
  const std::string_view t = SansEspaces(entete);
  if (t.find("Libellé") != std::string_view::npos) return pages ? 17 : 27;
  if (t.find("No Chèque") != std::string_view::npos) return 7;
  if (t == "J") return -9;
  if (pages && t == "R") return -9;
  if (t == "Coché") return -5;
  if (t == "Justif") return pages ? -7 : -5;
  if (pages && t.empty()) return 7;
  return 0;
}

// The first n characters of t.
std::string_view Debut(std::string_view t, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t k = 0; k < n && i < t.size(); ++k) LitCaractereUtf8(t, i);
  return t.substr(0, i);
}

// A text as long as its column or longer loses its last characters, so that it and its bar fit.
std::string_view Coupe(std::string_view t, int largeur) {
  if (static_cast<int>(NombreCaracteres(t)) < largeur) return t;
  return Debut(t, static_cast<std::size_t>(std::max(largeur - 2, 0)));
}

// A tick shown as a picture prints as the black-and-white grid shows it.
std::string_view TexteCellule(const Cellule& x) {
  return x.image == ImageCoche::Cochee ? std::string_view("X") : std::string_view(x.texte);
}

class Impression {
 public:
  Impression(Imprimante& p, const ContenuGrille& g, MiseEnPageGrille m) : p_(p), g_(g), m_(m) {}

  // Rows the grid really holds.
  int Rangees() const {
    return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(g_.rangees, 0)),
                                                  g_.cellules.size() / ContenuGrille::Colonnes));
  }

  // Starts of columns premiere..premiere+n-1, then the start after them.
  void Positions(int premiere, int n, int debut) {
    positions_.assign(1, debut);
    for (int k = 0; k < n; ++k)
      positions_.push_back(positions_.back() + LargeurColonne + Correction(g_.at(1, premiere + k).texte, m_));
    premiere_ = premiere;
  }

  void Titre(const std::string& t) {
    p_.Colonne(ColonneTitre);
    p_.Texte(t);
    p_.FinLigne();
  }

  void Regle() {
    p_.Texte(std::string(static_cast<std::size_t>(std::max(positions_.back() + 12, 0)), '-'));
    p_.FinLigne();
  }

  // Row r of the page's columns. Body cells lose a trailing carriage return, and an empty one
  // prints a space in the paged layout.
  void Rangee(int r) {
    const bool corps = r >= ContenuGrille::RangeesEnTete && m_ == MiseEnPageGrille::Pages;
    for (std::size_t k = 0; k + 1 < positions_.size(); ++k) {
      std::string_view t = SansEspaces(TexteCellule(g_.at(r, premiere_ + static_cast<int>(k))));
      if (corps) {
        if (!t.empty() && t.back() == '\r') t = SansEspaces(t.substr(0, t.size() - 1));
      }
      t = Coupe(t, positions_[k + 1] - positions_[k]);
      p_.Colonne(positions_[k]);
      p_.Texte(corps && t.empty() ? std::string_view(" ") : t);
      p_.Texte("|");
    }
    p_.FinLigne();
  }

  // The rule, the headings, the rule, then rows 2 to derniere as far as the grid goes.
  void Tableau(int derniere) {
    Regle();
    Rangee(1);
    Regle();
    derniere = std::min(derniere, Rangees() - 1);
    for (int r = ContenuGrille::RangeesEnTete; r <= derniere; ++r) Rangee(r);
  }

 private:
  Imprimante& p_;
  const ContenuGrille& g_;
  MiseEnPageGrille m_;
  std::vector<int> positions_;
  int premiere_ = 0;
};

}  // namespace

std::string ImprimeGrille(Imprimante& p, const ContenuGrille& g, std::string_view legende, std::string_view mois,
                          const ReglagesImpressionGrille& r) {
  constexpr int Colonnes = ContenuGrille::Colonnes;
  if (r.miseEnPage == MiseEnPageGrille::Pages && r.colonnesParPage < 1) return std::string(MessageColonnesGrille);
  p.Orientation(OrientationPage::Paysage);
  p.Police("Courier New", 8.16);
  p.Gras(true);
  Impression imp(p, g, r.miseEnPage);
  if (imp.Rangees() < ContenuGrille::RangeesEnTete) return TermineDocument(p);

  if (r.miseEnPage == MiseEnPageGrille::HuitColonnes) {
    imp.Titre("QJK=");
    imp.Positions(0, 8, 1);
    imp.Tableau(25);
  } else {
    const int parPage = std::min(r.colonnesParPage, Colonnes);
    std::string titre = "QJK=" + std::string(legende);
    titre += mois == "Totaux" ? std::string(" Totaux ") : "  mois de " + std::string(mois);
    for (int c = 0; c < Colonnes; c += parPage) {
      if (SansEspaces(g.at(1, c).texte).empty()) break;
      if (c > 0) p.NouvellePage();
      imp.Titre(titre);
      // The last page stops at the grid's last column. The first page starts at column 1, the
      // others at 0, which prints at column 1 but leaves the first column one character short.
      imp.Positions(c, std::min(parPage, Colonnes - c), c == 0 ? 1 : 0);
      imp.Tableau(static_cast<int>(std::min<long long>(static_cast<long long>(r.lignesParPage) + 2, imp.Rangees())));
    }
  }
  return TermineDocument(p);
}

}  // namespace qjk
