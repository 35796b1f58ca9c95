// Form groups and window placement: fields show their values and stretch with the window.
#include "platform_ui/form_group.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QVBoxLayout>

#include "platform_ui/window_placement.h"
#include "test_support_ui/field_widths.h"

namespace {

const QString kLongValue = QStringLiteral("/work/examples/a rather long drawing name.ncd");

class FormGroupWindow : public testing::Test {
 protected:
  // Group's parent is Window, which is declared first and so already exists. The group box then
  // goes into a vertical layout on the dialog, so its size follows the dialog's.
  FormGroupWindow() : Group(QStringLiteral("プログラム"), &Window) {
    Name = Group.Edit(QStringLiteral("プログラム名"));
    Count = Group.Edit(QStringLiteral("ｼｰｹﾝｽｶｳﾝﾄ"), QStringLiteral("10"));
    Group.Check(QStringLiteral("先頭と最後に％を入れる"), true);
    auto* layout = new QVBoxLayout(&Window);
    layout->addWidget(Group.Box);
  }

  // processEvents lets the show and the layout pass that follows it finish before any size is
  // read.
  void Show() {
    Window.show();
    QApplication::processEvents();
  }

  QDialog Window;
  FormGroup Group;
  TEdit* Name;
  TEdit* Count;
};

TEST_F(FormGroupWindow, OpensWideEnoughForItsValues) {
  Name->setText(kLongValue);
  Show();
  // An empty NarrowFields result is the passing case, and on failure the offending names are
  // joined into the message.
  EXPECT_TRUE(NarrowFields(Window).isEmpty()) << NarrowFields(Window).join(", ").toStdString();
}

TEST_F(FormGroupWindow, FieldsStretchWithTheWindow) {
  Show();
  const int before = Name->width();
  Window.resize(Window.width() + 200, Window.height());
  QApplication::processEvents();
  // All 200 extra pixels go to the edit, and both edits keep one shared width.
  EXPECT_EQ(Name->width(), before + 200);
  EXPECT_EQ(Count->width(), Name->width());
}

TEST_F(FormGroupWindow, GrowsToValuesFilledAsItShowsAgain) {
  Show();
  // The dialog is hidden while the value changes, so GrowToContents has to enlarge it before it is
  // shown again.
  Window.hide();
  const QSize before = Window.size();
  Name->setText(kLongValue);
  GrowToContents(Window);
  Show();
  EXPECT_TRUE(NarrowFields(Window).isEmpty()) << NarrowFields(Window).join(", ").toStdString();

  Name->setText(QStringLiteral("a.ncd"));
  GrowToContents(Window);
  // GrowToContents only grows: after a short value the width stays above the first size.
  EXPECT_GT(Window.width(), before.width());  // shorter values do not shrink it
}

TEST(WindowPlacement, GrowingStaysOnTheScreenAndCentringCentres) {
  QDialog window;
  FormGroup group(QStringLiteral("G"), &window);
  for (int i = 0; i < 4; ++i) {
    group.Edit(QStringLiteral("Path"), QString(300, QLatin1Char('W')));
  }
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(group.Box);
  const QRect area = window.screen()->availableGeometry();
  window.resize(10, 10);
  // Four 300-character values want more than the screen offers, so the width is capped at the
  // available width but still exceeds half of it.
  GrowToContents(window);
  EXPECT_LE(window.width(), area.width());
  EXPECT_GT(window.width(), area.width() / 2);

  window.resize(300, 200);
  CentreOnScreen(window);
  // Centring compares the frame geometry, title bar included, with the centre of the available
  // area.
  EXPECT_EQ(window.frameGeometry().center(), area.center());
}

}  // namespace
