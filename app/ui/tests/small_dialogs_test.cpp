// The number, point and mirror dialogs driven through their buttons with a scripted host.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <functional>

#include "app_ui/data_dlg.h"
#include "app_ui/form_mirror.h"
#include "app_ui/point_dlg.h"
#include "platform_ui/scripted_dialog_host.h"
#include "test_support_ui/event_wait.h"
#include "view/cal_edit.h"

namespace {

// Installed is built from Host, so Host is declared first. That way it exists for the whole time
// it is installed and is destroyed only after it is removed.
class SmallDialogs : public testing::Test {
 protected:
  SmallDialogs() : Installed(Host) {}

  // Shows the form modally; while it is shown, act works its controls. Returns the modal
  // result and whether the form was still open when act was done.
  int Show(QDialog& form, const std::function<void()>& act, bool* stillOpen = nullptr) {
    Host.AnswerModal([&](QDialog& shown) {
      // The result is reset at each showing so that an earlier close does not read as this one. If
      // act leaves it at mrNone, the form is counted as still open.
      shown.setResult(mrNone);
      act();
      if (stillOpen != nullptr) {
        *stillOpen = shown.result() == mrNone;
      }
      // A rejected entry, such as "12a", leaves the form open. Show then returns mrCancel with
      // stillOpen true.
      return shown.result() == mrNone ? mrCancel : shown.result();
    });
    return ShowModal(form);
  }

  TScriptedDialogHost Host;
  ScopedDialogHost Installed;
};

TEST_F(SmallDialogs, DataDlgShowsTheValueAndStoresTheTypedNumber) {
  TDataDlg dialog;
  double angle = 0;
  dialog.SetValue(&angle, QString::fromUtf8("角度"));
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("角度"));
  // SetValue writes the value with six decimals, and OK on that unchanged text stores 0 again.
  EXPECT_EQ(dialog.Edit1->text(), "0.000000");
  EXPECT_EQ(Show(dialog, [&] { dialog.BitBtn1->click(); }), mrOk);
  EXPECT_EQ(angle, 0.0);

  dialog.SetValue(&angle, QString::fromUtf8("角度"));
  EXPECT_EQ(Show(dialog,
                 [&] {
                   dialog.Edit1->setText("-22.5");
                   dialog.BitBtn1->click();
                 }),
            mrOk);
  EXPECT_EQ(angle, -22.5);
  // Valid numbers show no message.
  EXPECT_TRUE(Host.Messages.empty());
}

// Shown by Qt as the user meets it: the value is selected at every showing, the first one too,
// so that the number typed replaces it.
TEST_F(SmallDialogs, TheNumberTypedIntoDataDlgReplacesTheValueAtEveryShowing) {
  // For this test the real Qt host replaces the scripted one, so the modal loop really runs. The
  // timer types and clicks from inside that loop once the dialog is active.
  ScopedDialogHost real(QtDialogHost());
  TDataDlg dialog;
  // Two showings of one dialog: the value has to be selected at the first showing and again at the
  // later one.
  for (double typed : {5.0, 7.0}) {
    SCOPED_TRACE(typed);
    double value = 1;
    dialog.SetValue(&value, QStringLiteral("距離"));
    QTimer::singleShot(0, &dialog, [&] {
      EXPECT_TRUE(ProcessEventsUntil([&] { return dialog.isActiveWindow(); }));
      if (QWidget* focused = QApplication::focusWidget()) {
        QTest::keyClicks(focused, QString::number(typed));
      }
      dialog.BitBtn1->click();
    });
    EXPECT_EQ(ShowModal(dialog), mrOk);
    // The typed 5 replaces the selected "1.000000" instead of being added to it.
    EXPECT_EQ(value, typed);
  }
}

TEST_F(SmallDialogs, DataDlgCancelKeepsTheValue) {
  TDataDlg dialog;
  double value = 1.25;
  dialog.SetValue(&value, "v");
  EXPECT_EQ(dialog.Edit1->text(), "1.250000");
  EXPECT_EQ(Show(dialog,
                 [&] {
                   dialog.Edit1->setText("9");
                   // BitBtn2 cancels, and the text typed before it is not stored.
                   dialog.BitBtn2->click();
                 }),
            mrCancel);
  EXPECT_EQ(value, 1.25);
}

TEST_F(SmallDialogs, DataDlgWithoutANumberStaysOpenAndStoresNothing) {
  TDataDlg dialog;
  double value = 1.25;
  dialog.SetValue(&value, "v");
  bool open = false;
  Show(
      dialog,
      [&] {
        dialog.Edit1->setText("12a");
        dialog.BitBtn1->click();
      },
      &open);
  EXPECT_TRUE(open);
  EXPECT_EQ(value, 1.25);
  ASSERT_EQ(Host.Messages.size(), 1u);
  // The message quotes the text exactly as it was typed.
  EXPECT_EQ(Host.Messages[0].Text, "'12a' is not a valid floating point value.");
}

TEST_F(SmallDialogs, PointDlgStoresXAndYOnly) {
  TPointDlg dialog;
  EXPECT_EQ(dialog.windowTitle(), "Point");
  LPoint point(1.5, -2, 7);
  std::strcpy(point.Name, "p1");
  point.No = 4;
  dialog.set(&point);
  // set copies only x and y into the two edits.
  EXPECT_EQ(dialog.Edit1->text(), "1.500000");
  EXPECT_EQ(dialog.Edit2->text(), "-2.000000");
  EXPECT_EQ(Show(dialog,
                 [&] {
                   dialog.Edit1->setText("10");
                   dialog.Edit2->setText("5");
                   dialog.BitBtn1->click();
                 }),
            mrOk);
  EXPECT_EQ(point.x, 10.0);
  EXPECT_EQ(point.y, 5.0);
  // OK writes x and y only; z, Name and No keep the values they had before.
  EXPECT_EQ(point.z, 7.0);
  EXPECT_STREQ(point.Name, "p1");
  EXPECT_EQ(point.ObjType, 1000);
  EXPECT_EQ(point.No, 4);
}

TEST_F(SmallDialogs, PointDlgWithABadFieldStaysOpenAndStoresNeither) {
  struct Case {
    const char* X;
    const char* Y;
    const char* Shown;
  };
  for (const Case& c : {Case{"10", "y", "'y'"}, Case{"x", "5", "'x'"}}) {
    // Host is shared by every pass of the loop, so its messages are cleared each time to leave
    // exactly one.
    Host.Messages.clear();
    TPointDlg dialog;
    LPoint point(1, 2);
    dialog.set(&point);
    bool open = false;
    Show(
        dialog,
        [&] {
          dialog.Edit1->setText(c.X);
          dialog.Edit2->setText(c.Y);
          dialog.BitBtn1->click();
        },
        &open);
    EXPECT_TRUE(open);
    EXPECT_EQ(point.x, 1.0);
    EXPECT_EQ(point.y, 2.0);
    ASSERT_EQ(Host.Messages.size(), 1u);
    // Whichever field is bad, neither field is stored, and the message starts with the rejected
    // text in quotes.
    EXPECT_TRUE(Host.Messages[0].Text.startsWith(c.Shown)) << Host.Messages[0].Text.toStdString();
  }
}

TEST_F(SmallDialogs, MirrorStoresTheCheckMarksOnOkOnly) {
  TFormMirror dialog;
  EXPECT_EQ(dialog.windowTitle(), "Mirror");
  EXPECT_EQ(dialog.CheckBox1->text(), QString::fromUtf8("X軸ミラー"));
  EXPECT_EQ(dialog.CheckBox2->text(), QString::fromUtf8("Y軸ミラー"));
  EXPECT_EQ(dialog.BitBtn2->text(), QString::fromUtf8("ｷｬﾝｾﾙ"));
  // A new dialog starts with neither mirror set.
  EXPECT_FALSE(dialog.MirrorX);
  EXPECT_FALSE(dialog.MirrorY);
  EXPECT_EQ(Show(dialog,
                 [&] {
                   dialog.CheckBox1->setChecked(true);
                   dialog.BitBtn1->click();
                 }),
            mrOk);
  EXPECT_TRUE(dialog.MirrorX);
  EXPECT_FALSE(dialog.MirrorY);
  // The next show starts with the marks of that OK; a cancel stores nothing.
  EXPECT_EQ(Show(dialog,
                 [&] {
                   EXPECT_TRUE(dialog.CheckBox1->isChecked());
                   dialog.CheckBox2->setChecked(true);
                   // Checking Y and then cancelling leaves MirrorY false, and MirrorX keeps the
                   // value from the earlier OK.
                   dialog.BitBtn2->click();
                 }),
            mrCancel);
  EXPECT_TRUE(dialog.MirrorX);
  EXPECT_FALSE(dialog.MirrorY);
}

}  // namespace
