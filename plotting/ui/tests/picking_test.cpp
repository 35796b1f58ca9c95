// Clicks, double clicks and right-button releases on the path tab's drawing.
#include <QCheckBox>
#include <QToolButton>

#include "drawing_fixtures.h"
#include "path_tab_fixture.h"
#include "view/draw_frame.h"

namespace {

// A point p0, a segment base along y -100, a circle ring of radius 20 about (100, 50), and a start
// point at (180, -180).
class Picking : public PathTab {
 protected:
  Picking() {
    AddPoint(Cal, -100, 100, "p0");
    AddSegment(Cal, -200, -100, 200, -100, "base");
    AddCircle(Cal, 100, 50, 20, "ring");
    Now.StarPoint = Pt(180, -180, "start");
  }
  // The pick of a click at (x, y) after moving there.
  bool PickAt(double x, double y) {
    // The pick uses the cursor position that the move just set.
    MoveTo(x, y);
    return Frame.PickPathPoint();
  }
  bool DropAt(double x, double y) {
    MoveTo(x, y);
    return Frame.DropPathPoint();
  }

  std::vector<std::string> Shown;
};

TEST_F(Picking, DefaultClickFindsWhatLiesUnderTheCursor) {
  Bind();
  // One unit off p0 or the start point still picks them; (50, 150) is near nothing.
  EXPECT_TRUE(PickAt(-100, 101));
  EXPECT_TRUE(PickAt(180, -181));
  EXPECT_FALSE(PickAt(50, 150));
  EXPECT_FALSE(PickAt(120, 50));  // a circle only with CircleClip
  Frame.CircleClip->setChecked(true);
  EXPECT_TRUE(PickAt(120, 50));
  EXPECT_FALSE(PickAt(0, -100));  // lines give no path point
}

TEST_F(Picking, TheApertureIsAFixedNumberOfPixels) {
  Bind();
  // At the first scale PickTolerance is 4 pixels as drawing units, so 3 units off p0 picks it.
  EXPECT_TRUE(PickAt(-100, 103));
  Frame.PaintBoxDisp(Frame.ToolButton9);
  // Fifteen clicks on ToolButton9 in all; the tolerance is worked out again at the next pick as 4
  // / zoom, so 2.5 pixels off picks and 6 pixels off misses.
  for (int i = 0; i < 14; ++i) {
    Frame.PaintBoxDisp(Frame.ToolButton9);
  }
  const double zoom = Frame.DrawFrame1->DrawBox1->GetScall();
  EXPECT_DOUBLE_EQ(Frame.PickTolerance, 4.0);
  EXPECT_TRUE(PickAt(-100, 100 + 2.5 / zoom));
  EXPECT_DOUBLE_EQ(Frame.PickTolerance, 4.0 / zoom);
  EXPECT_FALSE(PickAt(-100, 100 + 6 / zoom));
}

TEST_F(Picking, OutsideTrimModeAClickOnAPathPointTakesItOff) {
  Bind();
  Now.Points.Add(Pt(40, 40, "picked"));
  EXPECT_TRUE(PickAt(40, 41));
  // The point one unit off is found and dropped; at (60, 60) there is none to drop.
  EXPECT_TRUE(DropAt(40, 41));
  EXPECT_FALSE(DropAt(60, 60));
}

// An exclusive tool ends the click by itself; after the other tools the click redraws.
TEST_F(Picking, OnlyClicksThatAnExclusiveToolTakesEndWithoutARedraw) {
  Bind();
  MoveTo(30, 30);
  // The box is cleared black before each click: if the click redraws, the pixel turns back to the
  // white background.
  const auto clickOnBlack = [this] {
    Frame.DrawFrame1->DrawBox1->Cls(clBlack);
    Frame.DrawBox1Click(nullptr);
    return ColourAt(30, 30);
  };
  // LineMakeSl with SLpp and TB_NomChangeRoots with TBFindEdgeMode each end the click themselves;
  // SLpp or TBFindEdgeMode alone lets it redraw.
  Frame.LineMakeSl->setChecked(true);
  Frame.SLpp->setChecked(true);
  EXPECT_EQ(clickOnBlack(), clBlack);
  Frame.LineMakeSl->setChecked(false);
  EXPECT_EQ(clickOnBlack(), clWhite);
  Frame.SLpp->setChecked(false);
  Frame.TB_NomChangeRoots->setChecked(true);
  Frame.TBFindEdgeMode->setChecked(true);
  EXPECT_EQ(clickOnBlack(), clBlack);
  Frame.TB_NomChangeRoots->setChecked(false);
  EXPECT_EQ(clickOnBlack(), clWhite);
}

TEST_F(Picking, DoubleClickShowsTheEntityHiddenOrNot) {
  Bind();
  Frame.ShowPointInfo = [this](const MPoint& p) { Shown.push_back(p.Name); };
  Frame.ShowCircleInfo = [this](const MCircle& c) { Shown.push_back(c.Name); };
  Frame.ShowLineInfo = [this](const MLine& l) { Shown.push_back(l.Name); };
  // The base line is hidden but still found by a double click.
  Cal.Lines.Data[0].Visible = 0;
  for (const auto& [x, y] :
       {std::pair{-100.0, 101.0}, {120.0, 50.0}, {50.0, -101.0}, {60.0, 150.0}}) {
    MoveTo(x, y);
    Frame.DrawBox1DblClick(nullptr);
  }
  // Three hits in order, and (60, 150) is near nothing, so it adds no name.
  EXPECT_EQ(Shown, (std::vector<std::string>{"p0", "ring", "base"}));
}

TEST_F(Picking, ADoubleClickInAraModeEndsFreeDrawingOnly) {
  Bind();
  Frame.ShowPointInfo = [this](const MPoint& p) { Shown.push_back(p.Name); };
  Frame.AraButton->setChecked(true);
  // In Ara mode a double click ends the free drawing instead of showing the point under the
  // cursor.
  Frame.VextralModeClick(Frame.AraButton);
  Frame.AraDrawing = true;
  MoveTo(-100, 100);
  Frame.DrawBox1DblClick(nullptr);
  EXPECT_FALSE(Frame.AraDrawing);
  EXPECT_TRUE(Shown.empty());
}

// OK in the spline's dialog leaves its curve to be built again (here not drawn: it is hidden).
TEST_F(Picking, AnEditedSplineIsRebuiltAtItsNextDrawing) {
  MSpline spline;
  spline.Kind = 6;
  spline.Spline::Points.Add(Pt(-150, 150));
  spline.Spline::Points.Add(Pt(-50, 150));
  CopyField(spline.Name, "curve");
  spline.Visible = 0;
  Cal.Splines.Add(spline);
  Bind();
  int result = 2;
  // The dialog's return value chooses the case: 2 leaves the curve marked built, 1 is OK and
  // clears Ready so it is built again.
  Frame.ShowSplineInfo = [&result](TCal&, MSpline& s) {
    EXPECT_STREQ(s.Name, "curve");
    return result;
  };
  Cal.Splines.Data[0].Points.Ready = 1;
  MoveTo(-100, 150);
  Frame.DrawBox1DblClick(nullptr);
  EXPECT_EQ(Cal.Splines.Data[0].Points.Ready, 1);
  Cal.Splines.Data[0].Points.Ready = 1;
  result = 1;
  // Called directly it reaches the same spline, as the name check in the callback shows.
  Frame.ShowEntityInfo();
  EXPECT_EQ(Cal.Splines.Data[0].Points.Ready, 0);
}

TEST_F(Picking, StartPointToolsNeedExactlyOnePathPoint) {
  Bind();
  // These tools need exactly one path point; DrawAll refreshes their enabled state.
  const std::vector<QToolButton*> tools = {Frame.ToolButton21, Frame.ToolButton22,
                                           Frame.PointMakeSlp, Frame.LineMakeSl};
  Frame.DrawAll(0);
  for (QToolButton* tool : tools) {
    EXPECT_FALSE(tool->isEnabled());
  }
  Now.Points.Add(Pt(10, -100, "on the base"));
  Frame.DrawAll(0);
  for (QToolButton* tool : tools) {
    EXPECT_TRUE(tool->isEnabled());
  }
  // PointMakeSpp needs more: that one point lying on a line, so moving it to y -99 off the base
  // disables it alone.
  EXPECT_TRUE(Frame.PointMakeSpp->isEnabled());
  Now.Points.Data[0].y = -99;
  Frame.DrawAll(0);
  EXPECT_TRUE(Frame.LineMakeSl->isEnabled());
  EXPECT_FALSE(Frame.PointMakeSpp->isEnabled());
  // A second path point disables every start-point tool.
  Now.Points.Add(Pt(20, 20, "second"));
  Frame.DrawAll(0);
  for (QToolButton* tool : tools) {
    EXPECT_FALSE(tool->isEnabled());
  }
  EXPECT_FALSE(Frame.PointMakeSpp->isEnabled());
}

}  // namespace
