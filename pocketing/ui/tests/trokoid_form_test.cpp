/*
 * Tests the trochoid dialog the way its caller uses it. Run binds four fixture variables and has
 * the scripted host answer the modal call by showing the values and running an action on the form.
 * It then returns the action's result through ShowModal. Type fills the fields and the pattern.
 * PressOk clears the result first, so mrNone afterwards means the dialog stayed open. The tests
 * cover showing, writing back, cancelling, and refusals for conversion and pitch.
 */
#include "pocketing_ui/trokoid_form.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "platform_ui/radio_group.h"
#include "platform_ui/scripted_dialog_host.h"

namespace {

// The refusal text AcceptPitch shows.
const QString kPitchMessage = QStringLiteral("ピッチは0より大きい数にしてください");

// The path tab's variables and its call: bind, show modally, answer with the action.
class TrokoidDialog : public testing::Test {
 protected:
  TrokoidDialog() : Installed(Host) {}

  int Run(std::function<int(TTrokoidForm&)> action) {
    Form.SetValues(&GrooveWidth, &CutterDiameter, &Pitch, &Pattern);
    Host.AnswerModal([&](QDialog& shown) {
      EXPECT_EQ(&shown, &Form);
      // Filled here so the edits hold the bound values before the action reads or overwrites them.
      Form.FormShow();
      return action(Form);
    });
    return ShowModal(Form);
  }

  static void Type(TTrokoidForm& form, const char* width, const char* pitch, const char* diameter,
                   int pattern) {
    form.LabeledEdit1->setText(QString::fromUtf8(width));
    form.LabeledEdit2->setText(QString::fromUtf8(pitch));
    form.LabeledEdit3->setText(QString::fromUtf8(diameter));
    form.RadioGroup1->SetItemIndex(pattern);
  }

  // OK pressed: the modal result the dialog ended with, none while it stays open.
  static int PressOk(TTrokoidForm& form) {
    // Set to mrNone before the click, so an unchanged result means OK refused.
    form.setResult(mrNone);
    form.BitBtn1Click();
    return form.result();
  }

  TScriptedDialogHost Host;
  ScopedDialogHost Installed;
  TTrokoidForm Form;
  double GrooveWidth = 20.0;
  double CutterDiameter = 6.0;
  double Pitch = 0.2;
  int Pattern = 1;
};

TEST_F(TrokoidDialog, OpensWithTheCallersValues) {
  EXPECT_EQ(Form.windowTitle(), QStringLiteral("TrokoidForm"));
  EXPECT_EQ(Form.RadioGroup1->Item(0), QStringLiteral("おしり"));
  EXPECT_EQ(Form.RadioGroup1->Item(1), QStringLiteral("よこ"));
  Run([](TTrokoidForm& form) {
    EXPECT_EQ(form.LabeledEdit1->text(), QStringLiteral("20"));
    // Values show in general form: 20.0 as 20, 0.2 as 0.2.
    EXPECT_EQ(form.LabeledEdit2->text(), QStringLiteral("0.2"));
    EXPECT_EQ(form.LabeledEdit3->text(), QStringLiteral("6"));
    EXPECT_EQ(form.RadioGroup1->ItemIndex(), 1);
    return mrCancel;
  });
}

TEST_F(TrokoidDialog, OkWritesAllFourBackOnce) {
  EXPECT_EQ(Run([](TTrokoidForm& form) {
              Type(form, "12.5", "0.5", "8", 0);
              return PressOk(form);
            }),
            mrOk);
  EXPECT_EQ(GrooveWidth, 12.5);
  EXPECT_EQ(Pitch, 0.5);
  EXPECT_EQ(CutterDiameter, 8);
  // The radio index comes back through the int variable.
  EXPECT_EQ(Pattern, 0);
  EXPECT_EQ(Form.GrooveWidth, 12.5);
  EXPECT_EQ(Form.Pattern, 0);

  // Without a new binding a second OK keeps its values to the form.
  Type(Form, "30", "1", "10", 1);
  EXPECT_EQ(PressOk(Form), mrOk);
  EXPECT_EQ(Form.GrooveWidth, 30);
  EXPECT_EQ(GrooveWidth, 12.5);
  EXPECT_EQ(Pattern, 0);
}

TEST_F(TrokoidDialog, CancelKeepsTheValuesAndLetsGoOfTheCaller) {
  EXPECT_EQ(Run([](TTrokoidForm& form) {
              Type(form, "1", "2", "3", 0);
              // Cancel ends the call with mrCancel; nothing is read or written.
              form.BitBtn2->click();
              return form.result();
            }),
            mrCancel);
  EXPECT_EQ(GrooveWidth, 20);
  EXPECT_EQ(Form.GrooveWidth, 20);
  EXPECT_EQ(Form.Pitch, 0.2);
  EXPECT_EQ(Form.Pattern, 1);
  // Cancel unbinds too, so the OK below returns mrOk yet leaves GrooveWidth at 20.
  EXPECT_FALSE(Form.Fields.IsBound());
  EXPECT_EQ(PressOk(Form), mrOk);
  EXPECT_EQ(GrooveWidth, 20);
}

TEST_F(TrokoidDialog, UnusableValuesKeepTheDialogOpenWithNothingWritten) {
  struct Case {
    const char* Width;
    const char* Pitch;
    const char* Diameter;
    QString Message;
  } cases[] = {
      {"25", "0.3", "x", QStringLiteral("'x' is not a valid floating point value.")},
      {"", "0.3", "8", QStringLiteral("'' is not a valid floating point value.")},
      {"25", "0", "8", kPitchMessage},
      {"25", "-0.5", "8", kPitchMessage},
  };
  // Each case has one bad field, so exactly one message appears; Run answers cancel after the
  // refused OK.
  for (const Case& c : cases) {
    Host.Messages.clear();
    Run([&](TTrokoidForm& form) {
      Type(form, c.Width, c.Pitch, c.Diameter, 0);
      EXPECT_EQ(PressOk(form), mrNone) << c.Width << c.Pitch << c.Diameter;
      return mrCancel;
    });
    ASSERT_EQ(Host.Messages.size(), 1u);
    EXPECT_EQ(Host.Messages[0].Text, c.Message);
    // A refused OK changes neither the caller's variables nor the form's members.
    EXPECT_EQ(GrooveWidth, 20);
    EXPECT_EQ(Pitch, 0.2);
    EXPECT_EQ(CutterDiameter, 6);
    EXPECT_EQ(Pattern, 1);
    EXPECT_EQ(Form.GrooveWidth, 20);
  }
}

}  // namespace
