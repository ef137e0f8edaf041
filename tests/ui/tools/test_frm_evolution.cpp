// The growth window through its real widgets: the table in the user's number forms and its
// printout.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "tests/ui/support/dialogues_scriptes.h"
#include "tests/ui/tools/imprimante_enregistreuse.h"
#include "ui/tools/frm_evolution.h"

namespace qjk::ui {
namespace {

// The window gets the scripted dialogs passed in directly, and the recording printer installed for
// this scope receives the printout.
TEST(FrmEvolution, CalculeEtImprime) {
  auto dialogues = test::DialoguesScriptes::Installe();
  test::ImprimanteEnregistreuse imprimante;
  FrmEvolution f(*dialogues);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  EXPECT_EQ(f.windowTitle(), "Evolution d'un montant.");
  auto* tableau = f.findChild<QPlainTextEdit*>("Text3");
  ASSERT_TRUE(tableau && f.findChild<QPushButton*>("CommandQuitter"));
  QTest::keyClicks(f.findChild<QLineEdit*>("Text1"), "1000");
  QTest::keyClicks(f.findChild<QLineEdit*>("Text2"), "2,5");
  QTest::mouseClick(f.findChild<QPushButton*>("BtCalculer"), Qt::LeftButton);

  const QStringList l = tableau->toPlainText().split('\n');
  ASSERT_EQ(l.size(), 54);  // 53 lines and the empty text after the last line break
  EXPECT_EQ(l[1], "Une somme de 1000 placée à 2,5 % donne au bout de:");
  // 1000 x 1.025 = 1025, then 1025 x 1.025 = 1050.625, shown 1050,63.
  EXPECT_EQ(l[3], "1 ans:\t\t1025,00");
  EXPECT_EQ(l[4], "2 ans:\t\t1050,63");
  // The font is accepted as fixed-pitch when the requested font says so or when the font actually
  // resolved does, so the tab-separated columns line up.
  EXPECT_TRUE(tableau->font().fixedPitch() || QFontInfo(tableau->font()).fixedPitch());

  QTest::mouseClick(f.findChild<QPushButton*>("CommandImprimer"), Qt::LeftButton);
  ASSERT_EQ(imprimante->documents().size(), 1u);
  const std::vector<std::string> p = imprimante->documents()[0].pages.at(0).textes();
  // The printed page holds 4 heading lines, the 53 table lines and one trailing empty line.
  ASSERT_EQ(p.size(), 4u + 53u + 1u);
  EXPECT_EQ(p[1], "             EVOLUTION");
  EXPECT_EQ(p[5], "Une somme de 1000 placée à 2,5 % donne au bout de:");
  // On paper the tab after "1 ans:" is written as spaces, since the recorded page holds plain text
  // lines.
  EXPECT_EQ(p[7], "1 ans:          1025,00");
  EXPECT_TRUE(dialogues->questions().empty());
}

}  // namespace
}  // namespace qjk::ui
