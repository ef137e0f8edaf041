// ImprimanteTexte: a printer that records what it is given, page by page, as lines of text
// (tests check printed documents with it; qjk-cli prints the page texts). Also the text rules
// every printer shares: tab stops and control characters, and printing a multi-line statement.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/workspace/imprimante.h"

namespace qjk {

struct LigneImprimee {
  std::string texte;
  // Font when the line ended.
  std::string police;
  double taille = 0;
  bool gras = false;
};

struct PageImprimee {
  OrientationPage orientation = OrientationPage::Portrait;
  std::vector<LigneImprimee> lignes;
  std::vector<std::string> textes() const;
};

struct DocumentImprime {
  std::vector<PageImprimee> pages;
};

class ImprimanteTexte : public Imprimante {
 public:
  // From now on every document fails with this message, as a printer that cannot start.
  void Refuse(std::string erreur) { refus_ = std::move(erreur); }

  // Documents ended by FinDocument, in order.
  const std::vector<DocumentImprime>& documents() const { return documents_; }
  // Every page of every document: lines ended by "\n", a form feed before each page but the
  // first.
  std::string TextePages() const;

  void Police(std::string_view nom, double taille) override;
  void Gras(bool gras) override { gras_ = gras; }
  void Orientation(OrientationPage o) override { orientation_ = o; }
  void Colonne(int n) override;
  void Texte(std::string_view t) override;
  void FinLigne() override;
  void NouvellePage() override;
  bool FinDocument() override;
  std::string Erreur() const override { return erreur_; }

 private:
  void Commence();
  void TermineLigne();

  std::vector<DocumentImprime> documents_;
  DocumentImprime courant_;
  bool enCours_ = false;
  std::string ligne_;
  int colonne_ = 0;  // characters on the line so far
  std::string police_;
  double taille_ = 0;
  bool gras_ = false;
  OrientationPage orientation_ = OrientationPage::Portrait;
  std::string refus_;
  std::string erreur_;
};

// t as printed from character column `colonne` (0 = the margin): a tab fills with spaces up to
// the next multiple of 8, other control characters become spaces.
std::string TexteAImprimer(std::string_view t, int colonne);
// Prints a statement as it stands: each line (ended by CR LF or LF) followed by FinLigne; a
// last line without a line break is printed too.
void ImprimeTexte(Imprimante& p, std::string_view texte);

}  // namespace qjk
