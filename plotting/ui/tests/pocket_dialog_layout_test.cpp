// The pocket dialog on screen: it grows for the zigzag's path direction and shrinks back.
#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>

#include "platform_ui/radio_group.h"
#include "plotting_ui/pocket_pass_form.h"

namespace {

// Clicking SpeedButton2 shows RadioGroup4 and grows the form by at least its height. Each round
// starts from that grown state, so choosing SpeedButton1 or SpeedButton3 must hide the group and
// restore the first size exactly. Processing events lets the layout settle before the sizes are
// read.
TEST(PocketDialogLayout, ShrinksBackWhenThePathDirectionHides) {
  TPocketPassForm form;
  form.show();
  QCoreApplication::processEvents();
  const QSize first = form.size();
  QTest::mouseClick(form.SpeedButton2, Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_TRUE(form.RadioGroup4->isVisible());
  EXPECT_GE(form.height(), first.height() + form.RadioGroup4->height());
  for (QToolButton* other : {form.SpeedButton1, form.SpeedButton3}) {
    QTest::mouseClick(form.SpeedButton2, Qt::LeftButton);
    QTest::mouseClick(other, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.RadioGroup4->isVisible());
    EXPECT_EQ(form.size(), first);
  }
}

}  // namespace
