// The construction tools' previews: what a mouse move over the drawing shows in red.
#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

#include "drawing_fixtures.h"
#include "path_tab_fixture.h"
#include "platform_ui/canvas.h"
#include "plotting/construction_registry.h"
#include "plotting/construction_tools.h"
#include "view/draw_frame.h"

namespace {

class Previews : public PathTab {
 protected:
  bool RedAt(double x, double y) { return CountNear(x, y, 1, clRed) > 0; }
};

TEST_F(Previews, AParallelFollowsTheCursorsSide) {
  AddSegment(Cal, 0, 0, 40, 0, "edge");
  Bind();
  Frame.TextWidthEdit->setText(QStringLiteral("5"));
  Frame.LineMakeSd->setChecked(true);
  MoveTo(20, 2);
  EXPECT_TRUE(RedAt(30, 0));  // the line under the cursor
  EXPECT_TRUE(RedAt(30, 5));
  EXPECT_FALSE(RedAt(30, -5));
  EXPECT_TRUE(Frame.PreviewShown);
  MoveTo(20, -2);
  EXPECT_TRUE(RedAt(30, -5));
  EXPECT_FALSE(RedAt(30, 5));
  MoveTo(20, 100);  // nothing under the cursor: the last preview is gone
  EXPECT_FALSE(RedAt(30, 0));
  EXPECT_FALSE(RedAt(30, -5));
  EXPECT_FALSE(Frame.PreviewShown);
  EXPECT_EQ(Cal.Lines.Count, 1);  // a preview never changes the drawing
}

TEST_F(Previews, HiddenEntitiesAreNotShown) {
  AddSegment(Cal, 0, 0, 40, 0, "edge");
  AddCircle(Cal, 20, 0, 10, "ring");
  Cal.Lines.Data[0].Visible = 0;
  Cal.Circles.Data[0].Visible = 0;
  Bind();
  Frame.PointMakeLineCross->setChecked(true);
  MoveTo(10, 0);
  EXPECT_FALSE(RedAt(10, 0));
  EXPECT_FALSE(Frame.PreviewShown);
}

TEST_F(Previews, APointAlongALineThroughAPointOnItsExtension) {
  AddSegment(Cal, 0, 0, 40, 0, "edge");
  SysSetting.poinradus = 3;
  Bind();
  Now.Points.Add(Pt(60, 0, "base"));
  Frame.TextWidthEdit->setText(QStringLiteral("5"));
  Frame.PointMakeSpp->setChecked(true);
  MoveTo(55, 0);
  EXPECT_FALSE(RedAt(30, 0));
  Frame.LineNoTrim->setChecked(true);
  MoveTo(30, 0);  // on the segment, away from both candidates: the line across the view only
  EXPECT_TRUE(RedAt(80, 0));
  EXPECT_FALSE(RedAt(55, 3));
  MoveTo(55, 0);
  EXPECT_TRUE(RedAt(55, 3));  // the candidate the cursor rests on, as a point marker
  EXPECT_FALSE(RedAt(65, 3));
}

TEST_F(Previews, TheChamferAfterTheFirstPick) {
  AddSegment(Cal, 0, 0, 40, 0, "bottom");
  AddSegment(Cal, 0, 0, 0, 40, "left");
  Bind();
  Frame.TextWidthEdit->setText(QStringLiteral("10"));
  Frame.ChanferMake->setChecked(true);
  MoveTo(20, 0);
  EXPECT_TRUE(RedAt(30, 0));
  ClickAt(20, 0);
  MoveTo(0, 20);
  EXPECT_TRUE(RedAt(5, 5));    // the chamfer
  EXPECT_TRUE(RedAt(0, 30));   // the second element
  EXPECT_FALSE(RedAt(30, 0));  // the first pick is not a candidate
  EXPECT_EQ(CountNear(30, 0, 1, SysSetting.buf) > 0, true);
  EXPECT_EQ(Cal.Lines.Count, 2);
}

TEST_F(Previews, TheAxisLineAndItsCrossings) {
  AddSegment(Cal, -50, -50, 50, 50, "diagonal");
  SysSetting.poinradus = 3;
  Bind();
  Frame.AskValue = [](double& value, const QString&) {
    value = 10;
    return true;
  };
  Frame.PointMakeOnLineX->setChecked(true);
  Frame.PointMakeOnLineXClick(Frame.PointMakeOnLineX);
  MoveTo(-30, -30);
  EXPECT_TRUE(RedAt(10, -40));   // the axis x = 10 across the view
  EXPECT_TRUE(RedAt(-30, -30));  // the line under the cursor
  EXPECT_TRUE(RedAt(13, 10));    // the marker of their crossing at (10, 10)
  EXPECT_FALSE(RedAt(13, 20));
}

TEST_F(Previews, TheLineExtensionIsDrawnAndErasedInExclusiveOr) {
  // Away from the origin lines, which the exclusive-or would mix with.
  AddSegment(Cal, 0, 20, 40, 20, "edge");
  Bind();
  Frame.LineExtend->setChecked(true);
  MoveTo(39, 21);
  EXPECT_TRUE(RedAt(20, 20));  // the line whose end the cursor rests on
  MoveTo(20, 21);
  EXPECT_FALSE(RedAt(20, 20));
  ClickAt(40, 20);
  MoveTo(60, 23);
  EXPECT_TRUE(RedAt(50, 20));
  MoveTo(80, 23);
  EXPECT_TRUE(RedAt(50, 20));
  EXPECT_TRUE(RedAt(70, 20));
  MoveTo(55, 23);  // the longer segment is erased, the shorter one drawn
  EXPECT_TRUE(RedAt(50, 20));
  EXPECT_FALSE(RedAt(70, 20));
  Frame.DrawBox1Paint(nullptr);  // a repaint clears the preview; nothing is erased twice
  EXPECT_FALSE(RedAt(50, 20));
  MoveTo(60, 23);
  EXPECT_TRUE(RedAt(50, 20));
  EXPECT_EQ(Frame.DrawFrame1->DrawBox1->DrawBox->DrawCanvas->Pen.Mode, pmCopy);
}

// Each tool button's preview takes the kinds of entities its tool takes: a segment, a full
// circle (no ends, so the end-point tool leaves it out).
TEST_F(Previews, EachToolHighlightsTheKindsItTakes) {
  AddSegment(Cal, 0, 20, 40, 20, "edge");
  AddCircle(Cal, 100, 0, 20, "ring");
  Bind();
  struct Case {
    QToolButton* Button;
    bool Line;
    bool Circle;
  };
  const Case cases[] = {
      {Frame.LineMakeSl, true, false},
      {Frame.PointMakeSlp, true, false},
      {Frame.LineMakeSd, true, true},
      {Frame.ChanferMake, true, true},
      {Frame.PointMakeLineSS, true, true},
      {Frame.PointMakeLineCross, true, true},
      {Frame.SLpp, true, false},
      {Frame.COrg, false, true},
      {Frame.PointMakeOnCircle, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Button->text().toStdString());
    c.Button->setChecked(true);
    MoveTo(20, 20);
    EXPECT_EQ(RedAt(30, 20), c.Line);
    MoveTo(100, 20);
    EXPECT_EQ(RedAt(100, -20), c.Circle);
    EXPECT_FALSE(RedAt(30, 20));  // the last preview is gone
    c.Button->setChecked(false);
  }
}

// Each tool's preview under the name of the tab's handler draws what a mouse move draws while its
// button is down.
TEST_F(Previews, TheToolsHandlersPreviewAsTheirButtonsDo) {
  using Handler = void (TPlotFrame::*)(const LPoint&);
  struct Case {
    Handler Preview;
    QToolButton* TPlotFrame::*Button;
    double X, Y;
  };
  const Case cases[] = {
      {&TPlotFrame::PreviewLineSd, &TPlotFrame::LineMakeSd, -30, 1},
      {&TPlotFrame::PreviewLineSl, &TPlotFrame::LineMakeSl, -30, 0},
      {&TPlotFrame::PreviewChamfer, &TPlotFrame::ChanferMake, -10, 0},
      {&TPlotFrame::PreviewPointSlp, &TPlotFrame::PointMakeSlp, -30, 0},
      {&TPlotFrame::PreviewPointSpp, &TPlotFrame::PointMakeSpp, -25, 15},
      {&TPlotFrame::PreviewPointLineSS, &TPlotFrame::PointMakeLineSS, -30, 0},
      {&TPlotFrame::PreviewPointLineCross, &TPlotFrame::PointMakeLineCross, 0, 0},
      {&TPlotFrame::PreviewPointOnLineXY, &TPlotFrame::PointMakeOnLineX, 30, -10},
      {&TPlotFrame::PreviewSLpp, &TPlotFrame::SLpp, 45, 0},
      {&TPlotFrame::PreviewCircleTools, &TPlotFrame::COrg, 30, 10},
      {&TPlotFrame::PreviewLineExtend, &TPlotFrame::LineExtend, 50, 0},
      {&TPlotFrame::PreviewArcAproch, &TPlotFrame::TBAprochR, -30, 0},
      {&TPlotFrame::PreviewLineAproch, &TPlotFrame::TBAprochL, -30, 0},
  };
  AddSegment(Cal, -50, 0, 50, 0, "a");
  AddSegment(Cal, 0, -50, 0, 50, "b");
  AddCircle(Cal, 30, 0, 10, "ring");
  AddSegment(Cal, -40, 0, 0, 40, "diag");
  AddPoint(Cal, -30, 0, "mark");
  Bind();
  Now.Points.Add(Pt(-20, 20, "base"));  // the path's point, from which the first tools build
  Frame.TextWidthEdit->setText(QStringLiteral("5"));
  Frame.HeldLine = NewLineEntity(AxisLine(true, 30));
  for (const Case& c : cases) {
    QToolButton* button = Frame.*c.Button;
    SCOPED_TRACE(button->text().toStdString());
    // The button's preview once, so that both runs below start from the same state.
    button->setChecked(true);
    MoveTo(c.X, c.Y);
    button->setChecked(false);
    Frame.DrawAll(0);
    const QImage redrawn = Image().copy();
    (Frame.*c.Preview)(Pt(c.X, c.Y));
    const QImage byHandler = Image().copy();
    Frame.DrawAll(0);
    button->setChecked(true);
    MoveTo(c.X, c.Y);
    button->setChecked(false);
    EXPECT_NE(byHandler, redrawn) << "the preview drew nothing";
    EXPECT_EQ(byHandler, Image());
    Frame.DrawAll(0);
  }
}

}  // namespace
