// The franc/euro converter through its real boxes, in the French locale of the tests.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/tools/form_calculette.h"

namespace qjk::ui {
namespace {

TEST(FormCalculette, ChaqueBoiteEcritLAutreSansQueLaPremiereChange) {
  FormCalculette f;
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  EXPECT_EQ(f.windowTitle(), "Calculette");
  auto* francs = f.findChild<QLineEdit*>("TextFr");
  auto* euros = f.findChild<QLineEdit*>("TextEuro");
  auto* zero = f.findChild<QPushButton*>("Bt0");
  ASSERT_TRUE(francs && euros && zero && f.findChild<QPushButton*>("CancelButton"));

  QTest::keyClicks(euros, "10");
  EXPECT_EQ(francs->text(), "65,6");
  EXPECT_EQ(euros->text(), "10");

  euros->clear();
  francs->clear();
  // 1 franc is 0.15 euro, which would convert back to 0.98 franc: the typed box keeps its text.
  QTest::keyClicks(francs, "1");
  EXPECT_EQ(euros->text(), "0,15");
  EXPECT_EQ(francs->text(), "1");
  QTest::keyClicks(francs, "00");
  EXPECT_EQ(euros->text(), "15,24");
  QTest::keyClicks(francs, ",5");  // 100.5 francs
  EXPECT_EQ(euros->text(), "15,32");

  QTest::mouseClick(zero, Qt::LeftButton);
  EXPECT_EQ(francs->text(), "");
  EXPECT_EQ(euros->text(), "");
}

}  // namespace
}  // namespace qjk::ui
