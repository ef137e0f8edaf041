// The recording printer: columns, tab stops, lines and pages as a printer places them, and a
// printer that cannot start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/workspace/imprimante_texte.h"

namespace qjk {
namespace {

using Lignes = std::vector<std::string>;

TEST(ImprimanteTexte, ColonnesEtSuiteDeLigne) {
  ImprimanteTexte p;
  p.Colonne(5);
  p.Texte("ab");
  p.Texte("c|");
  p.Colonne(8);  // already at column 9: the text goes to column 8 of the next line
  p.Texte("x");
  p.FinLigne();
  p.Colonne(0);  // the margin
  p.Texte("é\tà");  // a tab reaches the next multiple of 8, characters counted, not bytes
  p.FinLigne();
  p.Texte("a\x01\x7f");
  p.Texte("\tb");
  p.FinLigne();
  p.FinLigne();
  ASSERT_TRUE(p.FinDocument());
  ASSERT_EQ(p.documents().size(), 1u);
  EXPECT_EQ(p.documents()[0].pages.at(0).textes(),
            (Lignes{"    abc|", "       x", "é       à", "a       b", ""}));
}

TEST(ImprimanteTexte, TexteSurPlusieursLignes) {
  ImprimanteTexte p;
  ImprimeTexte(p, "a\r\n\r\nb\nc");
  ImprimeTexte(p, "d\r\n");
  ImprimeTexte(p, "");
  p.FinDocument();
  EXPECT_EQ(p.documents().at(0).pages.at(0).textes(), (Lignes{"a", "", "b", "c", "d"}));
}

TEST(ImprimanteTexte, PagesEtDocuments) {
  ImprimanteTexte p;
  EXPECT_TRUE(p.FinDocument());  // nothing printed: no document
  EXPECT_TRUE(p.documents().empty());

  p.Orientation(OrientationPage::Paysage);
  p.Police("Courier New", 8.16);
  p.Gras(true);
  p.Texte("un");
  p.FinLigne();
  p.Texte("deux");  // a line left open ends with its page
  p.NouvellePage();
  p.Texte("trois");
  EXPECT_TRUE(p.FinDocument());
  p.Orientation(OrientationPage::Portrait);
  p.Texte("quatre");
  p.FinDocument();

  ASSERT_EQ(p.documents().size(), 2u);
  const DocumentImprime& d = p.documents()[0];
  ASSERT_EQ(d.pages.size(), 2u);
  EXPECT_EQ(d.pages[0].textes(), (Lignes{"un", "deux"}));
  EXPECT_EQ(d.pages[1].textes(), (Lignes{"trois"}));
  EXPECT_EQ(d.pages[1].orientation, OrientationPage::Paysage);
  EXPECT_EQ(d.pages[0].lignes[0].police, "Courier New");
  EXPECT_DOUBLE_EQ(d.pages[0].lignes[0].taille, 8.16);
  EXPECT_TRUE(d.pages[0].lignes[0].gras);
  EXPECT_EQ(p.documents()[1].pages.at(0).orientation, OrientationPage::Portrait);
  EXPECT_EQ(p.TextePages(), "un\ndeux\n\ftrois\n\fquatre\n");
}

TEST(ImprimanteTexte, UneImprimanteQuiNeDemarrePasLeDit) {
  ImprimanteTexte p;
  p.Refuse("Aucune imprimante n'est disponible.");
  p.Texte("perdu");
  p.FinLigne();
  p.NouvellePage();
  EXPECT_FALSE(p.FinDocument());
  EXPECT_EQ(p.Erreur(), "Aucune imprimante n'est disponible.");
  EXPECT_EQ(TermineDocument(p), "Aucune imprimante n'est disponible.");
  EXPECT_TRUE(p.documents().empty());
}

}  // namespace
}  // namespace qjk
