// The construction tools on the path tab: their buttons and parameter, their clicks on a small
// drawing and the list commands.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <cmath>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "drawing_fixtures.h"
#include "path_tab_fixture.h"
#include "platform_ui/check_list_box.h"
#include "platform_ui/edit.h"
#include "platform_ui/tool_bar.h"
#include "plotting/construction_registry.h"
#include "plotting/construction_tools.h"

namespace {

// Tests the path tab's construction tools by pressing their buttons and clicking at drawing
// coordinates on small drawings, then reading back the drawing's points, lines and circles, the
// tool bar's state and the pick sequence. The fixture replaces the frame's history push with a
// counter. It replaces the value dialog with a recorder that answers from a queue, so each test
// can count snapshots and script or cancel dialogs. Points are compared as
// name-and-rounded-coordinate strings, so tiny floating errors do not matter. The last test runs
// each tool twice, through its button and through its handler, and requires identical drawings.
class Construction : public PathTab {
 protected:
  Construction() {
    // Each history snapshot only bumps Pushes, so a test can tell whether a click took one even
    // when it built nothing.
    Frame.PushCalHistory = [this] { ++Pushes; };
    // Every dialog is logged with its caption and the value it opened with. The next queued answer
    // is written back as if OK were pressed, and an empty queue acts as Cancel by returning false.
    Frame.AskValue = [this](double& value, const QString& caption) {
      Asked.emplace_back(caption.toStdString(), value);
      if (Answers.empty()) {
        return false;
      }
      value = Answers.front();
      Answers.pop_front();
      return true;
    };
  }
  // The path's only point, from which the perpendicular tools build.
  void SetBase(double x, double y) { Now.Points.Add(Pt(x, y, "base")); }
  // The button pressed as the user presses it: the tool bar's grouping, then its handler.
  static void Press(QToolButton* button) {
    // A disabled button ignores click(), so it is enabled first; click() then toggles the checked
    // state and runs the handler.
    button->setEnabled(true);
    button->click();
  }
  // Names and coordinates of the drawing's points from the given index on.
  std::vector<std::string> PointsFrom(int first) const {
    std::vector<std::string> points;
    // Reads the whole drawing (Cal), not the path, so tool-made points appear beside any the test
    // added.
    for (int i = first; i < Cal.Points.Count; ++i) {
      const MPoint& p = Cal.Points.Data[i];
      points.push_back(std::string(p.Name) + " " + Rounded(p.x) + " " + Rounded(p.y));
    }
    return points;
  }
  static std::string Rounded(double v) {
    // Rounds to three decimals, and adding 0.0 turns a negative zero into 0 so it prints without a
    // sign. For example, -15.0004 becomes -15, which to_string prints as -15.000000.
    const double r = std::round(v * 1000) / 1000 + 0.0;
    std::string text = std::to_string(r);
    // Trailing zeros and then a bare point are cut: -15.000000 becomes -15. and then -15, while
    // 2.500000 becomes 2.5.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
      text.pop_back();
    }
    return text;
  }

  // Number of history snapshots taken through Frame.PushCalHistory.
  int Pushes = 0;
  // Each value dialog shown, as its caption and opening value, in call order.
  std::vector<std::pair<std::string, double>> Asked;
  // Answers for the next dialogs, front first; once empty, each further dialog is cancelled.
  std::deque<double> Answers;
};

TEST_F(Construction, AtMostOneGroupedToolIsDownAndLineExtendStaysWithTheDistanceTools) {
  Bind();
  Press(Frame.COrg);
  Press(Frame.LineExtend);
  EXPECT_TRUE(Frame.LineExtend->isChecked());
  EXPECT_FALSE(Frame.COrg->isChecked());
  // A pick already under way; pressing another grouped tool must restart its sequence, so
  // PickCount drops to 0.
  Frame.PickCount = 1;
  Press(Frame.ChanferMake);
  EXPECT_TRUE(Frame.ChanferMake->isChecked());
  EXPECT_TRUE(Frame.LineExtend->isChecked());
  EXPECT_EQ(Frame.PickCount, 0);
  Frame.PickCount = 1;
  // SLpp releases both the chamfer and the line extension and again resets the pick count.
  Press(Frame.SLpp);
  EXPECT_FALSE(Frame.ChanferMake->isChecked());
  EXPECT_FALSE(Frame.LineExtend->isChecked());
  EXPECT_TRUE(Frame.SLpp->isChecked());
  EXPECT_EQ(Frame.PickCount, 0);
  Press(Frame.SLpp);  // up again: no tool
  EXPECT_FALSE(Frame.SLpp->isChecked());
}

TEST_F(Construction, TheDistanceDialogFillsTheParameterBar) {
  Bind();
  Frame.ToolValue = 1.5;
  Answers = {2.5};
  Press(Frame.LineMakeSd);
  ASSERT_EQ(Asked.size(), 1u);
  // The dialog opens with the current ToolValue 1.5; its answer 2.5 replaces it and is shown in
  // the parameter bar.
  EXPECT_EQ(Asked[0], std::make_pair(std::string("距離"), 1.5));
  EXPECT_EQ(Frame.ToolValue, 2.5);
  EXPECT_TRUE(Frame.TBText->isVisible());
  EXPECT_EQ(Frame.Label1->text(), QStringLiteral("距離"));
  EXPECT_EQ(Frame.TextWidthEdit->text(), QStringLiteral("2.5"));
  // The mono check box is shown only for the stroke-text tool.
  EXPECT_FALSE(Frame.CKTextMono->isVisible());

  Press(Frame.LineMakeSd);  // released: no dialog
  EXPECT_EQ(Asked.size(), 1u);

  Press(Frame.PointMakeOnCircle);  // cancelled: nothing changes
  ASSERT_EQ(Asked.size(), 2u);
  EXPECT_EQ(Asked[1].first, "角度");
  EXPECT_EQ(Frame.ToolValue, 2.5);
  EXPECT_EQ(Frame.Label1->text(), QStringLiteral("距離"));
  // One of the next two presses opens the dialog and takes 90; the other only toggles the button,
  // as a release asks nothing.
  Answers = {90};
  Press(Frame.PointMakeOnCircle);
  Press(Frame.PointMakeOnCircle);
  EXPECT_EQ(Frame.Label1->text(), QStringLiteral("角度"));
  EXPECT_EQ(Frame.TextWidthEdit->text(), QStringLiteral("90"));

  // The stroke-text tool shows the text width.
  Press(Frame.TextToVectorTextBuild);
  EXPECT_EQ(Frame.Label1->text(), QStringLiteral("文字幅"));
  // The field shows the text width 1, not the ToolValue 90 left by the angle tool.
  EXPECT_EQ(Frame.TextWidthEdit->text(), QStringLiteral("1"));
  EXPECT_TRUE(Frame.CKTextMono->isVisible());
  Press(Frame.COrg);
  EXPECT_FALSE(Frame.TBText->isVisible());
}

TEST_F(Construction, TheBarsNumberIsTheParameterOfTheNextClick) {
  AddCircle(Cal, 0, 0, 20);
  Bind();
  // The field is only typed into; the mouse move reads it into ToolValue for the next click.
  Frame.TextWidthEdit->setText(QStringLiteral("2.5"));
  Frame.COrg->setChecked(true);
  MoveTo(20, 0);
  EXPECT_EQ(Frame.ToolValue, 2.5);
}

TEST_F(Construction, TheAxisDialogsBuildTheAxisLine) {
  Bind();
  // One answer for each axis dialog; later dialogs find the queue empty and cancel.
  Answers = {7, 3};
  Press(Frame.PointMakeOnLineX);
  EXPECT_EQ(Asked.back().first, "X値");
  EXPECT_EQ(Frame.HeldLine.Vertical, 1);
  // For x = 7 the held line is vertical with C = -7; for y = 3 below it is horizontal with
  // Intercept 3.
  EXPECT_EQ(Frame.HeldLine.C, -7);
  // Unlike the distance and angle tools, the axis tools leave the parameter bar hidden.
  EXPECT_FALSE(Frame.TBText->isVisible());
  Press(Frame.PointMakeOnLineY);
  EXPECT_EQ(Asked.back().first, "Y値");
  EXPECT_EQ(Frame.HeldLine.Vertical, 0);
  EXPECT_EQ(Frame.HeldLine.Intercept, 3);
  // No answers are left, so any dialog these presses open is cancelled and the held line stays y =
  // 3.
  Press(Frame.PointMakeOnLineX);
  Press(Frame.PointMakeOnLineX);  // cancelled: the axis stays
  EXPECT_EQ(Frame.HeldLine.Intercept, 3);
}

TEST_F(Construction, PerpendicularsThroughThePathsPoint) {
  AddSegment(Cal, -50, 10, 50, 10, "edge");
  Bind();
  Frame.LineMakeSl->setChecked(true);
  ClickAt(20, 10);  // no path point: nothing
  EXPECT_EQ(Cal.Lines.Count, 1);
  EXPECT_EQ(Pushes, 0);
  // The base at (5, -5) lies off the edge, so the perpendicular through it is the vertical x = 5.
  SetBase(5, -5);
  ClickAt(20, 40);  // no line under the cursor
  EXPECT_EQ(Cal.Lines.Count, 1);
  EXPECT_TRUE(Frame.LineMakeSl->isChecked());
  ClickAt(20, 10);
  // The click hits the edge at y = 10: the new vertical line, C = -5 for x = 5, takes the first
  // free name line0, and the one-shot button comes up.
  ASSERT_EQ(Cal.Lines.Count, 2);
  EXPECT_STREQ(Cal.Lines.Data[1].Name, "line0");
  EXPECT_EQ(Cal.Lines.Data[1].Vertical, 1);
  EXPECT_EQ(Cal.Lines.Data[1].C, -5);
  EXPECT_FALSE(Frame.LineMakeSl->isChecked());
  EXPECT_EQ(Pushes, 1);
  // The same perpendicular again adds nothing.
  Frame.LineMakeSl->setChecked(true);
  // An identical perpendicular is not added, yet the click still takes a snapshot, so Pushes
  // reaches 2.
  ClickAt(30, 10);
  EXPECT_EQ(Cal.Lines.Count, 2);
  EXPECT_EQ(Pushes, 2);
}

TEST_F(Construction, ParallelsStayDownAndAlwaysTakeASnapshot) {
  AddSegment(Cal, 0, 0, 40, 0, "edge");
  AddCircle(Cal, 100, 0, 20, "ring");
  AddCircle(Cal, -100, 0, 1, "small");
  Bind();
  Frame.LineMakeSd->setChecked(true);
  // Distance 3 for every click below; each of the four clicks takes a snapshot whether or not it
  // built anything.
  Frame.TextWidthEdit->setText(QStringLiteral("3"));
  // Near the edge's upper side: a parallel at y = 3 over the same x range, 0 to 40.
  ClickAt(20, 2);
  // On the ring of radius 20: a concentric circle offset by 3, radius 23, named circle0.
  ClickAt(120, 0);
  ClickAt(-100, 0);  // inside a circle smaller than the distance: no circle
  ClickAt(0, 100);   // nothing there
  EXPECT_EQ(Pushes, 4);
  EXPECT_TRUE(Frame.LineMakeSd->isChecked());
  ASSERT_EQ(Cal.Lines.Count, 2);
  EXPECT_EQ(Cal.Lines.Data[1].Ps.y, 3);
  EXPECT_EQ(Cal.Lines.Data[1].Pe.x, 40);
  ASSERT_EQ(Cal.Circles.Count, 3);
  EXPECT_STREQ(Cal.Circles.Data[2].Name, "circle0");
  EXPECT_EQ(Cal.Circles.Data[2].R, 23);
}

TEST_F(Construction, PointsFromThePathsPoint) {
  AddSegment(Cal, -50, 10, 50, 10, "edge");
  AddSegment(Cal, -50, -20, 50, -20, "base line");
  Bind();
  // The base lies on the base line at (0, -20); with distance 5 the tools measure from there.
  SetBase(0, -20);
  Frame.TextWidthEdit->setText(QStringLiteral("5"));
  Frame.PointMakeSlp->setChecked(true);
  // Near the edge: the point 5 from the base along the perpendicular toward the edge, (0, -15).
  ClickAt(3, 12);
  EXPECT_FALSE(Frame.PointMakeSlp->isChecked());
  Frame.PointMakeSpp->setChecked(true);
  ClickAt(30, -20);  // on the line, far from both candidates
  EXPECT_FALSE(Frame.PointMakeSpp->isChecked());
  Frame.PointMakeSpp->setChecked(true);
  // Next to the candidate 5 to the left along the base line, so point1 lands at (-5, -20).
  ClickAt(-5, -20);
  EXPECT_EQ(PointsFrom(0), (std::vector<std::string>{"point0 0 -15", "point1 -5 -20"}));
  // Three clicks give three snapshots, including the one that added no point.
  EXPECT_EQ(Pushes, 3);
  // The object list is refreshed with the new names.
  EXPECT_EQ(Rows(*Frame.olist), (std::vector<std::string>{"point0", "point1"}));
}

TEST_F(Construction, ToolsFromThePathsPointDoNothingWithoutOne) {
  AddSegment(Cal, -50, 0, 50, 0, "edge");
  Bind();
  // With no path point, both tools add nothing, stay down and take no snapshot.
  for (QToolButton* tool : {Frame.PointMakeSlp, Frame.PointMakeSpp}) {
    tool->setChecked(true);
    ClickAt(0, 0);
    EXPECT_TRUE(tool->isChecked());
    tool->setChecked(false);
  }
  EXPECT_EQ(Cal.Points.Count, 0);
  EXPECT_EQ(Pushes, 0);
}

TEST_F(Construction, PointsAtTheCursorEndsCentresAnglesAndAxisCrossings) {
  AddSegment(Cal, 0, 0, 40, 0, "line3");
  AddArc(Cal, 100, 0, 20, Pt(120, 0), Pt(100, 20), "bow");
  AddCircle(Cal, -100, 0, 20, "ring");
  Bind();
  Frame.PointMakeOnMouse->setChecked(true);
  // The cursor point is added as point0 and the one-shot button comes up.
  ClickAt(-10, 30);
  EXPECT_FALSE(Frame.PointMakeOnMouse->isChecked());
  Frame.SLpp->setChecked(true);
  // Each SLpp click adds the picked entity's two ends, named after it with Ps and Pe.
  ClickAt(20, 0);
  ClickAt(100 + 20 * std::cos(0.5), 20 * std::sin(0.5));
  Frame.SLpp->setChecked(false);
  Frame.COrg->setChecked(true);
  // On the ring: its centre, named ringOrg.
  ClickAt(-100, 20);
  ClickAt(-100, 0);  // at the centre, not on the circle: nothing
  Frame.COrg->setChecked(false);
  Frame.PointMakeOnCircle->setChecked(true);
  Frame.TextWidthEdit->setText(QStringLiteral("90"));
  // Angle 90 on the ring centred at (-100, 0) with radius 20 gives (-100, 20). After point0 and
  // five named points, the counter names it point6.
  ClickAt(-80, 0);
  Frame.PointMakeOnCircle->setChecked(false);
  Frame.PointMakeOnLineY->setChecked(true);
  Answers = {12};
  // The handler is called directly because the button is already down and a click would release
  // it; the answer 12 holds the line y = 12.
  Frame.PointMakeOnLineYClick(Frame.PointMakeOnLineY);
  // Near the held line: point7 at (-84, 12), and the tool stays down.
  ClickAt(-84, 12);
  EXPECT_TRUE(Frame.PointMakeOnLineY->isChecked());
  // The drawing's point counter counts the named points too.
  EXPECT_EQ(PointsFrom(0),
            (std::vector<std::string>{"point0 -10 30", "line3Ps 0 0", "line3Pe 40 0", "bowPs 120 0",
                                      "bowPe 100 20", "ringOrg -100 0", "point6 -100 20",
                                      "point7 -84 12"}));
  EXPECT_EQ(Pushes, 7);
}

TEST_F(Construction, CrossingsOfTheEntitiesUnderTheCursor) {
  AddSegment(Cal, -50, 0, 50, 0, "a");
  AddSegment(Cal, 0, -50, 0, 50, "b");
  AddCircle(Cal, 30, 0, 10, "ring");
  Bind();
  Frame.PointMakeLineCross->setChecked(true);
  // On both segments: their crossing, point0 at (0, 0).
  ClickAt(0, 0);
  // The ring centred at 30 with radius 10 meets the segment at x = 20 and 40; 20 is nearer the
  // click at 21.
  ClickAt(21, 0);  // the line cuts the circle twice: the nearer crossing
  ClickAt(0, 0);   // both again: nothing new
  EXPECT_EQ(PointsFrom(0), (std::vector<std::string>{"point0 0 0", "point1 20 0"}));
  // Every click takes a snapshot, the third too, though it added nothing.
  EXPECT_EQ(Pushes, 3);
  EXPECT_TRUE(Frame.PointMakeLineCross->isChecked());
}

TEST_F(Construction, PickedCrossingsTakeTwoClicks) {
  AddSegment(Cal, -50, 0, 50, 0, "a");
  AddCircle(Cal, 30, 0, 10, "ring");
  Bind();
  Frame.PointMakeLineSS->setChecked(true);
  ClickAt(-100, -100);  // a first pick on empty space
  EXPECT_EQ(Frame.PickCount, 0);
  ClickAt(-30, 0);
  EXPECT_EQ(Frame.PickCount, 1);
  // The first pick is the segment, kind 1, held until the second click; no snapshot yet.
  EXPECT_EQ(Frame.FirstPickKind, 1);
  EXPECT_EQ(Pushes, 0);
  ClickAt(-20, 0);  // the first pick itself: nothing, the sequence ends
  EXPECT_EQ(Frame.PickCount, 0);
  // Ending the sequence on the same entity still takes a snapshot.
  EXPECT_EQ(Pushes, 1);
  ClickAt(-30, 0);
  ClickAt(30, 10);  // the circle the line cuts twice: both crossings
  EXPECT_EQ(PointsFrom(0), (std::vector<std::string>{"point0 20 0", "point1 40 0"}));
  EXPECT_EQ(Pushes, 2);
  EXPECT_TRUE(Frame.PointMakeLineSS->isChecked());
}

TEST_F(Construction, AChamferAcrossACornerIsANewLineWithTheNewAttributes) {
  AddSegment(Cal, 0, 0, 40, 0, "bottom");
  AddSegment(Cal, 0, 0, 0, 40, "left");
  // Attributes on the left segment that the chamfer must not copy.
  Cal.Lines.Data[1].Color = 0xFF;
  Cal.Lines.Data[1].Layer = 3;
  Bind();
  Frame.TextWidthEdit->setText(QStringLiteral("10"));
  Frame.ChanferMake->setChecked(true);
  ClickAt(20, 0);
  // The first pick is held in the frame's HeldLine, not as the drawing's own segment.
  EXPECT_EQ(Frame.FirstPick, static_cast<ObjList*>(&Frame.HeldLine));
  ClickAt(0, 20);
  ASSERT_EQ(Cal.Lines.Count, 3);
  const MLine& chamfer = Cal.Lines.Data[2];
  EXPECT_STREQ(chamfer.Name, "line0");
  // Distance 10 from the corner (0, 0) along each leg: from (0, 10) on the left to (10, 0) on the
  // bottom.
  EXPECT_EQ(std::vector<double>({chamfer.Ps.x, chamfer.Ps.y, chamfer.Pe.x, chamfer.Pe.y}),
            std::vector<double>({0, 10, 10, 0}));
  // Colour and layer are 0, not the left segment's 0xFF and 3.
  EXPECT_EQ(chamfer.Color, 0);
  EXPECT_EQ(chamfer.Layer, 0);
  EXPECT_EQ(Frame.PickCount, 0);
  EXPECT_EQ(Pushes, 1);
  // The same two picks again add nothing.
  ClickAt(20, 0);
  ClickAt(0, 20);
  EXPECT_EQ(Cal.Lines.Count, 3);
}

TEST_F(Construction, TheLineExtensionTakesItsSegmentFromTheClick) {
  AddSegment(Cal, 0, 0, 40, 0, "edge");
  Bind();
  Frame.LineExtend->setChecked(true);
  ClickAt(20, 0);  // not at an end
  EXPECT_EQ(Frame.PickCount, 0);
  // Within reach of the end at (40, 0), so the segment is picked from that end.
  ClickAt(40, 1);
  EXPECT_EQ(Frame.PickCount, 1);
  MoveTo(50, 0);                    // the preview's segment ends at 50
  Frame.MousePos = PixelOf(60, 0);  // the click comes at 60 without a move
  // The handler reads MousePos, so the new segment runs to 60 rather than the preview's 50.
  Frame.DrawBox1Click(nullptr);
  ASSERT_EQ(Cal.Lines.Count, 2);
  EXPECT_EQ(Cal.Lines.Data[1].Ps.x, 40);
  EXPECT_EQ(Cal.Lines.Data[1].Pe.x, 60);
  EXPECT_EQ(Frame.PickCount, 0);
  EXPECT_EQ(Pushes, 1);
  // Unlike the one-shot tools, the extension stays down for the next segment.
  EXPECT_TRUE(Frame.LineExtend->isChecked());
}

TEST_F(Construction, ReleasingTheChamferEndsItsPickForTheLineExtension) {
  AddSegment(Cal, 0, 0, 40, 0, "edge");
  AddSegment(Cal, 0, 20, 40, 20, "other");
  Bind();
  Press(Frame.LineExtend);
  Press(Frame.ChanferMake);  // the chamfer comes first while both are down
  // On the other segment, away from its ends: the chamfer takes this as its first pick.
  ClickAt(20, 20);
  EXPECT_EQ(Frame.PickCount, 1);
  // Releasing the chamfer clears its pick, so the extension starts from zero.
  Press(Frame.ChanferMake);
  EXPECT_EQ(Frame.PickCount, 0);
  ClickAt(40, 0);  // the line extension's first click
  EXPECT_EQ(Frame.PickCount, 1);
  EXPECT_EQ(Cal.Lines.Count, 2);
}

TEST_F(Construction, TheLineExtensionInWholeSteps) {
  AddSegment(Cal, 1, 0, 41, 0, "edge");
  Bind();
  // Grid snapping on, with a step of 4 taken from Edit1.
  Frame.MClip->setChecked(true);
  Frame.Edit1->setText(QStringLiteral("4"));
  Frame.LineExtend->setChecked(true);
  ClickAt(1, 0);   // snapped to (4, 0), within reach of the start
  ClickAt(-5, 0);  // snapped to (-4, 0): 5 along the line, 8 in whole steps
  ASSERT_EQ(Cal.Lines.Count, 2);
  EXPECT_EQ(Cal.Lines.Data[1].Ps.x, 1);
  // The extension is rounded up to whole steps: 5 becomes 8, so the end is 1 - 8 = -7.
  EXPECT_EQ(Cal.Lines.Data[1].Pe.x, -7);
}

TEST_F(Construction, DeletingTheListedPointsTakesASnapshot) {
  AddPoint(Cal, 1, 1, "a");
  AddPoint(Cal, 2, 2, "b");
  AddPoint(Cal, 3, 3, "c");
  Bind();
  // The path lists a and c from the drawing, plus a point the drawing lacks.
  Now.Points.Add(Pt(1, 1, "a"));
  Now.Points.Add(Pt(3, 3, "c"));
  Now.Points.Add(Pt(9, 9, "loose"));
  // Cleared so that the command must set it.
  Cal.Modified = 0;
  Frame.ToolButton7Click(Frame.ToolButton7);
  // a and c are deleted from the drawing; loose matched nothing there.
  EXPECT_EQ(PointsFrom(0), std::vector<std::string>{"b 2 2"});
  EXPECT_EQ(Now.Points.Count, 0);
  EXPECT_EQ(Cal.Modified, 1);
  EXPECT_EQ(Pushes, 1);
  EXPECT_EQ(Rows(*Frame.olist), std::vector<std::string>{"b"});
  Frame.ToolButton7Click(Frame.ToolButton7);  // nothing listed: no snapshot
  EXPECT_EQ(Pushes, 1);
}

TEST_F(Construction, ThePathsFirstPointBecomesItsStartPoint) {
  Bind();
  Frame.ToolButton22Click(Frame.ToolButton22);  // no point: nothing
  // Without a point, the start point keeps its zero x.
  EXPECT_EQ(Now.StarPoint.x, 0);
  Now.Points.Add(Pt(4, 5, "first"));
  Frame.ToolButton22Click(Frame.ToolButton22);
  EXPECT_STREQ(Now.StarPoint.Name, "first");
  EXPECT_EQ(Now.StarPoint.x, 4);
  EXPECT_EQ(Now.StarPoint.y, 5);
}

TEST_F(Construction, AllLineEndPointsOnce) {
  AddSegment(Cal, 0, 0, 40, 0, "line3");
  AddSegment(Cal, 40, 0, 40, 40, "line4");
  AddArc(Cal, 100, 0, 20, Pt(120, 0), Pt(100, 20), "bow");
  MLine unbounded;
  // A line built by LineFromPoints with flag 1, for which the command adds no end points.
  LineFromPoints(&unbounded, Pt(0, 10), Pt(10, 10), 1);
  Cal.Lines.Add(unbounded);
  Bind();
  Frame.TBLinePointClick(Frame.TBLinePoint);
  // line4's start at (40, 0) is already line3Pe, so only its end is added.
  EXPECT_EQ(PointsFrom(0), (std::vector<std::string>{"line3Ps 0 0", "line3Pe 40 0", "line4Pe 40 40",
                                                     "bowPs 120 0", "bowPe 100 20"}));
  EXPECT_EQ(Pushes, 1);
  // Every end already exists: nothing is added and no snapshot is taken.
  Frame.TBLinePointClick(Frame.TBLinePoint);
  EXPECT_EQ(Cal.Points.Count, 5);
  EXPECT_EQ(Pushes, 1);
}

// A small drawing with the path's point at (-20, 20): two crossing segments, a circle and a
// line through the path's point.
void DrawToolDrawing(TCal& cal) {
  AddSegment(cal, -50, 0, 50, 0, "a");
  AddSegment(cal, 0, -50, 0, 50, "b");
  AddCircle(cal, 30, 0, 10, "ring");
  // diag is y = x + 40, so it passes through the path's point (-20, 20).
  AddSegment(cal, -40, 0, 0, 40, "diag");
}

// The drawing's points and lines with their coordinates.
std::vector<std::string> Entities(const TCal& cal) {
  // Full to_string precision, so both runs must build the same coordinates, not merely close ones.
  const auto text = [](const LPoint& p) {
    return std::to_string(p.x) + " " + std::to_string(p.y) + " ";
  };
  std::vector<std::string> entities;
  for (int i = 0; i < cal.Points.Count; ++i) {
    entities.push_back(std::string(cal.Points.Data[i].Name) + " " + text(cal.Points.Data[i]));
  }
  for (int i = 0; i < cal.Lines.Count; ++i) {
    const MLine& l = cal.Lines.Data[i];
    entities.push_back(std::string(l.Name) + " " + text(l.Ps) + text(l.Pe));
  }
  return entities;
}

// Each tool's click under the name of the tab's handler does what the drawing's clicks do while
// its button is down: the same clicks on the same drawing add the same entities.
TEST_F(Construction, TheToolsHandlersClickAsTheirButtonsDo) {
  using Handler = void (TPlotFrame::*)(const LPoint&);
  // One tool: its handler, its button as a member pointer, its parameter and its clicks in drawing
  // coordinates.
  struct Case {
    Handler Click;
    QToolButton* TPlotFrame::*Button;
    double Value;
    std::vector<std::pair<double, double>> Clicks;
  };
  const Case cases[] = {
      {&TPlotFrame::MakePerpendicularLines, &TPlotFrame::LineMakeSl, 5, {{-30, 0}}},
      {&TPlotFrame::MakeParallels, &TPlotFrame::LineMakeSd, 5, {{-30, 1}}},
      {&TPlotFrame::MakeChamferLine, &TPlotFrame::ChanferMake, 5, {{-10, 0}, {0, -10}}},
      {&TPlotFrame::MakePerpendicularPoints, &TPlotFrame::PointMakeSlp, 5, {{-30, 0}}},
      {&TPlotFrame::MakePointsAlongLine, &TPlotFrame::PointMakeSpp, 5, {{-25, 15}}},
      {&TPlotFrame::MakePickedCrossPoints, &TPlotFrame::PointMakeLineSS, 5, {{-30, 0}, {30, 10}}},
      {&TPlotFrame::MakeCrossPoints, &TPlotFrame::PointMakeLineCross, 5, {{0, 0}}},
      {&TPlotFrame::MakePointAtCursor, &TPlotFrame::PointMakeOnMouse, 5, {{-10, -30}}},
      {&TPlotFrame::BuildLineExtend, &TPlotFrame::LineExtend, 5, {{50, 0}, {60, 0}}},
      {&TPlotFrame::MakeEndPoints, &TPlotFrame::SLpp, 5, {{45, 0}}},
      {&TPlotFrame::MakeCentrePoints, &TPlotFrame::COrg, 5, {{30, 10}}},
      {&TPlotFrame::MakeAnglePoints, &TPlotFrame::PointMakeOnCircle, 90, {{30, -10}}},
      {&TPlotFrame::MakeAxisLinePoints, &TPlotFrame::PointMakeOnLineX, 30, {{30, -10}}},
  };
  // Each tool runs twice on a fresh drawing: first with its button down and ClickAt, then with the
  // button up and the handler called at each point.
  for (const Case& c : cases) {
    QToolButton* button = Frame.*c.Button;
    SCOPED_TRACE(button->text().toStdString());
    std::vector<std::string> built[2];
    for (bool byButton : {true, false}) {
      TCal cal;
      DrawToolDrawing(cal);
      Now.Points.Clear();
      // The frame is bound to this run's drawing with the path's points cleared, so both runs
      // start alike.
      Frame.InitFromData(&cal, &Now, &Stock, &Offset, &Work);
      SetBase(-20, 20);
      Frame.TextWidthEdit->setText(QString::number(c.Value));
      // Set directly as well as in the field, so the handler run, which makes no click, has the
      // value too.
      Frame.ToolValue = c.Value;
      // The axis tool's line x = 30.
      Frame.HeldLine = NewLineEntity(AxisLine(true, 30));
      button->setChecked(byButton);
      for (const auto& [x, y] : c.Clicks) {
        if (byButton) {
          ClickAt(x, y);
        } else {
          (Frame.*c.Click)(Pt(x, y));
        }
      }
      button->setChecked(false);
      built[byButton ? 0 : 1] = Entities(cal);
      // Rebinds to the fixture's drawing before cal goes out of scope.
      Bind();  // the tab lets go of the drawing of this run
    }
    EXPECT_GT(built[0].size(), 3U) << "the clicks built nothing";
    // The handler run must add exactly the same names and coordinates as the button run.
    EXPECT_EQ(built[1], built[0]);
  }
}

}  // namespace
