// The programs of the paths the tab generates, the offset path, the trochoid groove and the
// rounded free-hand path, cut at the pass depth and move in the air, in every form of depth
// passes.
#include "plotting/generated_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "depth_rules_check.h"
#include "drawing_fixtures.h"
#include "element_gaps.h"
#include "path/depth_actions.h"
#include "platform/number_text.h"
#include "plotting/ara_path.h"
#include "test_support/temp_folder.h"

namespace {

// Passes from 2 down by 3 to -5.
void UseDepths(TPlot& plot) {
  TTOOLAT& tool = plot.Drilling.Steps.Data[0];
  tool.R = 2;
  tool.Q = 3;
  tool.Z = -5;
}

TRIMLINE Rapid(double x1, double y1, double x2, double y2) {
  TRIMLINE e = Straight(x1, y1, x2, y2);
  e.G = kRapidMotion;
  return e;
}

// Two runs of cuts, a corner arc in the first, with a rapid move between them.
void AddTwoRuns(TPlot& plot) {
  plot.AddTrimLine(Straight(0, 0, 30, 0));
  plot.AddTrimLine(ArcElement(30, 0, 40, 10, 30, 10, 10, kCounterClockwiseArc));
  plot.AddTrimLine(Straight(40, 10, 40, 30));
  plot.AddTrimLine(Rapid(40, 30, 60, 30));
  plot.AddTrimLine(Straight(60, 30, 80, 30));
}

class GeneratedPaths : public testing::Test {
 protected:
  GeneratedPaths() {
    Stock.StarPoint = Pt(-10, -10);
    Now.StarPoint = Pt(-10, -10);
    UseDepths(Now);
  }

  TempFolder Folder;
  TPlot Stock;
  TPlot Offset;
  TPlot Now;
};

}  // namespace

TEST_F(GeneratedPaths, TheOffsetPathOfAPathWithoutDepthActionsEntersAndLeavesTheWork) {
  AddTwoRuns(Stock);
  for (bool left : {true, false}) {
    BuildOffsetPath(Stock, TCal(), Offset, left, 2, false, false, false);
    Offset.Drilling.Steps.Assign(Now.Drilling.Steps);
    EXPECT_EQ(Offset.Mode, PlotModeTrim);
    ASSERT_GT(Offset.Path.Lines.Count, 0);
    EXPECT_STREQ(Offset.Path.Lines.Data[0].Label, kStartToPath);
    EXPECT_EQ(DepthFaultsInEveryForm(Offset, Folder.File("offset.nc")), "") << left;
  }
  // The stock is left as it was.
  EXPECT_FALSE(HasDepthActions(Stock.Path.Lines));
}

// A path marked by hand keeps its own marks in the offset path.
TEST_F(GeneratedPaths, TheOffsetPathOfAMarkedPathCarriesItsMarks) {
  Stock.AddTrimLine(Rapid(-10, -10, 0, 0));
  Stock.AddTrimLine(Straight(0, 0, 30, 0));
  Stock.AddTrimLine(Straight(30, 0, 30, 20));
  Stock.Path.Lines.Data[0].ZMove = kDepthPlunge;
  Stock.Path.Lines.Data[2].ZMove = kDepthToInitialHeight;
  BuildOffsetPath(Stock, TCal(), Offset, true, 2, false, false, false);
  Offset.Drilling.Steps.Assign(Now.Drilling.Steps);
  ASSERT_EQ(Offset.Path.Lines.Count, 3);
  EXPECT_EQ(Offset.Path.Lines.Data[0].ZMove, kDepthPlunge);
  EXPECT_EQ(Offset.Path.Lines.Data[1].ZMove, kDepthNone);
  EXPECT_EQ(Offset.Path.Lines.Data[2].ZMove, kDepthToInitialHeight);
  EXPECT_EQ(DepthFaultsInEveryForm(Offset, Folder.File("offset.nc")), "");
}

namespace {

using Corners = std::vector<std::pair<double, double>>;

// A contour drawn as lines through the corners, closed or open.
struct DrawnContour {
  std::string Name;
  Corners Points;
  bool Closed = true;
  double Distance = 5;
};

std::vector<DrawnContour> TrimContours() {
  return {
      {"rectangle", {{0, 0}, {60, 0}, {60, 40}, {0, 40}}},
      {"l", {{0, 0}, {60, 0}, {60, 20}, {25, 20}, {25, 50}, {0, 50}}},
      {"corridor", CorridorCorners()},
      {"v", {{0, 0}, {0.25, 25.6}, {0.5, 0}}, false, 3},
  };
}

// Where the Trim path starts: off the contour, on its first corner, or halfway along its first
// side.
enum class StartAt { Off, Corner, MidSide };

// Fills plot with the path clicked round the contour from the start point, as a Trim path: from a
// start off the contour its first block leads to the first corner.
void ClickRound(const DrawnContour& c, StartAt at, TPlot& plot) {
  plot.Path.Lines.Clear();
  std::vector<LPoint> points;
  for (const auto& [x, y] : c.Points) {
    points.push_back(Pt(x, y));
  }
  if (c.Closed) {
    points.push_back(points.front());
  }
  if (at == StartAt::Off) {
    points.insert(points.begin(), Pt(c.Points[0].first - 20, c.Points[0].second - 20));
  } else if (at == StartAt::MidSide) {
    const LPoint middle = Pt((points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2);
    points.front() = middle;
    if (c.Closed) {
      points.push_back(middle);
    }
  }
  plot.StarPoint = points.front();
  for (size_t i = 1; i < points.size(); ++i) {
    plot.AddTrimLine(Straight(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y));
  }
  plot.Mode = PlotModeTrim;
}

// The first cut of made closer than least to a block of cuts, "" when none.
std::string FirstCutCloserThan(const TrimLines& made, const MARRY<TRIMLINE>& cuts, int from,
                               double least) {
  for (int k = 0; k < made.Lines.Count; ++k) {
    const TRIMLINE& e = made.Lines.Data[k];
    for (int i = from; i < cuts.Count && e.G != kRapidMotion; ++i) {
      const double gap = ElementGap(e, cuts.Data[i]);
      if (gap < least - 1e-6) {
        return FormatText("cut %d (%g, %g) -> (%g, %g) lies %g from block %d", k, e.Start.x,
                          e.Start.y, e.End.x, e.End.y, gap, i);
      }
    }
  }
  return "";
}

// Whether some cut of made passes through p.
bool CutThrough(const TrimLines& made, const LPoint& p) {
  TRIMLINE at = Straight(p.x, p.y, p.x, p.y);
  for (int k = 0; k < made.Lines.Count; ++k) {
    if (made.Lines.Data[k].G != kRapidMotion && ElementGap(made.Lines.Data[k], at) < 1e-6) {
      return true;
    }
  }
  return false;
}

}  // namespace

// A Trim path whose start point lies on its contour cuts its first side like any other: its
// offset moves that side too and keeps the distance from it. Only a first block that comes from a
// start point off the contour is taken as the move that brings the cutter to it.
TEST_F(GeneratedPaths, TheFirstSideFromAStartPointOnTheContourIsCutAndMoved) {
  for (const DrawnContour& c : TrimContours()) {
    TCal cal;
    const size_t sides = c.Closed ? c.Points.size() : c.Points.size() - 1;
    for (size_t i = 0; i < sides; ++i) {
      const auto& [x0, y0] = c.Points[i];
      const auto& [x1, y1] = c.Points[(i + 1) % c.Points.size()];
      AddSegment(cal, x0, y0, x1, y1, "wall" + std::to_string(i));
    }
    for (StartAt at : {StartAt::Off, StartAt::Corner, StartAt::MidSide}) {
      ClickRound(c, at, Stock);
      const int positioning = at == StartAt::Off ? 1 : 0;
      for (bool left : {true, false}) {
        SCOPED_TRACE(c.Name + FormatText(" start %d left %d", static_cast<int>(at), left));
        BuildOffsetPath(Stock, cal, Offset, left, c.Distance, false, false, false);
        EXPECT_EQ(FirstCutCloserThan(Offset.Path, Stock.Path.Lines, positioning, c.Distance), "");
        // The first side of the contour, moved.
        const TRIMLINE& first = Stock.Path.Lines.Data[positioning];
        const double length = std::hypot(first.End.x - first.Start.x, first.End.y - first.Start.y);
        const double side = left ? c.Distance : -c.Distance;
        const LPoint moved =
            Pt((first.Start.x + first.End.x) / 2 - side * (first.End.y - first.Start.y) / length,
               (first.Start.y + first.End.y) / 2 + side * (first.End.x - first.Start.x) / length);
        EXPECT_EQ(CutThrough(Offset.Path, moved), c.Closed || left);
        if (c.Name == "corridor") {
          Offset.Drilling.Steps.Assign(Now.Drilling.Steps);
          EXPECT_EQ(DepthFaultsInEveryForm(Offset, Folder.File("offset.nc")), "");
        }
      }
    }
  }
}

TEST_F(GeneratedPaths, TheTrochoidGrooveEntersAndLeavesTheWorkForEitherPattern) {
  TrimLines source;
  source.Lines.Add(Straight(0, 0, 20, 0));
  source.Lines.Add(ArcElement(20, 0, 30, 10, 20, 10, 10, kCounterClockwiseArc));
  for (int pattern : {0, 1}) {
    Now.Path.Lines.Clear();
    Now.Mode = PlotModeGeometry;
    ASSERT_TRUE(BuildTrochoidPath(Now, source, 3, 2, pattern));
    EXPECT_EQ(Now.Mode, PlotModeTrim);
    const TRIMLINE& entry = Now.Path.Lines.Data[0];
    EXPECT_STREQ(entry.Label, kStartToPath);
    EXPECT_EQ(entry.Start.x, -10);
    EXPECT_EQ(entry.End.x, 0);
    EXPECT_EQ(entry.End.y, 0);
    EXPECT_EQ(DepthFaultsInEveryForm(Now, Folder.File("groove.nc")), "") << pattern;
  }
}

TEST_F(GeneratedPaths, ARefusedTrochoidLeavesThePathAsItWas) {
  TrimLines source;
  source.Lines.Add(Straight(0, 0, 20, 0));
  Now.AddTrimLine(Straight(5, 5, 6, 6));
  std::string reason;
  EXPECT_FALSE(BuildTrochoidPath(Now, source, 3, 0, 1, &reason));
  EXPECT_NE(reason, "");
  ASSERT_EQ(Now.Path.Lines.Count, 1);
  EXPECT_EQ(Now.Path.Lines.Data[0].End.x, 6);
}

// The rounded free-hand path has no depth actions of its own: its program gets them.
TEST_F(GeneratedPaths, TheRoundedFreeHandPathEntersAndLeavesTheWork) {
  PathListAdditions lists;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {30.0, 0.0}, {30.0, 20.0}, {0.0, 20.0}}) {
    AppendAraPoint(Now, Pt(x, y), lists);
  }
  ASSERT_TRUE(AraRoundBuild(Now, 3));
  ASSERT_EQ(Now.Mode, PlotModeAraR);
  EXPECT_EQ(DepthFaultsInEveryForm(Now, Folder.File("arar.nc")), "");
  Now.Mode = PlotModeAra;
  EXPECT_EQ(DepthFaultsInEveryForm(Now, Folder.File("ara.nc")), "");
}
