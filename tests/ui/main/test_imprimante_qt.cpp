// The Qt printer writing real PDF files (offscreen): one file per document with every page in
// it, pages in the orientation asked, lines that overflow a page going to the next, and a
// printer that cannot start reported.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTimer>
#include <optional>

#include "core/ledger/impression_grille.h"
#include "tests/support/fixtures.h"
#include "ui/main/imprimante_qt.h"

namespace qjk::ui {
namespace {

struct Pdf {
  int pages = 0;
  std::optional<bool> paysage;  // the first page wider than high
};

Pdf LitPdf(const std::filesystem::path& chemin) {
  const QByteArray octets = QByteArray::fromStdString(test::LitTout(chemin));
  Pdf p;
  // Page objects, not the page tree ("/Type /Pages").
  QRegularExpressionMatchIterator i = QRegularExpression(R"(/Type\s*/Page\b(?!s))").globalMatch(QString::fromLatin1(octets));
  while (i.hasNext()) {
    i.next();
    ++p.pages;
  }
  const QRegularExpressionMatch m =
      QRegularExpression(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])").match(QString::fromLatin1(octets));
  if (m.hasMatch()) p.paysage = m.captured(1).toDouble() > m.captured(2).toDouble();
  return p;
}

class ImprimanteQtTest : public ::testing::Test {
 protected:
  test::DossierTemporaire dossier;
  QPrinter pdf{QPrinter::HighResolution};

  void Vers(const std::filesystem::path& fichier) {
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(QString::fromStdString(fichier.string()));
  }
};

TEST_F(ImprimanteQtTest, DeuxPagesDansUnSeulFichier) {
  Vers(dossier / "deux.pdf");
  ImprimanteQt p(pdf);
  p.Police("System", 10);
  p.Gras(true);
  p.Texte("Première page");
  p.FinLigne();
  p.NouvellePage();
  p.Gras(false);
  p.Colonne(20);
  p.Texte("Seconde page\tavec une tabulation");
  ASSERT_TRUE(p.FinDocument()) << p.Erreur();
  const Pdf lu = LitPdf(dossier / "deux.pdf");
  EXPECT_EQ(lu.pages, 2);
  EXPECT_EQ(lu.paysage, false);
}

TEST_F(ImprimanteQtTest, UneGrilleEnPaysage) {
  ContenuGrille g;
  g.cellules.assign(static_cast<std::size_t>(g.rangees) * ContenuGrille::Colonnes, Cellule{});
  for (int c = 0; c <= 20; ++c) g.at(1, c).texte = c == 1 ? "Libellé" : "Frais";
  g.at(2, 1).texte = "Consultation";
  Vers(dossier / "grille.pdf");
  ImprimanteQt p(pdf);
  EXPECT_EQ(ImprimeGrille(p, g, "Cabinet", "MARS", {MiseEnPageGrille::Pages, 11, 30}), "");
  const Pdf lu = LitPdf(dossier / "grille.pdf");
  EXPECT_EQ(lu.pages, 2);
  EXPECT_EQ(lu.paysage, true);
}

TEST_F(ImprimanteQtTest, UnTexteLongContinueSurLesPagesSuivantes) {
  Vers(dossier / "long.pdf");
  ImprimanteQt p(pdf);
  p.Police("Courier New", 10);
  for (int i = 1; i <= 400; ++i) {
    p.Texte("Ligne " + std::to_string(i));
    p.FinLigne();
  }
  ASSERT_TRUE(p.FinDocument());
  const int pages = LitPdf(dossier / "long.pdf").pages;
  // About 60 lines of 10 points fit on a page.
  EXPECT_GE(pages, 4);
  EXPECT_LE(pages, 10);
}

TEST_F(ImprimanteQtTest, UneImprimanteQuiNeDemarrePasEstSignalee) {
  const std::filesystem::path absent = dossier / "absent" / "x.pdf";
  Vers(absent);
  ImprimanteQt p(pdf);
  p.Texte("rien");
  p.FinLigne();
  EXPECT_FALSE(p.FinDocument());
  EXPECT_EQ(p.Erreur(), "Impossible d'écrire le fichier PDF « " + absent.string() + " ».");
  EXPECT_FALSE(std::filesystem::exists(absent));

  // The next document tries again.
  Vers(dossier / "ensuite.pdf");
  p.Texte("une ligne");
  EXPECT_TRUE(p.FinDocument());
  EXPECT_EQ(p.Erreur(), "");
  EXPECT_EQ(LitPdf(dossier / "ensuite.pdf").pages, 1);

  // Without a file to write to, nothing can start.
  pdf.setOutputFileName("");
  p.Texte("rien");
  EXPECT_FALSE(p.FinDocument());
  EXPECT_NE(p.Erreur().find("Choix imprimante"), std::string::npos);
}

TEST(ChoixImprimante, LeDialogueDuBureauProposeUnFichierPdf) {
  bool pdfPropose = false;
  QTimer::singleShot(0, [&pdfPropose] {
    auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(d);
    for (QComboBox* c : d->findChildren<QComboBox*>())
      for (int i = 0; i < c->count(); ++i) pdfPropose |= c->itemText(i).contains("PDF");
    d->reject();
  });
  EXPECT_FALSE(ChoisitImprimante(nullptr));
  EXPECT_TRUE(pdfPropose);
}

}  // namespace
}  // namespace qjk::ui
