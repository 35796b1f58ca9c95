// The program output, loop choice and pocket dialogs of the path tab.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "platform_ui/edit.h"
#include "platform_ui/modal_result.h"
#include "platform_ui/radio_group.h"
#include "platform_ui/scripted_dialog_host.h"
#include "plotting_ui/loop_select_form.h"
#include "plotting_ui/plot_out_form.h"
#include "plotting_ui/pocket_pass_form.h"
#include "plotting_ui/pocket_refusal_message.h"
#include "test_support/settings_sandbox.h"

namespace {

// One tool with known values in a "MILL" machining with call number 300, plus post data holding a
// file and a program number. Installed is declared after Host, so it is built after Host and
// destroyed before it, and it never outlives the host it installs.
class CommandDialogs : public testing::Test {
 protected:
  CommandDialogs() {
    TTOOLAT tool;
    tool.Name = "EM10";
    tool.T = 7;
    tool.D = 27;
    tool.Diameter = 10;
    tool.R = 2;
    tool.Q = 1.5;
    tool.Z = -6;
    tool.S = 1800;
    tool.F = 250;
    Machining.Name = "MILL";
    Machining.CallNo = 300;
    Machining.Steps.Add(tool);
    Post.file = "/work/plate.ncd";
    Post.ProgNO = "O1234";
  }

  SettingsSandbox Settings;
  TScriptedDialogHost Host;
  ScopedDialogHost Installed{Host};
  DRILLING Machining;
  PostData Post;
};

// Program output dialog.

TEST_F(CommandDialogs, OutputDialogShowsTheToolAndTheSettings) {
  // FormShow fills the labels from the machining's first tool step, and the edits from Post and
  // from that step.
  TPlotOutForm form(Post);
  form.Machining = &Machining;
  form.FormShow();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("プログラム出力"));
  EXPECT_EQ(form.Post, &Post);
  EXPECT_EQ(form.Label1->text(), QStringLiteral("使用工具 :  EM10"));
  EXPECT_EQ(form.Label2->text(), QStringLiteral("工具番号(T) :7"));
  EXPECT_EQ(form.Label3->text(), QStringLiteral("工具径番号(D) :27"));
  EXPECT_EQ(form.Label4->text(), QStringLiteral("工具径 :10"));
  // The pairs show which field carries which value: R in ToolRefarenceZEdit, Q in ToolStepEdit, Z
  // in ToolZposEdit, S as speed, F as feed and CallNo as the call number.
  const std::pair<TEdit*, const char*> fields[] = {
      {form.FileName, "/work/plate.ncd"}, {form.ProgramNomEdit, "O1234"},
      {form.ToolRefarenceZEdit, "2"},     {form.ToolStepEdit, "1.5"},
      {form.ToolZposEdit, "-6"},          {form.ToolSpeedEdit, "1800"},
      {form.ToolFeedEdit, "250"},         {form.ToolCallNomEdit, "300"}};
  for (const auto& [field, text] : fields) {
    EXPECT_EQ(field->text(), QString::fromUtf8(text));
  }
  // Without a machining the fields keep their texts.
  Post.file = "/elsewhere.ncd";
  // A null Machining makes FormShow leave the fields alone, so FileName keeps its old text even
  // though Post.file changed.
  form.Machining = nullptr;
  form.FormShow();
  EXPECT_EQ(form.FileName->text(), QStringLiteral("/work/plate.ncd"));
}

// OK parses every field into Post and into the first tool step, sets mrOk and clears Machining.
TEST_F(CommandDialogs, OutputOkWritesEveryFieldAndLetsGoOfTheMachining) {
  TPlotOutForm form(Post);
  form.Machining = &Machining;
  form.FormShow();
  form.FileName->setText(QStringLiteral("/work/other.ncd"));
  form.ProgramNomEdit->setText(QStringLiteral("O55"));
  form.ToolRefarenceZEdit->setText(QStringLiteral("3"));
  form.ToolStepEdit->setText(QStringLiteral("0.5"));
  form.ToolZposEdit->setText(QStringLiteral("-4.25"));
  form.ToolSpeedEdit->setText(QStringLiteral("2400"));
  form.ToolFeedEdit->setText(QStringLiteral("120"));
  form.ToolCallNomEdit->setText(QStringLiteral("500"));
  form.BitBtn1Click(form.BitBtn1);
  EXPECT_EQ(form.result(), mrOk);
  EXPECT_EQ(form.Machining, nullptr);
  EXPECT_EQ(Post.file, "/work/other.ncd");
  EXPECT_EQ(Post.ProgNO, "O55");
  const TTOOLAT& tool = Machining.Steps.Data[0];
  EXPECT_EQ(tool.R, 3);
  EXPECT_EQ(tool.Q, 0.5);
  EXPECT_EQ(tool.Z, -4.25);
  EXPECT_EQ(tool.S, 2400);
  EXPECT_EQ(tool.F, 120);
  EXPECT_EQ(Machining.CallNo, 500);
}

TEST_F(CommandDialogs, OutputWithAFieldThatHoldsNoNumberWritesNothing) {
  // "deep" in the feed field and "1.5" in the speed field are both refused. Each refusal shows one
  // message and writes nothing, not even the valid file name and depth entered beside it.
  for (const char* bad : {"deep", "1.5"}) {
    TPlotOutForm form(Post);
    form.Machining = &Machining;
    form.FormShow();
    form.FileName->setText(QStringLiteral("/work/other.ncd"));
    form.ToolZposEdit->setText(QStringLiteral("-9"));
    // The speed is a whole number.
    (std::string(bad) == "deep" ? form.ToolFeedEdit : form.ToolSpeedEdit)
        ->setText(QString::fromUtf8(bad));
    // The result is reset first, so a result left over from an earlier OK cannot satisfy the
    // check.
    form.setResult(mrNone);
    form.BitBtn1Click(form.BitBtn1);
    EXPECT_EQ(form.result(), mrNone) << bad;
    EXPECT_EQ(form.Machining, &Machining) << bad;
    EXPECT_EQ(Post.file, "/work/plate.ncd") << bad;
    EXPECT_EQ(Machining.Steps.Data[0].Z, -6) << bad;
  }
  EXPECT_EQ(Host.Messages.size(), 2u);
}

// A cancelled save dialog keeps the text, and an answered one replaces it. The dialog opens on the
// current file with the "ncd" extension, and FilterIndex 2 picks the second filter pair, the NC
// program one.
TEST_F(CommandDialogs, OutputFileNameByTheSaveDialog) {
  TPlotOutForm form(Post);
  form.Machining = &Machining;
  form.FormShow();
  Host.CancelFile();
  form.FileNameDblClick(form.FileName);
  EXPECT_EQ(form.FileName->text(), QStringLiteral("/work/plate.ncd"));
  Host.AnswerFile(QStringLiteral("/work/b.plt"));
  form.FileNameDblClick(form.FileName);
  EXPECT_EQ(form.FileName->text(), QStringLiteral("/work/b.plt"));
  ASSERT_EQ(Host.FileDialogs.size(), 2u);
  EXPECT_TRUE(Host.FileDialogs[0].Save);
  EXPECT_EQ(Host.FileDialogs[0].FileName, QStringLiteral("/work/plate.ncd"));
  EXPECT_EQ(Host.FileDialogs[0].DefaultExt, QStringLiteral("ncd"));
  EXPECT_EQ(
      Host.FileDialogs[0].Filter,
      QStringLiteral("プロットﾌｧｲﾙ(*.plt)|*.plt|NCプログラム(*.ncd)|*.ncd|すべてのﾌｧｲﾙ(*.*)|*.*"));
  EXPECT_EQ(form.SaveDialog1.FilterIndex, 2);
}

// Loop choice dialog.

// The candidate of the selected row is shown whether the row is chosen by mouse or keyboard.
TEST_F(CommandDialogs, LoopDialogListsTheLoopsAndShowsTheSelectedOne) {
  // Three loops of 4, 3 and 5 points. Each row's text is "Root", then the index, then "Points",
  // then the point count.
  IEdgeRoots loops;
  for (int corners : {4, 3, 5}) {
    IEdgeRoot loop;
    for (int i = 0; i < corners; ++i) {
      loop.Append(LPoint(i, 0), IEdgeIndex{1, i, 0});
    }
    loops.Roots.Add(loop);
  }
  TLoopSelectForm form;
  std::vector<int> shown;
  form.ShowEdgeRoots = [&](const IEdgeRoots& list, int index) {
    EXPECT_EQ(&list, &loops);
    shown.push_back(index);
  };
  EXPECT_EQ(form.windowTitle(), QStringLiteral("枠を選択"));
  // Filling the list calls ShowEdgeRoots for no row, so nothing is drawn until a row is selected.
  EXPECT_EQ(form.SetEdgeRoots(loops), 1);
  ASSERT_EQ(form.ListBox1->count(), 3);
  EXPECT_EQ(form.ListBox1->item(0)->text(), QStringLiteral("Root0Points4"));
  EXPECT_EQ(form.ListBox1->item(1)->text(), QStringLiteral("Root1Points3"));
  EXPECT_EQ(form.ListBox1->item(2)->text(), QStringLiteral("Root2Points5"));
  EXPECT_TRUE(shown.empty());
  form.show();
  // Keys and a mouse click change the current row, and each change passes the new row index to
  // ShowEdgeRoots. OK leaves the last row, 1, as ChosenIndex.
  QTest::keyClick(form.ListBox1, Qt::Key_Down);
  QTest::keyClick(form.ListBox1, Qt::Key_End);
  const QRect first = form.ListBox1->visualItemRect(form.ListBox1->item(0));
  QTest::mouseClick(form.ListBox1->viewport(), Qt::LeftButton, {}, first.center());
  QTest::keyClick(form.ListBox1, Qt::Key_Down);
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0, 1}));
  QTest::mouseClick(form.BitBtnOk, Qt::LeftButton);
  EXPECT_EQ(form.result(), mrOk);
  EXPECT_EQ(form.ChosenIndex, 1);
  // Closed, the dialog has let go of the list.
  form.ListBox1->setCurrentRow(2);
  form.ListBox1Click(form.ListBox1);
  EXPECT_EQ(shown.size(), 5u);
}

// Pocket dialog.

struct PocketValuesOfTheCaller {
  // These values map onto the dialog as follows: Turn 0 with Side 1 is RadioGroup1 row 1,
  // PlungeAtStart is RadioGroup2 index 1, and Lift is RadioGroup3 index 2. A PathDirection of -1
  // leaves RadioGroup4 with no item.
  PocketValues values = {.Diameter = 8,
                         .Allowance = 0.3,
                         .Step = 4,
                         .Turn = 0,
                         .Side = 1,
                         .MaximumCount = 40,
                         .GainR = 0.5,
                         .PathDirection = -1};
  PocketFirstMove firstMove = PocketFirstMove::PlungeAtStart;
  PocketLastMove lastMove = PocketLastMove::Lift;

  // The form keeps the three pointers and writes through them on the first accepted OK only.
  void Bind(TPocketPassForm& form) { form.SetValues(&values, &firstMove, &lastMove); }
};

// Edit4 holds the diameter, Edit2 the allowance, Edit1 the step, Edit3 GainR and Edit5 the maximum
// count. No kind is chosen until a kind button is pressed.
TEST_F(CommandDialogs, PocketDialogShowsTheBoundValues) {
  TPocketPassForm form;
  PocketValuesOfTheCaller caller;
  caller.Bind(form);
  form.FormShow();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("ポケット加工"));
  EXPECT_EQ(form.Edit4->text(), "8");
  EXPECT_EQ(form.Edit2->text(), "0.3");
  EXPECT_EQ(form.Edit1->text(), "4");
  EXPECT_EQ(form.Edit3->text(), "0.5");
  EXPECT_EQ(form.Edit5->text(), "40");
  EXPECT_EQ(form.RadioGroup1->ItemIndex(), 1);
  EXPECT_EQ(form.RadioGroup1->Item(1), QStringLiteral("右回り　左オフセット"));
  EXPECT_EQ(form.RadioGroup2->ItemIndex(), 1);
  EXPECT_EQ(form.RadioGroup3->ItemIndex(), 2);
  EXPECT_EQ(form.RadioGroup4->ItemIndex(), -1);
  EXPECT_EQ(form.Request.Kind, std::nullopt);
  EXPECT_FALSE(form.RadioGroup4->isVisibleTo(&form));
}

// RadioGroup4 is visible only while the zigzag kind is chosen.
TEST_F(CommandDialogs, PocketKindButtonsAndThePathDirection) {
  TPocketPassForm form;
  const struct {
    QToolButton* button;
    PocketKind kind;
  } cases[] = {{form.SpeedButton2, PocketKind::Zigzag},
               {form.SpeedButton3, PocketKind::Island},
               {form.SpeedButton1, PocketKind::Contour}};
  for (const auto& c : cases) {
    c.button->click();
    EXPECT_EQ(form.Request.Kind, c.kind);
    EXPECT_EQ(form.RadioGroup4->isVisibleTo(&form), c.kind == PocketKind::Zigzag);
  }
}

TEST_F(CommandDialogs, PocketOkWritesBackThroughTheBindingOnce) {
  const struct {
    int row;
    int counterClockwise, leftOffset;
  } rows[] = {{0, 1, 1}, {1, 0, 1}, {2, 1, 0}, {3, 0, 0}};
  for (const auto& r : rows) {
    TPocketPassForm form;
    PocketValuesOfTheCaller caller;
    caller.Bind(form);
    form.FormShow();
    form.Edit4->setText(QStringLiteral("12"));
    form.Edit2->setText(QStringLiteral("0.1"));
    form.Edit1->setText(QStringLiteral("5.5"));
    form.Edit3->setText(QStringLiteral("1"));
    form.Edit5->setText(QStringLiteral("30"));
    form.RadioGroup1->SetItemIndex(r.row);
    form.RadioGroup2->SetItemIndex(2);
    form.RadioGroup3->SetItemIndex(1);
    form.SpeedButton2->click();
    // The RadioGroup4 index is written as the PathDirection itself, so index 4 gives 4.
    form.RadioGroup4->SetItemIndex(4);
    form.OkBitBtnClick(form.OkBitBtn);
    EXPECT_EQ(form.result(), mrOk);
    EXPECT_EQ(caller.values.Diameter, 12);
    EXPECT_EQ(caller.values.Allowance, 0.1);
    EXPECT_EQ(caller.values.Step, 5.5);
    EXPECT_EQ(caller.values.GainR, 1);
    EXPECT_EQ(caller.values.MaximumCount, 30);
    EXPECT_EQ(caller.values.Turn, r.counterClockwise) << r.row;
    EXPECT_EQ(caller.values.Side, r.leftOffset) << r.row;
    EXPECT_EQ(caller.firstMove, PocketFirstMove::RampAlongFirstCut);
    EXPECT_EQ(caller.lastMove, PocketLastMove::ReturnToStart);
    EXPECT_EQ(caller.values.PathDirection, 4);
    EXPECT_EQ(form.Request.Kind, PocketKind::Zigzag);
    // The binding is gone: the next OK changes only the dialog's values.
    form.Edit4->setText(QStringLiteral("20"));
    form.OkBitBtnClick(form.OkBitBtn);
    EXPECT_EQ(form.Request.Values.Diameter, 20);
    EXPECT_EQ(caller.values.Diameter, 12);
  }
}

TEST_F(CommandDialogs, PocketFieldThatHoldsNoNumberWritesNothing) {
  // "2.5x" is refused in the diameter field and in the count field. The valid allowance of 0.7 is
  // then written neither to the caller nor to Request, and each refusal adds one message.
  for (TEdit* TPocketPassForm::*field : {&TPocketPassForm::Edit4, &TPocketPassForm::Edit5}) {
    TPocketPassForm form;
    PocketValuesOfTheCaller caller;
    caller.Bind(form);
    form.FormShow();
    form.Edit2->setText(QStringLiteral("0.7"));
    (form.*field)->setText(QStringLiteral("2.5x"));
    form.setResult(mrNone);
    form.OkBitBtnClick(form.OkBitBtn);
    EXPECT_EQ(form.result(), mrNone);
    EXPECT_EQ(caller.values.Allowance, 0.3);
    EXPECT_EQ(form.Request.Values.Allowance, 0.3);
  }
  EXPECT_EQ(Host.Messages.size(), 2u);
}

// Cancelling also drops the binding, so a later OK changes only the dialog's own values.
TEST_F(CommandDialogs, PocketCancelDropsTheBinding) {
  TPocketPassForm form;
  PocketValuesOfTheCaller caller;
  caller.Bind(form);
  form.FormShow();
  form.Edit4->setText(QStringLiteral("3"));
  form.reject();
  form.OkBitBtnClick(form.OkBitBtn);
  EXPECT_EQ(form.Request.Values.Diameter, 3);
  EXPECT_EQ(caller.values.Diameter, 8);
}

// The zigzag and the island pocket rough one step apart: a step that does not clear the pocket
// is told, and the dialog stays open with its values and the caller's as they were.
TEST_F(CommandDialogs, PocketStepThatDoesNotClearKeepsTheDialogOpen) {
  for (QToolButton* TPocketPassForm::*kind :
       {&TPocketPassForm::SpeedButton2, &TPocketPassForm::SpeedButton3}) {
    Host.Messages.clear();
    TPocketPassForm form;
    PocketValuesOfTheCaller caller;
    caller.Bind(form);
    form.FormShow();
    (form.*kind)->click();
    // The step of 8 equals the diameter of 8 that the caller bound, and with an allowance of 0.7
    // it is refused for both the zigzag and the island kinds.
    form.Edit2->setText(QStringLiteral("0.7"));
    form.Edit1->setText(QStringLiteral("8"));
    form.RadioGroup1->SetItemIndex(3);
    form.RadioGroup2->SetItemIndex(0);
    form.setResult(mrNone);
    form.OkBitBtnClick(form.OkBitBtn);
    EXPECT_EQ(form.result(), mrNone);
    ASSERT_EQ(Host.Messages.size(), 1u);
    EXPECT_EQ(Host.Messages[0].Text, PocketRefusalText(PocketRefusal::UnclearedStep));
    EXPECT_EQ(form.Request.Values.Allowance, 0.3);
    EXPECT_EQ(form.Request.Values.Step, 4);
    EXPECT_EQ(form.Request.Values.Side, 1);
    EXPECT_EQ(form.Request.FirstMove, PocketFirstMove::PlungeAtStart);
    EXPECT_EQ(caller.values.Allowance, 0.3);
    // The contour pocket does not rough: the same step is taken.
    form.SpeedButton1->click();
    form.OkBitBtnClick(form.OkBitBtn);
    EXPECT_EQ(form.result(), mrOk);
    EXPECT_EQ(caller.values.Step, 8);
    EXPECT_EQ(caller.values.Turn, 0);
    EXPECT_EQ(caller.values.Side, 0);
  }
}

// A diameter, allowance or slow-down radius below 0 is told by its own message, before anything
// is said of the step measured against it, whatever the kind; the dialog stays open and nothing
// is written.
TEST_F(CommandDialogs, PocketLengthBelowZeroIsToldBeforeTheStep) {
  // Each round calls FormShow, which refills the fields from the caller's unchanged values, so
  // only one field is below zero at a time. The OK press goes through the button's click and not
  // through the handler directly.
  for (QToolButton* TPocketPassForm::*kind :
       {&TPocketPassForm::SpeedButton1, &TPocketPassForm::SpeedButton2,
        &TPocketPassForm::SpeedButton3}) {
    TPocketPassForm form;
    PocketValuesOfTheCaller caller;
    caller.Bind(form);
    (form.*kind)->click();
    for (TEdit* TPocketPassForm::*field :
         {&TPocketPassForm::Edit4, &TPocketPassForm::Edit2, &TPocketPassForm::Edit3}) {
      Host.Messages.clear();
      form.FormShow();
      (form.*field)->setText(QStringLiteral("-10"));
      form.setResult(mrNone);
      form.OkBitBtn->click();
      EXPECT_EQ(form.result(), mrNone);
      ASSERT_EQ(Host.Messages.size(), 1u);
      EXPECT_EQ(Host.Messages[0].Text,
                QStringLiteral("カッター直径、仕上げ代、粗挽き時の減速Rは0以上の数にしてください"));
      EXPECT_EQ(caller.values.Diameter, 8);
      EXPECT_EQ(caller.values.Allowance, 0.3);
    }
  }
}
}  // namespace
