// The join, block and approach dialogs of the path tab.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "drawing_fixtures.h"
#include "platform_ui/modal_result.h"
#include "platform_ui/radio_group.h"
#include "platform_ui/scripted_dialog_host.h"
#include "plotting_ui/aproch_form.h"
#include "plotting_ui/select_form.h"
#include "plotting_ui/trim_form.h"
#include "settings/setting.h"
#include "test_support/settings_sandbox.h"

namespace {

// Each test gets a temporary settings folder and a scripted dialog host, so message boxes land in
// Host.Messages and nothing is shown.
class PathDialogs : public testing::Test {
 protected:
  SettingsSandbox Settings;
  TScriptedDialogHost Host;
  // Installed is built from Host, so it must be declared after Host; members are constructed in
  // declaration order.
  ScopedDialogHost Installed{Host};
};

// Approach dialog.

TEST_F(PathDialogs, ApproachDialogIsLabelledByKindAndStartsWithoutADirection) {
  TAprochForm form;
  double diameter = 6;
  double radius = 5;
  int direction = 2;
  // The radius goes to Edit1 and the diameter to Edit2, against the argument order: 5 and 6 below.
  form.SetValues(&diameter, &radius, &direction, 1);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("アプローチ"));
  EXPECT_EQ(form.Edit1Label->text(), QStringLiteral("距離"));
  EXPECT_EQ(form.RadioGroup1->Item(3), QStringLiteral("径方向出"));
  EXPECT_EQ(form.RadioGroup1->ItemIndex(), 2);
  EXPECT_EQ(form.Edit1->text(), "5");
  EXPECT_EQ(form.Edit2->text(), "6");
  direction = -1;
  // Null value pointers still relabel the dialog for kind 0, and a direction of -1 leaves no radio
  // item chosen.
  form.SetValues(nullptr, nullptr, &direction, 0);
  EXPECT_EQ(form.Edit1Label->text(), QStringLiteral("円弧半径"));
  EXPECT_EQ(form.RadioGroup1->Item(0), QStringLiteral("左回り入り"));
  EXPECT_EQ(form.RadioGroup1->ItemIndex(), -1);
  form.RadioGroup1->SetItemIndex(1);
  // Kind 7 leaves the item texts of kind 0 in place; going back to kind 1 drops the item just
  // chosen.
  form.SetKindLabels(7);
  EXPECT_EQ(form.RadioGroup1->Item(0), QStringLiteral("左回り入り"));
  form.SetKindLabels(1);
  EXPECT_EQ(form.RadioGroup1->ItemIndex(), -1);
}

TEST_F(PathDialogs, ApproachOkWritesBackAndLetsGo) {
  TAprochForm form;
  double diameter = 6;
  double radius = 5;
  int direction = -1;
  form.SetValues(&diameter, &radius, &direction, 0);
  form.Edit1->setText("2.5");
  form.Edit2->setText("8");
  // OK copies Edit1 into radius and Edit2 into diameter, keeps direction at -1 while no item is
  // chosen, and then unbinds the variables.
  form.BitBtn1Click(form.BitBtn1);
  EXPECT_EQ(form.result(), mrOk);
  EXPECT_EQ(radius, 2.5);
  EXPECT_EQ(diameter, 8);
  EXPECT_EQ(direction, -1);
  EXPECT_FALSE(form.Fields.IsBound());

  // After the unbind the dialog must be bound again; the chosen item 3 is then stored as direction
  // 3.
  form.SetValues(&diameter, &radius, &direction, 0);
  form.RadioGroup1->SetItemIndex(3);
  form.BitBtn1Click(form.BitBtn1);
  EXPECT_EQ(direction, 3);
}

TEST_F(PathDialogs, ApproachCancelOrAFieldWithoutANumberWritesNothing) {
  TAprochForm form;
  double diameter = 6;
  double radius = 5;
  int direction = -1;
  form.SetValues(&diameter, &radius, &direction, 0);
  form.Edit1->setText("abc");
  form.RadioGroup1->SetItemIndex(0);
  // The result is reset so the test can tell that the refused OK did not set mrOk.
  form.setResult(mrNone);
  form.BitBtn1Click(form.BitBtn1);
  EXPECT_EQ(form.result(), mrNone);
  EXPECT_EQ(Host.Messages.size(), 1u);
  // One field without a number blocks every write, including the radio choice, which would have
  // made direction 0.
  EXPECT_EQ(radius, 5);
  EXPECT_EQ(direction, -1);
  // Closing lets go of the variables: a later OK cannot reach them.
  form.reject();
  EXPECT_FALSE(form.Fields.IsBound());
  form.Edit1->setText("9");
  form.BitBtn1Click(form.BitBtn1);
  EXPECT_EQ(radius, 5);
  EXPECT_EQ(diameter, 6);
  // Every binding shows the variables' current values.
  form.SetValues(&diameter, &radius, &direction, 0);
  // Edit1 shows 5 again, not the 9 typed while unbound.
  EXPECT_EQ(form.Edit1->text(), "5");
}

// Join dialog.

TEST_F(PathDialogs, JoinDialogListsOnlyWhenThereIsAChoice) {
  TCal cal;
  // A circle of radius 10 about the origin: (10, 0) and (0, 10) lie on it, (30, 0) and (40, 0) do
  // not.
  AddCircle(cal, 0, 0, 10, "circle5");
  TSelectForm form;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("補間を選択"));
  // With no choice the label is built from the two point names and G1, "p" + "q" + "G1", and no
  // curve is taken.
  EXPECT_FALSE(form.ListJoinCandidates(cal, Pt(30, 0, "p"), Pt(40, 0, "q")));
  EXPECT_EQ(form.ListBox1->count(), 0);
  EXPECT_STREQ(form.Choice.Label, "pqG1");
  EXPECT_EQ(form.Curve, nullptr);

  // Both points lie on the circle, so three rows are listed with the first selected, and the label
  // adds the circle's name and G2.
  EXPECT_TRUE(form.ListJoinCandidates(cal, Pt(10, 0, "point1"), Pt(0, 10, "point2")));
  EXPECT_EQ(form.ListBox1->count(), 3);
  EXPECT_EQ(form.ListBox1->currentRow(), 0);
  EXPECT_STREQ(form.Choice.Label, "point1point2circle5G2");
  // The pitch field is shown only when a spline joins the points.
  EXPECT_FALSE(form.Edit1->isVisibleTo(&form));
  form.ListBox1->setCurrentRow(2);
  form.BitBtnOkClick(form.BitBtnOk);
  EXPECT_EQ(form.result(), mrOk);
  EXPECT_EQ(form.Choice.G, kFeedMotion);
}

TEST_F(PathDialogs, JoinDialogTakesTheSplineOfTheChosenCandidate) {
  TCal cal;
  // Both splines run from (0, 0) to (10, 0), so each joins the two points.
  for (const char* name : {"s1", "s2"}) {
    MSpline spline;
    spline.Spline::Points.Add(Pt(0, 0));
    spline.Spline::Points.Add(Pt(10, 0));
    CopyField(spline.Name, name);
    cal.Splines.Add(spline);
  }
  TSelectForm form;
  ASSERT_TRUE(form.ListJoinCandidates(cal, Pt(0, 0), Pt(10, 0)));
  EXPECT_TRUE(form.Edit1->isVisibleTo(&form));
  EXPECT_EQ(form.Curve, &cal.Splines.Data[0]);
  form.ListBox1->setCurrentRow(1);
  form.Edit1->setText("0.05");
  // Row 1 with a pitch of 0.05 takes the second spline, the pitch, and the forward
  // spline-following code.
  form.BitBtnOkClick(form.BitBtnOk);
  EXPECT_EQ(form.Curve, &cal.Splines.Data[1]);
  EXPECT_EQ(form.Pitch, 0.05);
  EXPECT_EQ(form.Choice.G, kFollowSplineForward);
}

TEST_F(PathDialogs, JoinDialogRefusesAPitchThatIsNoPositiveNumber) {
  TCal cal;
  MSpline spline;
  spline.Spline::Points.Add(Pt(0, 0));
  spline.Spline::Points.Add(Pt(10, 0));
  cal.Splines.Add(spline);
  TSelectForm form;
  ASSERT_TRUE(form.ListJoinCandidates(cal, Pt(0, 0), Pt(10, 0)));
  form.ListBox1->setCurrentRow(1);
  // Zero, a negative number and text are each refused with one message and a result left at
  // mrNone.
  for (const char* text : {"0", "-1", "x"}) {
    form.setResult(mrNone);
    form.Edit1->setText(text);
    form.BitBtnOkClick(form.BitBtnOk);
    EXPECT_EQ(form.result(), mrNone) << text;
  }
  EXPECT_EQ(Host.Messages.size(), 3u);
  // Pitch keeps 0.2 because no OK went through, though the code of row 1 is already set as the
  // choice.
  EXPECT_EQ(form.Pitch, 0.2);
  EXPECT_EQ(form.Choice.G, kFollowSplineForward);
}

// Block dialog.

class BlockDialog : public PathDialogs {
 protected:
  // The base block is a straight move from (0, 0) to (10, 0) with D 12.
  BlockDialog() {
    Block.Start = Pt(0, 0);
    Block.End = Pt(10, 0);
    Block.D = 12;
  }
  void TypeRadius(const char* text, int entry) {
    Form.RadioGroup1->SetItemIndex(entry);
    Form.Edit2->setText(text);
    // The radius rule runs when Edit2 is left, so the test fires the exit handler after typing.
    Form.Edit2Exit(Form.Edit2);
  }

  TRIMLINE Block;
  TTrimForm Form;
};

TEST_F(BlockDialog, ShowsTheBlock) {
  // Coordinates are shown with six decimals, D as a plain number, and R with six decimals as well.
  Block.Center = Pt(5, -3);
  Block.R = 2.5;
  Block.G = 41;
  Block.ZMove = kDepthPlunge;
  Form.SetTrimLine(Block);
  EXPECT_EQ(Form.windowTitle(), QStringLiteral("移動ブロックの状態"));
  EXPECT_EQ(Form.Label6->text(), "10.000000");
  EXPECT_EQ(Form.Label13->text(), "5.000000");
  EXPECT_EQ(Form.Label15->text(), "-3.000000");
  EXPECT_EQ(Form.Label1->text(), "X");
  EXPECT_EQ(Form.Label14->text(), "Y");
  EXPECT_EQ(Form.Edit1->text(), "12");
  EXPECT_EQ(Form.Edit2->text(), "2.500000");
  // G 41 is radio item 5; a code with no item, such as forward spline-following, leaves none
  // chosen.
  EXPECT_EQ(Form.RadioGroup1->ItemIndex(), 5);
  EXPECT_TRUE(Form.ChZmove->isChecked());
  Block.G = kFollowSplineForward;
  Form.SetTrimLine(Block);
  EXPECT_EQ(Form.RadioGroup1->ItemIndex(), -1);
}

TEST_F(BlockDialog, ZxModeNamesTheAxesZAndXAndHalvesTheSecond) {
  SysSetting.XYMode = false;
  Block.Start = Pt(0, 20);
  // Start (0, 20) shows as 0 and 10: in ZX mode the second coordinate is halved.
  Form.SetTrimLine(Block);
  EXPECT_EQ(Form.Label1->text(), "Z");
  EXPECT_EQ(Form.Label2->text(), "X");
  EXPECT_EQ(Form.Label3->text(), "0.000000");
  EXPECT_EQ(Form.Label4->text(), "10.000000");
}

TEST_F(BlockDialog, OkKeepsALineBlockButMakesEveryZMoveKindOne) {
  Block.ZMove = kDepthToInitialHeight;
  Form.SetTrimLine(Block);
  // With ChZmove ticked OK stores kDepthToggle, whatever depth kind the block had; a line stays a
  // line with R 0.
  Form.Ok(Form.BitBtn1);
  EXPECT_EQ(Form.result(), mrOk);
  EXPECT_EQ(Block.G, kFeedMotion);
  EXPECT_EQ(Block.D, 12);
  EXPECT_EQ(Block.R, 0);
  EXPECT_EQ(Block.End.x, 10);
  EXPECT_EQ(Block.ZMove, kDepthToggle);
}

TEST_F(BlockDialog, OkStoresCodeDAndZMove) {
  Form.SetTrimLine(Block);
  Form.RadioGroup1->SetItemIndex(5);
  Form.Edit1->setText("3");
  Form.ChZmove->setChecked(true);
  Form.Ok(Form.BitBtn1);
  EXPECT_EQ(Block.G, 41);
  EXPECT_EQ(Block.D, 3);
  EXPECT_EQ(Block.ZMove, kDepthToggle);
  // Without a chosen code the block keeps its own.
  Block.G = kFollowSplineBackward;
  Form.SetTrimLine(Block);
  // No item is chosen for kFollowSplineBackward, so OK leaves G as it was.
  Form.Ok(Form.BitBtn1);
  EXPECT_EQ(Block.G, kFollowSplineBackward);
}

TEST_F(BlockDialog, TheRadiusRuleSetsTheArcOnOk) {
  Form.SetTrimLine(Block);
  // Chord (0, 0) to (10, 0) has half length 5; with radius 10 the centre lies sqrt(100 - 25) =
  // 8.660254 above its middle, at (5, 8.660254).
  TypeRadius("10", 2);
  EXPECT_EQ(Form.Label13->text(), "5.000000");
  EXPECT_EQ(Form.Label15->text(), "8.660254");
  // Nothing reaches the block before OK.
  EXPECT_EQ(Block.G, kFeedMotion);
  EXPECT_EQ(Block.R, 0);
  Form.Ok(Form.BitBtn1);
  EXPECT_EQ(Block.G, kClockwiseArc);
  EXPECT_EQ(Block.R, 10);
  EXPECT_NEAR(Block.Center.y, 8.660254, 1e-6);
  Form.SetTrimLine(Block);
  // Item 3 with radius -10 gives the counter-clockwise arc with its centre below the chord, at y
  // -8.660254.
  TypeRadius("-10", 3);
  Form.Ok(Form.BitBtn1);
  EXPECT_EQ(Block.G, kCounterClockwiseArc);
  EXPECT_EQ(Block.R, -10);
  EXPECT_NEAR(Block.Center.y, -8.660254, 1e-6);
}

TEST_F(BlockDialog, CancelDropsWhatTheRadiusRuleDid) {
  Form.SetTrimLine(Block);
  TypeRadius("10", 3);
  // Cancel leaves the block as it was before the rule ran.
  Form.reject();
  EXPECT_EQ(Block.G, kFeedMotion);
  EXPECT_EQ(Block.R, 0);
  EXPECT_EQ(Block.Center.y, 0);
}

TEST_F(BlockDialog, ARadiusThatCannotBeBuiltOrWithoutAnArcCodeChangesNothing) {
  // Radius 4 is shorter than the half chord 5, so no arc fits: one message, and Edit2 keeps the 4
  // typed.
  Block.R = 1.5;
  Form.SetTrimLine(Block);
  TypeRadius("4", 2);
  ASSERT_EQ(Host.Messages.size(), 1u);
  EXPECT_EQ(Host.Messages[0].Text, "miss");
  EXPECT_EQ(Form.Edit2->text(), "4");
  // Item 1 is no arc code, and an empty text is no radius: both put back the block's own R of 1.5.
  TypeRadius("6", 1);
  EXPECT_EQ(Form.Edit2->text(), "1.500000");
  TypeRadius("", 2);
  EXPECT_EQ(Form.Edit2->text(), "1.500000");
  // OK still stores the clockwise code of item 2 but keeps R 1.5 and the centre the failed rules
  // never set.
  Form.Ok(Form.BitBtn1);
  EXPECT_EQ(Block.G, kClockwiseArc);
  EXPECT_EQ(Block.R, 1.5);
  EXPECT_EQ(Block.Center.x, 0);
}

TEST_F(BlockDialog, ADThatIsNoNumberStoresNothing) {
  Form.SetTrimLine(Block);
  Form.RadioGroup1->SetItemIndex(0);
  // A D that is no number stops OK before anything is stored, including the G of item 0.
  Form.Edit1->setText("x");
  Form.setResult(mrNone);
  Form.Ok(Form.BitBtn1);
  EXPECT_EQ(Form.result(), mrNone);
  EXPECT_EQ(Block.G, kFeedMotion);
  EXPECT_EQ(Block.D, 12);
}

}  // namespace
