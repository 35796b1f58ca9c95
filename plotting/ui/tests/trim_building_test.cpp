// Building a Trim-mode path by clicks on the path tab, and taking points out of it again.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "drawing_fixtures.h"
#include "platform_ui/check_list_box.h"
#include "platform_ui/radio_group.h"
#include "trim_tab_fixture.h"

namespace {

// The circle of radius 20 about (20, 0) passes through a and b, so a pick from a to b has three
// candidates (two arcs and the line), while a to c is joined by the line alone.
class TrimBuilding : public TrimTab {
 protected:
  TrimBuilding() {
    AddPoint(Cal, 0, 0, "a");
    AddPoint(Cal, 40, 0, "b");
    AddPoint(Cal, 40, 30, "c");
    AddCircle(Cal, 20, 0, 20, "ring");  // through a and b
    Now.StarPoint = Pt(0, -40, "start");
  }
};

TEST_F(TrimBuilding, TheFirstPickRunsFromTheStartPoint) {
  Bind();
  ClickAt(0, 0);
  // The first block joins the start point to the pick, and the first point of the path is the pick
  // itself, not the start.
  EXPECT_EQ(BlockLabels(), std::vector<std::string>{"G1Start,a"});
  const TRIMLINE& block = Now.Path.Lines.Data[0];
  EXPECT_EQ(block.Start.y, -40);
  EXPECT_STREQ(block.Start.Name, "start");
  EXPECT_STREQ(block.End.Name, "a");
  EXPECT_EQ(PointNames(), std::vector<std::string>{"a"});
  EXPECT_EQ(Rows(*Frame.tlist), std::vector<std::string>{"G1Start,a"});
  EXPECT_EQ(Rows(*Frame.blist), std::vector<std::string>{"a"});
  EXPECT_TRUE(Frame.olist->Checked(0));
  // Only the straight line joins them: no dialog.
  EXPECT_TRUE(Host.ModalForms.empty());
}

TEST_F(TrimBuilding, TheJoinDialogChoosesTheElement) {
  Bind();
  ClickAt(0, 0);
  int previewed = 0;
  Host.AnswerModal([&](QDialog&) {
    // Row 1 is the counter-clockwise arc; from a at (0, 0) to b at (40, 0) about (20, 0), it
    // passes the lowest point (20, -20), where the preview is counted.
    Select.ListBox1->setCurrentRow(1);
    Select.ListBox1Click(Select.ListBox1);
    // The clicked candidate is shown in aqua.
    previewed = CountNear(20, -20, 1, clAqua);
    Select.BitBtnOkClick(Select.BitBtnOk);
    return Select.result();
  });
  ClickAt(40, 0);
  EXPECT_GT(previewed, 0);
  ASSERT_EQ(Host.ModalForms.size(), 1u);
  EXPECT_EQ(Host.ModalForms[0], QStringLiteral("補間を選択"));
  EXPECT_EQ(Rows(*Select.ListBox1), (std::vector<std::string>{"abringG2", "abringG3", "abG1"}));
  // The pitch field stays hidden, because no spline joins the two points.
  EXPECT_FALSE(Select.Edit1->isVisibleTo(&Select));
  const TRIMLINE& arc = Now.Path.Lines.Data[1];
  EXPECT_STREQ(arc.Label, "G3a,b");
  EXPECT_EQ(arc.G, kCounterClockwiseArc);
  EXPECT_EQ(arc.R, 20);
  EXPECT_EQ(arc.Center.x, 20);
}

TEST_F(TrimBuilding, ACancelledChoiceAddsNothingAndKeepsTheModifiers) {
  Bind();
  ClickAt(0, 0);
  Frame.TBZMove->setChecked(true);
  ClickAt(40, 0);  // no answer: the dialog is cancelled
  EXPECT_EQ(BlockLabels().size(), 1u);
  EXPECT_EQ(PointNames().size(), 1u);
  EXPECT_EQ(Frame.tlist->count(), 1);
  // Since nothing was added, the Z-move button stays checked for the next pick.
  EXPECT_TRUE(Frame.TBZMove->isChecked());
}

// Alt makes the block rapid without asking, on the first candidate's geometry.
TEST_F(TrimBuilding, AltGivesARapidMoveWithoutTheDialog) {
  Bind();
  ClickAt(0, 0);
  // Alt takes row 0 without a dialog: the clockwise arc's centre and radius of 20, but the label
  // and G of a rapid.
  ClickWith(40, 0, {ssAlt});
  EXPECT_TRUE(Host.ModalForms.empty());
  const TRIMLINE& rapid = Now.Path.Lines.Data[1];
  EXPECT_STREQ(rapid.Label, "G0a,b");
  EXPECT_EQ(rapid.G, kRapidMotion);
  EXPECT_EQ(rapid.R, 20);
  EXPECT_EQ(rapid.Center.x, 20);
}

TEST_F(TrimBuilding, HeldKeysAndButtonsMarkTheBlock) {
  Bind();
  // With FKey 2, the Shift pick gets kDepthToInitialHeight; with FKey 0, Shift and Ctrl give
  // kDepthToggle and Offset 1.
  Frame.FKey = 2;
  ClickWith(0, 0, {ssShift});
  Frame.FKey = 0;
  ClickWith(40, 30, {ssShift, ssCtrl});
  Frame.TBOffset->setChecked(true);
  Frame.TBRappid->setChecked(true);
  Frame.TBZMove->setChecked(true);
  // Each of the three checked buttons marks this block (G0, ZM, Of), and each is released after
  // one use.
  ClickAt(0, 0);
  EXPECT_EQ(BlockLabels(),
            (std::vector<std::string>{"G1Start,a+ZM", "G1a,c+ZM+Of", "G0c,a+ZM+Of"}));
  EXPECT_EQ(Now.Path.Lines.Data[0].ZMove, kDepthToInitialHeight);
  EXPECT_EQ(Now.Path.Lines.Data[1].ZMove, kDepthToggle);
  EXPECT_EQ(Now.Path.Lines.Data[1].Offset, 1);
  EXPECT_FALSE(Frame.TBOffset->isChecked());
  EXPECT_FALSE(Frame.TBRappid->isChecked());
  EXPECT_FALSE(Frame.TBZMove->isChecked());
  // A path point may be picked again: the path is closed.
  EXPECT_EQ(PointNames(), (std::vector<std::string>{"a", "c", "a"}));
}

TEST_F(TrimBuilding, OutsideTrimModeAPickOnlyJoinsThePoints) {
  Host.AnswerMessage(mrYes);
  Bind();
  // The message is answered yes beforehand, and the handler is then called by hand after
  // unchecking.
  Frame.VextralMode->setChecked(false);
  Frame.VextralModeClick(Frame.VextralMode);
  ClickAt(0, 0);
  ClickAt(40, 0);
  EXPECT_EQ(PointNames(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Now.Path.Lines.Count, 0);
  EXPECT_TRUE(Host.ModalForms.empty());
}

TEST_F(TrimBuilding, CheckingAPointInTheObjectListPicksIt) {
  Bind();
  // Row 2 is c, the third point added; checking it picks c as a mouse click would.
  Frame.olist->SetItemIndex(2);
  Frame.olist->SetChecked(2, true);
  Frame.olistClickCheck(Frame.olist);
  EXPECT_EQ(BlockLabels(), std::vector<std::string>{"G1Start,c"});
  // "ring" names a circle, not a point, and "nothing" names no entity, so neither adds a point.
  Frame.SelectDrawingPoint("ring");
  Frame.SelectDrawingPoint("nothing");
  EXPECT_EQ(PointNames(), std::vector<std::string>{"c"});
}

TEST_F(TrimBuilding, CancellingTheApproachAddsNothingButReleasesTheButton) {
  AddSegment(Cal, -50, -10, 50, -10, "edge");
  Bind();
  ClickAt(0, 0);
  Frame.TBAprochR->setChecked(true);
  ClickAt(40, 0);  // the join dialog, then the approach dialog, both cancelled
  // The join is answered with row 2, the line, but the approach dialog is left unanswered: three
  // modal showings in all, and no block added.
  ChooseJoin(2);
  Frame.TBAprochR->setChecked(true);
  ClickAt(40, 0);
  EXPECT_EQ(Host.ModalForms.size(), 3u);
  EXPECT_EQ(Host.ModalForms[2], QStringLiteral("アプローチ"));
  EXPECT_EQ(BlockLabels().size(), 1u);
  EXPECT_FALSE(Frame.TBAprochR->isChecked());
  EXPECT_EQ(Frame.AprochCount, 0);
}

// The approach dialog shows the approach length of the tab and twice the tool radius.
TEST_F(TrimBuilding, TheApproachDialogGetsTheTabsValues) {
  Bind();
  Frame.ToolRadius = 3;
  // Edit5's 7.5 goes to the form's first field as it stands; the tool radius of 3 goes to the
  // second field doubled as "6".
  Frame.Edit5->setText("7.5");
  Frame.TBAprochL->setChecked(true);
  Host.AnswerModal([](QDialog& shown) {
    auto& form = dynamic_cast<TAprochForm&>(shown);
    EXPECT_EQ(form.Edit1->text(), "7.5");
    EXPECT_EQ(form.Edit2->text(), "6");
    // No approach direction is preselected (index -1).
    EXPECT_EQ(form.RadioGroup1->ItemIndex(), -1);
    EXPECT_EQ(form.RadioGroup1->Item(2), QStringLiteral("径方向入り"));
    return static_cast<int>(mrCancel);
  });
  ClickAt(0, 0);
  EXPECT_EQ(Host.ModalForms.size(), 1u);
  EXPECT_FALSE(Frame.TBAprochL->isChecked());
}

TEST_F(TrimBuilding, RemovingAMiddlePointJoinsThePathAcross) {
  Bind();
  ClickAt(0, 0);
  // c to b is joined by the line alone, so only the later rejoin of a to b asks; ChooseJoin
  // answers that dialog.
  ClickAt(40, 30);
  ClickAt(40, 0);
  ASSERT_EQ(BlockLabels().size(), 3u);
  ChooseJoin(0);
  RightClickAt(40, 30);
  // The rejoined block takes the candidate's row label, not the "G2a,b" form.
  EXPECT_EQ(BlockLabels(), (std::vector<std::string>{"G1Start,a", "abringG2"}));
  EXPECT_EQ(Rows(*Frame.tlist), (std::vector<std::string>{"G1Start,a", "abringG2"}));
  EXPECT_EQ(Rows(*Frame.blist), (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(Frame.olist->Checked(2));
  EXPECT_TRUE(Frame.olist->Checked(1));
}

TEST_F(TrimBuilding, ACancelledRejoinKeepsThePathAndTheLists) {
  Bind();
  ClickAt(0, 0);
  ClickAt(40, 30);
  ClickAt(40, 0);
  Frame.RemovePathPointByName("c");  // the dialog is cancelled
  EXPECT_EQ(BlockLabels().size(), 3u);
  EXPECT_EQ(Frame.blist->count(), 3);
  EXPECT_TRUE(Frame.olist->Checked(2));
  // A block's label names no point.
  Frame.RemovePathPointByName("G1Start,a");
  EXPECT_EQ(PointNames().size(), 3u);
}

// A spline between the two points is followed at the pitch of the dialog; a pitch that is no
// positive number is refused with the dialog open.
TEST_F(TrimBuilding, ASplineIsFollowedAtThePitchOfTheDialog) {
  MSpline spline;
  spline.Kind = 6;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, -10.0}, {30.0, -10.0}, {40.0, 0.0}}) {
    spline.Spline::Points.Add(Pt(x, y));
  }
  CopyField(spline.Name, "curve");
  Cal.Splines.Add(spline);
  Bind();
  ClickAt(0, 0);
  // Row 2 is the spline candidate; a pitch of 0 brings a message and adds no block.
  ChooseJoin(2, "0");
  ClickAt(40, 0);
  ASSERT_EQ(Host.Messages.size(), 1u);
  EXPECT_EQ(BlockLabels().size(), 1u);
  ChooseJoin(2, "0.5");
  ClickAt(40, 0);
  EXPECT_TRUE(Select.Edit1->isVisibleTo(&Select));
  EXPECT_EQ(Select.Pitch, 0.5);
  // One block for each span between the spline's four points, with the inner points and b appended
  // to the point list.
  EXPECT_EQ(BlockLabels(),
            (std::vector<std::string>{"G1Start,a", "curveP0curveP1curve", "curveP1curveP2curve",
                                      "curveP2curveP3curve"}));
  EXPECT_EQ(PointNames(), (std::vector<std::string>{"a", "curveP1", "curveP2", "curveP3", "b"}));
}

}  // namespace
