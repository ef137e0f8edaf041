// The program's own message dialog: its three forms and their answers.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/main/dlg_message.h"

namespace qjk::ui {
namespace {

// Each row is one dialog form and one way of answering it: the expected visibility of the No
// button and the input box, the text to type, the button or Escape, and the expected yes flag and
// returned text.
struct Cas {
  GenreMessage genre;
  const char* texte;
  bool nonVisible, saisieVisible;
  const char* tape;    // typed in the input box, if shown
  const char* bouton;  // "Oui", "Non" or "Echap"
  bool oui;
  const char* saisi;
};

TEST(DlgMessage, TroisFormesEtLeursReponses) {
  // Escape counts as yes for Information, which has only the Oui button. For the other forms
  // Escape counts as no, and Saisie returns its trimmed text only on Oui.
  const Cas cas[] = {
      {GenreMessage::Information, "Compta enregistrée.", false, false, "", "Oui", true, ""},
      {GenreMessage::Information, "Compta enregistrée.", false, false, "", "Echap", true, ""},
      {GenreMessage::Saisie, "Nom de la compta ?", true, true, "  Dupont 2026  ", "Oui", true, "Dupont 2026"},
      {GenreMessage::Saisie, "Nom de la compta ?", true, true, "Dupont", "Non", false, ""},
      {GenreMessage::Saisie, "Nom de la compta ?", true, true, "Dupont", "Echap", false, ""},
      {GenreMessage::OuiNon, "Ecraser?", true, false, "", "Oui", true, ""},
      {GenreMessage::OuiNon, "Ecraser?", true, false, "", "Non", false, ""},
      {GenreMessage::OuiNon, "Ecraser?", true, false, "", "Echap", false, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.texte) + " / " + c.bouton);
    DlgMessage dlg(c.genre, QString::fromUtf8(c.texte));
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Attention");
    // With no close button, only the buttons or Escape can end the dialog.
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
    auto* texte = dlg.findChild<QLabel*>("Texte");
    EXPECT_EQ(texte->text(), QString::fromUtf8(c.texte));
    EXPECT_TRUE(texte->font().bold());
    EXPECT_EQ(dlg.findChild<QPushButton*>("Non")->isVisible(), c.nonVisible);
    auto* saisie = dlg.findChild<QLineEdit*>("Saisie");
    EXPECT_EQ(saisie->isVisible(), c.saisieVisible);
    // Typing is skipped when the row's text is empty, since the input box is hidden in those
    // forms.
    if (*c.tape) QTest::keyClicks(saisie, QString::fromUtf8(c.tape));
    if (std::string(c.bouton) == "Echap") QTest::keyClick(&dlg, Qt::Key_Escape);
    else QTest::mouseClick(dlg.findChild<QPushButton*>(c.bouton), Qt::LeftButton);
    // Every answer, Escape included, must hide the dialog before its results are read.
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.oui(), c.oui);
    EXPECT_EQ(dlg.texte(), QString::fromUtf8(c.saisi));
  }
}

}  // namespace
}  // namespace qjk::ui
