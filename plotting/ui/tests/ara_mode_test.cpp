// The Ara modes on the tab: the tool circle following the mouse and stopping at the offset path's
// walls, the points placed by clicks, and the AraR path built with GainR.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <cmath>
#include <filesystem>

#include "drawing_fixtures.h"
#include "import/load_drawing.h"
#include "path/plot_file.h"
#include "path_tab_fixture.h"
#include "platform_ui/edit.h"
#include "platform_ui/status_bar.h"
#include "plotting_ui/field_number.h"
#include "pocketing/offset_plot.h"
#include "test_support/temp_folder.h"
#include "view/draw_frame.h"

namespace {

const TColor kBuffer = 0xFF0000;

class AraMode : public PathTab {
 protected:
  // Ara mode with the tool of diameter 10 (Edit2 as the binding leaves it).
  void EnterAra() {
    Bind();
    Frame.AraButton->setChecked(true);
    Frame.VextralModeClick(Frame.AraButton);
    ASSERT_EQ(Now.Mode, PlotModeAra);
    ASSERT_EQ(Frame.ToolRadius, 5);
  }
  // MouseDraw pressed and NotOver checked as the user does it.
  void Manual(bool notOver) {
    Frame.MouseDraw->click();
    Frame.NotOver->setChecked(notOver);
  }
  void ExpectCentre(double x, double y) {
    EXPECT_NEAR(Frame.PickPoint.x, x, 1e-9);
    EXPECT_NEAR(Frame.PickPoint.y, y, 1e-9);
  }
  void ExpectPoints(std::initializer_list<std::pair<double, double>> points) {
    ASSERT_EQ(Now.Points.Count, static_cast<int>(points.size()));
    int i = 0;
    for (const auto& [x, y] : points) {
      const LPoint& p = Now.Points.Data[i];
      EXPECT_EQ(std::string(p.Name), "Ara" + std::to_string(i));
      EXPECT_NEAR(p.x, x, 1e-9) << i;
      EXPECT_NEAR(p.y, y, 1e-9) << i;
      ++i;
    }
  }
  void GainRWith(const char* radius) {
    Frame.Edit3->setText(QString::fromLatin1(radius));
    Frame.GainR->setChecked(true);
  }
};

TEST_F(AraMode, TheCircleFollowsTheCursorAndErasesItself) {
  Offset.AddTrimLine(Straight(-80, -100, -80, 200));
  EnterAra();
  MoveTo(-150, 80);
  ExpectCentre(-150, 80);
  EXPECT_GT(CountNear(-145, 80, 2, kBuffer), 0);
  MoveTo(-100, 150);
  ExpectCentre(-100, 150);
  EXPECT_EQ(CountNear(-145, 80, 2, kBuffer), 0);
  EXPECT_GT(CountNear(-95, 150, 2, kBuffer), 0);
  EXPECT_EQ(Now.Points.Count, 0);
}

// Each move erases what the one before drew: the picture after many moves is the redraw with one
// preview over it.
TEST_F(AraMode, MovesLeaveNothingBehind) {
  EnterAra();
  Manual(false);
  ClickAt(-150, 80);
  for (const auto& [x, y] : {std::pair{-40, 90}, {-130, 25}, {12, -50}, {60, 60}}) {
    MoveTo(x, y);
  }
  const QImage afterMoves = Image().copy();
  Frame.DrawAll(0);
  MoveTo(60, 60);
  EXPECT_EQ(Image(), afterMoves);
}

TEST_F(AraMode, ClicksPlaceTheCircleWhereTheWallsStoppedIt) {
  Offset.AddTrimLine(Straight(-70, -100, -70, 200));
  EnterAra();
  ClickAt(-150, 80);
  EXPECT_EQ(Now.Points.Count, 0);  // MouseDraw up

  Manual(true);
  // Before the first point there is no band: the circle is only pushed off the wall it overlaps,
  // whatever the last point placed before was.
  Frame.MarkPoint = Pt(0, 80);
  MoveTo(-72, 80);
  ExpectCentre(-75, 80);
  ClickAt(-150, 80);
  ExpectPoints({{-150, 80}});
  EXPECT_TRUE(Frame.AraDrawing);
  EXPECT_EQ(Rows(*Frame.blist), (std::vector<std::string>{"Ara0"}));

  MoveTo(-50, 80);
  ExpectCentre(-75, 80);
  for (const double y : {85.0, 80.0, 75.0}) {  // the band from the last point
    EXPECT_EQ(ColourAt(-120, y), kBuffer) << y;
  }
  ClickAt(-50, 80);
  ExpectPoints({{-150, 80}, {-75, 80}});
  EXPECT_EQ(Frame.MarkPoint.x, -75);

  MoveTo(-71, 90);  // beside the wall without crossing it: pushed off along its normal
  ExpectCentre(-75, 90);

  Frame.DrawBox1DblClick(nullptr);
  EXPECT_FALSE(Frame.AraDrawing);
  MoveTo(-50, 90);
  ExpectCentre(-50, 90);
  EXPECT_EQ(ColourAt(-62, 85), clWhite);  // no band
}

TEST_F(AraMode, WithoutNotOverTheCircleCrossesWalls) {
  Offset.AddTrimLine(Straight(-70, -100, -70, 200));
  EnterAra();
  Manual(false);
  ClickAt(-150, 80);
  MoveTo(-50, 80);
  ExpectCentre(-50, 80);
}

TEST_F(AraMode, ARightClickTakesAPointOutAndNamesFollowTheCount) {
  EnterAra();
  Manual(false);
  ClickAt(-150, 80);
  ClickAt(-130, 80);
  ClickAt(-130, 100);
  RightClickAt(-130, 80);
  ASSERT_EQ(Now.Points.Count, 2);
  EXPECT_EQ(Frame.MarkPoint.y, 100);
  ClickAt(-150, 100);
  ASSERT_EQ(Now.Points.Count, 3);
  EXPECT_STREQ(Now.Points.Data[1].Name, "Ara2");
  EXPECT_STREQ(Now.Points.Data[2].Name, "Ara2");
  EXPECT_EQ(Rows(*Frame.blist), (std::vector<std::string>{"Ara0", "Ara2", "Ara2"}));
}

TEST_F(AraMode, GainRRoundsTheCornersAndUncheckedReturnsToAra) {
  EnterAra();
  Manual(false);
  ClickAt(-200, 80);
  ClickAt(-60, 80);
  ClickAt(-60, -60);
  GainRWith("40");
  EXPECT_EQ(Now.Mode, PlotModeAraR);
  EXPECT_EQ(Now.AraR, 40);
  ASSERT_EQ(Now.Path.Lines.Count, 3);
  const TRIMLINE& arc = Now.Path.Lines.Data[1];
  EXPECT_EQ(arc.G, kClockwiseArc);
  EXPECT_EQ(arc.Center.x, -100);
  EXPECT_EQ(arc.Center.y, 40);
  EXPECT_EQ(Frame.StatusBar1->PanelText(0), QStringLiteral("mode AraR"));
  // The tool's side outside the fillet (radius 45 about its centre), which the Ara mode does not
  // draw.
  EXPECT_GT(CountNear(-68.18, 71.82, 1, kBuffer), 0);

  Frame.GainR->setChecked(false);
  EXPECT_EQ(Now.Mode, PlotModeAra);
  EXPECT_EQ(Now.Path.Lines.Count, 3);
  EXPECT_EQ(Frame.StatusBar1->PanelText(0), QStringLiteral("mode Ara"));
  EXPECT_EQ(CountNear(-98.35, 72.5, 1, kBuffer), 0);

  GainRWith("abc");
  EXPECT_EQ(Now.Mode, PlotModeAra);
  EXPECT_EQ(Now.AraR, 40);
  EXPECT_TRUE(IsFieldMarked(*Frame.Edit3));
}

// The path file keeps the points and the radius; opening it builds the rounded path again.
TEST_F(AraMode, AnAraRPathFileOpensRoundedAgain) {
  EnterAra();
  Manual(false);
  ClickAt(-150, 60);
  ClickAt(-110, 60);
  ClickAt(-110, 20);
  GainRWith("5");
  ASSERT_EQ(Now.Path.Lines.Count, 3);
  const TRIMLINE arc = Now.Path.Lines.Data[1];
  TempFolder folder;
  const std::string file = folder.File("ara.p2s");
  ASSERT_EQ(WritePlotFile(Now, file.c_str()), 1);

  Frame.GainR->setChecked(false);
  Now.Path.Lines.Clear();
  Frame.Edit3->setText(QStringLiteral("1"));
  Host.AnswerFile(QString::fromStdString(file));
  Frame.OpenPassExecuteClick(Frame.ToolButton17);
  EXPECT_EQ(Now.Mode, PlotModeAraR);
  EXPECT_EQ(Now.AraR, 5);
  EXPECT_TRUE(Frame.GainR->isChecked());
  EXPECT_EQ(Frame.Edit3->text(), QStringLiteral("5"));
  EXPECT_EQ(Frame.StatusBar1->PanelText(0), QStringLiteral("mode AraR"));
  ASSERT_EQ(Now.Path.Lines.Count, 3);
  EXPECT_EQ(Now.Path.Lines.Data[1].G, arc.G);
  EXPECT_EQ(Now.Path.Lines.Data[1].Center.x, arc.Center.x);
  EXPECT_EQ(Now.Path.Lines.Data[1].End.y, arc.End.y);
  EXPECT_EQ(Rows(*Frame.blist), (std::vector<std::string>{"Ara0", "Ara1", "Ara2"}));
}

TEST_F(AraMode, GainROutsideTheAraModesDoesNothing) {
  Bind();
  Now.Points.Add(Pt(0, 0));
  Now.Points.Add(Pt(10, 0));
  Now.Points.Add(Pt(10, 10));
  GainRWith("2");
  EXPECT_EQ(Now.Mode, PlotModeTrim);
  EXPECT_EQ(Now.Path.Lines.Count, 0);
}

// A preview that another tool left on the screen goes before the Ara circle is drawn.
TEST_F(AraMode, AnotherToolsPreviewIsClearedFirst) {
  AddSegment(Cal, -200, -60, -100, -60, "s");
  EnterAra();
  Frame.SLpp->click();
  MoveTo(-150, -60);
  ASSERT_EQ(ColourAt(-150, -60), clRed);
  Frame.SLpp->click();
  MoveTo(-150, 50);
  EXPECT_EQ(ColourAt(-150, -60), clSilver);
  EXPECT_GT(CountNear(-145, 50, 2, kBuffer), 0);
}

bool IsFinite(const LPoint& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Whatever the tool, the walls and the clicks, every point placed, every block built and the
// preview on the screen hold finite numbers.
TEST_F(AraMode, DegenerateInputsEndCleanly) {
  const TRIMLINE wall = Straight(-70, -100, -70, 200);
  const std::vector<std::pair<double, double>> corner = {{-150, 80}, {-50, 80}, {-50, 0}};
  const struct {
    const char* Name;
    const char* Diameter;
    std::vector<TRIMLINE> Walls;
    std::vector<std::pair<double, double>> Clicks;
    const char* CornerRadius;
    int Blocks;  // -1: not checked
  } cases[] = {
      {"a tool of diameter 0 at a wall", "0", {wall}, corner, "2", 3},
      {"no offset path", "10", {}, corner, "2", 3},
      {"clicks on one spot", "10", {wall}, {{-150, 80}, {-150, 80}, {-150, 80}}, "2", 1},
      {"clicks on one line", "10", {}, {{-150, 80}, {-120, 80}, {-90, 80}}, "2", 2},
      {"corner radius 0", "10", {}, corner, "0", 2},
      {"walls of no extent",
       "10",
       {Straight(-70, 80, -70, 80), ArcElement(-70, 80, -70, 80, -70, 80, 0, kCounterClockwiseArc)},
       corner,
       "2",
       3},
      {"an arc wall of the tool's radius",
       "10",
       {ArcElement(-95, 40, -95, 40, -100, 40, 5, kCounterClockwiseArc)},
       {{-150, 40}, {-50, 40}, {-100, 40}, {-100, 90}},
       "2",
       -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Now.Clear();
    Offset.Clear();
    for (const TRIMLINE& block : c.Walls) {
      Offset.AddTrimLine(block);
    }
    Bind();
    Frame.Edit2->setText(QString::fromLatin1(c.Diameter));
    Frame.AraButton->setChecked(true);
    Frame.VextralModeClick(Frame.AraButton);
    Manual(true);
    for (const auto& [x, y] : c.Clicks) {
      ClickAt(x, y);
      MoveTo(x + 7, y - 3);
    }
    for (const LPoint* p : {&Frame.PickPoint, &Frame.PickCircle.Org, &Frame.HeldLine.Ps,
                            &Frame.HeldLine.Pe, &Frame.PickLine.Ps, &Frame.PickLine.Pe}) {
      EXPECT_TRUE(IsFinite(*p));
    }
    ASSERT_EQ(Now.Points.Count, static_cast<int>(c.Clicks.size()));
    for (int i = 0; i < Now.Points.Count; ++i) {
      EXPECT_TRUE(IsFinite(Now.Points.Data[i])) << i;
    }
    GainRWith(c.CornerRadius);
    EXPECT_EQ(Now.Mode, PlotModeAraR);
    if (c.Blocks >= 0) {
      EXPECT_EQ(Now.Path.Lines.Count, c.Blocks);
    }
    for (int i = 0; i < Now.Path.Lines.Count; ++i) {
      const TRIMLINE& b = Now.Path.Lines.Data[i];
      EXPECT_TRUE(IsFinite(b.Start) && IsFinite(b.End) && IsFinite(b.Center) && std::isfinite(b.R))
          << i;
    }
    Frame.GainR->setChecked(false);
    Frame.MouseDraw->click();
  }
}

// Around the plate of the example drawing, inside the walls of its outline offset by 2: each
// click places the tool where the walls stopped it, and GainR rounds the corners.
TEST_F(AraMode, AroundTheExamplePlate) {
  const std::filesystem::path sample =
      std::filesystem::path(TEST_DATA_DIR "/../../../../examples/sample.cal").lexically_normal();
  ASSERT_EQ(LoadDrawing(&Cal, sample.string().c_str(), true), 1);
  Stock.AddTrimLine(Straight(-50, -30, 50, -30));
  Stock.AddTrimLine(Straight(50, -30, 50, 20));
  Stock.AddTrimLine(ArcElement(50, 20, 40, 30, 40, 20, 10, kCounterClockwiseArc));
  Stock.AddTrimLine(Straight(40, 30, -50, 30));
  Stock.AddTrimLine(Straight(-50, 30, -50, -30));
  MakeOffsetPlot(Stock, Offset, true, 2, false, false, false);
  EnterAra();
  Manual(true);

  ClickAt(0, 0);
  ClickAt(60, 0);     // across the right edge's wall
  ClickAt(43, -40);   // across the lower edge's wall
  ClickAt(-60, -23);  // across the left edge's wall
  ClickAt(-43, 21);   // along the left wall, touching it
  ClickAt(60, 21);    // into the rounded corner's arc
  const double nearArc = 40 + 2 * std::sqrt(2.0);
  ExpectPoints({{0, 0}, {43, 0}, {43, -23}, {-43, -23}, {-43, 21}, {nearArc, 21}});
  EXPECT_EQ(Rows(*Frame.blist),
            (std::vector<std::string>{"Ara0", "Ara1", "Ara2", "Ara3", "Ara4", "Ara5"}));

  GainRWith("3");
  struct Expected {
    int g;
    double sx, sy, ex, ey, cx, cy, r;
  };
  const Expected blocks[] = {
      {1, 0, 0, 40, 0, 0, 0, 0},
      {2, 40, 0, 43, -3, 40, -3, 3},
      {1, 43, -3, 43, -20, 40, -3, 3},
      {2, 43, -20, 40, -23, 40, -20, 3},
      {1, 40, -23, -40, -23, 40, -20, 3},
      {2, -40, -23, -43, -20, -40, -20, 3},
      {1, -43, -20, -43, 18, -40, -20, 3},
      {2, -43, 18, -40, 21, -40, 18, 3},
      {1, -40, 21, nearArc, 21, -40, 18, 3},
  };
  ASSERT_EQ(Now.Path.Lines.Count, 9);
  for (int i = 0; i < 9; ++i) {
    const TRIMLINE& b = Now.Path.Lines.Data[i];
    const Expected& e = blocks[i];
    EXPECT_EQ(b.G, e.g) << i;
    EXPECT_NEAR(b.Start.x, e.sx, 1e-9) << i;
    EXPECT_NEAR(b.Start.y, e.sy, 1e-9) << i;
    EXPECT_NEAR(b.End.x, e.ex, 1e-9) << i;
    EXPECT_NEAR(b.End.y, e.ey, 1e-9) << i;
    EXPECT_NEAR(b.Center.x, e.cx, 1e-9) << i;
    EXPECT_NEAR(b.Center.y, e.cy, 1e-9) << i;
    EXPECT_EQ(b.R, e.r) << i;
  }
  EXPECT_EQ(Now.Mode, PlotModeAraR);
}

}  // namespace
