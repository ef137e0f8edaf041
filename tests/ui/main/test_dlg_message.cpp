// The program's own message dialog: its three forms and their answers.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/main/dlg_message.h"

namespace qjk::ui {
namespace {

struct Cas {
  const char* texte;
  const char* affiche;
  bool nonVisible, saisieVisible;
  const char* tape;    // typed in the input box, if shown
  const char* bouton;  // "Oui", "Non" or "Echap"
  const char* reponse;
};

TEST(DlgMessage, TroisFormesEtLeursReponses) {
  const Cas cas[] = {
      {"*Compta enregistrée.", "Compta enregistrée.", false, false, "", "Oui", "oui"},
      {"*Compta enregistrée.", "Compta enregistrée.", false, false, "", "Echap", "oui"},
      {"+Nom de la compta ?", "Nom de la compta ?", true, true, "  Dupont 2026  ", "Oui", "Dupont 2026"},
      {"+Nom de la compta ?", "Nom de la compta ?", true, true, "Dupont", "Non", ""},
      {"+Nom de la compta ?", "Nom de la compta ?", true, true, "Dupont", "Echap", ""},
      {"Ecraser?", "Ecraser?", true, false, "", "Oui", "oui"},
      {"Ecraser?", "Ecraser?", true, false, "", "Non", "non"},
      {"Ecraser?", "Ecraser?", true, false, "", "Echap", "non"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.texte) + " / " + c.bouton);
    DlgMessage dlg(QString::fromUtf8(c.texte));
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Attention");
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
    auto* texte = dlg.findChild<QLabel*>("Texte");
    EXPECT_EQ(texte->text(), QString::fromUtf8(c.affiche));
    EXPECT_TRUE(texte->font().bold());
    EXPECT_EQ(dlg.findChild<QPushButton*>("Non")->isVisible(), c.nonVisible);
    auto* saisie = dlg.findChild<QLineEdit*>("Saisie");
    EXPECT_EQ(saisie->isVisible(), c.saisieVisible);
    if (*c.tape) QTest::keyClicks(saisie, QString::fromUtf8(c.tape));
    if (std::string(c.bouton) == "Echap") QTest::keyClick(&dlg, Qt::Key_Escape);
    else QTest::mouseClick(dlg.findChild<QPushButton*>(c.bouton), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.reponse(), QString::fromUtf8(c.reponse));
  }
}

}  // namespace
}  // namespace qjk::ui
