/*
 * Tests the stroke-text dialog against recorders. The fixture points the three callbacks at
 * lambdas that each append one line to Calls, installs a scripted dialog host that collects
 * message boxes instead of showing them, and keeps settings in a sandbox. The tests check the
 * window and the starting record, that previews begin only once there is a text, CP932 storage and
 * its length cap, all-or-nothing reading, scaled positions, and how OK, Cancel and a plain close
 * differ.
 */
#include "pocketing_ui/strok_text_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "platform/fixed_field.h"
#include "platform_ui/scripted_dialog_host.h"
#include "settings/setting.h"
#include "test_support/settings_sandbox.h"

namespace {

// What reached the path tab: one line per call.
class StrokTextDialog : public testing::Test {
 protected:
  // Installed takes Host, which is declared before it, so the host is in place before Form is
  // built; members are destroyed in reverse order, so Form goes first.
  StrokTextDialog() : Installed(Host) {
    Form.PreviewStrokeText = [this](MText& text) {
      // Each line holds the text, then h height, s spacing, m flag, the position and a angle; %g
      // prints 5 as 5 and 2.5 as 2.5, which the expected lines rely on.
      char line[512];
      std::snprintf(line, sizeof line, "preview %s h%g s%g m%d (%g,%g) a%g", text.Text, text.Height,
                    text.Length, text.Flag, text.x, text.y, text.Angle);
      Calls.push_back(line);
    };
    Form.CommitStrokeText = [this] { Calls.push_back("commit"); };
    Form.CancelStrokeText = [this] { Calls.push_back("cancel"); };
  }

  // The user's typing: the edit's change follows.
  static void Type(QLineEdit* edit, const char* text) { edit->setText(QString::fromUtf8(text)); }

  SettingsSandbox Settings;
  TScriptedDialogHost Host;
  ScopedDialogHost Installed;
  TStrokTextForm Form;
  std::vector<std::string> Calls;
};

TEST_F(StrokTextDialog, StaysOnTopWithoutBlockingAndShowsItsRecord) {
  EXPECT_EQ(Form.windowTitle(), QStringLiteral("線文字"));
  EXPECT_TRUE(Form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(Form.isModal());
  // The form sets these starting fields itself, before any showing.
  EXPECT_EQ(Form.Record.ObjType, 1003);
  EXPECT_EQ(Form.Record.No, -1);
  EXPECT_EQ(Form.Record.Visible, 1);
  // The letters differ from the defaults, so the labels are seen to come from SysSetting.
  SysSetting.xstring = "Z";
  SysSetting.ystring = "X";
  Form.FormShow();
  EXPECT_EQ(Form.LabeledEdit1->text(), QString());
  EXPECT_EQ(Form.LabeledEdit2->text(), QStringLiteral("10.000000"));
  // Spacing goes through FloatToStr, so 1 shows as 1, while height and positions show six
  // decimals.
  EXPECT_EQ(Form.LabeledEdit3->text(), QStringLiteral("1"));
  EXPECT_FALSE(Form.CheckBox1->isChecked());
  EXPECT_EQ(Form.LabeledEdit4->text(), QStringLiteral("0.000000"));
  EXPECT_EQ(Form.LabeledEdit6->text(), QStringLiteral("0.000000"));
  EXPECT_EQ(Form.LabeledEdit4Label->text(), QStringLiteral("Z"));
  EXPECT_EQ(Form.LabeledEdit5Label->text(), QStringLiteral("X"));
  // An empty text does not preview.
  EXPECT_TRUE(Calls.empty());
}

TEST_F(StrokTextDialog, EveryChangePreviewsOnceThereIsAText) {
  Form.FormShow();
  // Typed before there is any text, so there is no read and no preview yet; the first preview
  // still carries h5 because it reads every field.
  Type(Form.LabeledEdit2, "5");
  EXPECT_TRUE(Calls.empty());
  Type(Form.LabeledEdit1, "AB");
  Type(Form.LabeledEdit3, "2.5");
  Type(Form.LabeledEdit6, "30");
  // click() emits clicked, which previews with m1.
  Form.CheckBox1->click();
  EXPECT_EQ(Calls, (std::vector<std::string>{
                       "preview AB h5 s1 m0 (0,0) a0", "preview AB h5 s2.5 m0 (0,0) a0",
                       "preview AB h5 s2.5 m0 (0,0) a30", "preview AB h5 s2.5 m1 (0,0) a30"}));
  // Shown again, the dialog shows the last values and previews them.
  Calls.clear();
  // FormShow fills with signals blocked and previews once at the end, hence the single line.
  Form.FormShow();
  EXPECT_EQ(Form.LabeledEdit1->text(), QStringLiteral("AB"));
  EXPECT_TRUE(Form.CheckBox1->isChecked());
  EXPECT_EQ(Calls, (std::vector<std::string>{"preview AB h5 s2.5 m1 (0,0) a30"}));
}

TEST_F(StrokTextDialog, TheTextIsKeptInShiftJisWithinItsField) {
  Form.FormShow();
  // The stored bytes are the CP932 form of the typed text.
  Type(Form.LabeledEdit1, "線A");
  EXPECT_STREQ(Form.Record.Text,
               "\x90\xFC"
               "A");
  Form.LabeledEdit1->clear();
  // 300 characters are inserted, but the cap on the edit leaves 255 in the record.
  Form.LabeledEdit1->insert(QString(300, QChar(u'x')));
  EXPECT_EQ(FieldText(Form.Record.Text), std::string(255, 'x'));
}

TEST_F(StrokTextDialog, ANumberThatDoesNotConvertWritesNothingBack) {
  Form.FormShow();
  Type(Form.LabeledEdit1, "A");
  Calls.clear();
  // y does not convert, so this change and the next two store nothing and preview nothing.
  Type(Form.LabeledEdit5, "y");
  Type(Form.LabeledEdit4, "5");  // read before the bad field, and still not stored
  Type(Form.LabeledEdit1, "AB");
  EXPECT_TRUE(Calls.empty());
  EXPECT_EQ(Form.Record.x, 0);
  EXPECT_STREQ(Form.Record.Text, "A");
  // While typing nothing is shown; OK shows the conversion error and commits nothing.
  EXPECT_TRUE(Host.Messages.empty());
  // Only OK reads with report set, hence the single message.
  Form.BitBtn1Click();
  ASSERT_EQ(Host.Messages.size(), 1u);
  EXPECT_EQ(Host.Messages[0].Text, QStringLiteral("'y' is not a valid floating point value."));
  EXPECT_TRUE(Calls.empty());
  // With y fixed, the whole dialog is read, including the earlier x of 5 and the new text.
  Type(Form.LabeledEdit5, "3");
  EXPECT_EQ(Calls, (std::vector<std::string>{"preview AB h10 s1 m0 (5,3) a0"}));
}

TEST_F(StrokTextDialog, AClickedPointInDisplayUnits) {
  SysSetting.xscallview = 1.0;
  SysSetting.yscallview = 0.5;
  Form.FormShow();
  Type(Form.LabeledEdit1, "A");
  Calls.clear();
  // The point is in record units: y 20 with yscallview 0.5 shows 10.000000, and reading divides
  // back to 20.
  Form.SetPosition(LPoint(10, 20));
  EXPECT_EQ(Form.LabeledEdit4->text(), QStringLiteral("10.000000"));
  EXPECT_EQ(Form.LabeledEdit5->text(), QStringLiteral("10.000000"));
  EXPECT_EQ(Calls, (std::vector<std::string>{"preview A h10 s1 m0 (10,20) a0"}));
}

TEST_F(StrokTextDialog, OkCommitsAndStaysOpenCancelDropsAndCloses) {
  Form.show();
  Type(Form.LabeledEdit1, "A");
  // OK commits but does not hide the dialog, so typing goes on previewing.
  Form.BitBtn1->click();
  EXPECT_TRUE(Form.isVisible());
  Type(Form.LabeledEdit2, "7");
  EXPECT_EQ(Calls, (std::vector<std::string>{"preview A h10 s1 m0 (0,0) a0", "commit",
                                             "preview A h7 s1 m0 (0,0) a0"}));
  Calls.clear();
  // Only Cancel calls CancelStrokeText before hiding.
  Form.BitBtn2->click();
  EXPECT_FALSE(Form.isVisible());
  EXPECT_EQ(Calls, (std::vector<std::string>{"cancel"}));
  // Closed otherwise (the tool button, the close box), the preview stays.
  Form.show();
  Calls.clear();
  // close() bypasses BitBtn2Click, so no cancel is recorded.
  Form.close();
  EXPECT_TRUE(Calls.empty());
}

}  // namespace
