// The points of an Ara path and its corners rounded into the AraR path.
#include "plotting/ara_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "drawing_fixtures.h"
#include "platform/fixed_field.h"

namespace {

// One block as the rounded path holds it.
struct Block {
  // g is the motion code as a number; a line block with no fillet before it has centre and radius
  // 0.
  int g;
  double sx, sy, ex, ey;
  double cx = 0, cy = 0, r = 0;
};

using Points = std::vector<std::pair<double, double>>;

// An Ara-mode path through the points.
void PlaceAraPoints(TPlot& plot, const Points& points) {
  // The plot is switched to Ara mode before any point is placed.
  plot.Mode = PlotModeAra;
  PathListAdditions lists;
  for (const auto& [x, y] : points) {
    AppendAraPoint(plot, Pt(x, y), lists);
  }
}

// A named polyline, the fillet radius, and the blocks the rounded path should then hold.
struct Case {
  std::string name;
  Points points;
  double r;
  std::vector<Block> blocks;
};

// The count must match exactly, and every block must also have no label, no compensation, D 10 and
// no Z move.
void ExpectBlocks(const TPlot& plot, const std::vector<Block>& expected, const std::string& name) {
  ASSERT_EQ(plot.Path.Lines.Count, static_cast<int>(expected.size())) << name;
  for (int i = 0; i < plot.Path.Lines.Count; ++i) {
    const TRIMLINE& b = plot.Path.Lines.Data[i];
    const Block& e = expected[i];
    EXPECT_EQ(b.G, e.g) << name << " block " << i;
    EXPECT_NEAR(b.Start.x, e.sx, 1e-9) << name << " block " << i;
    EXPECT_NEAR(b.Start.y, e.sy, 1e-9) << name << " block " << i;
    EXPECT_NEAR(b.End.x, e.ex, 1e-9) << name << " block " << i;
    EXPECT_NEAR(b.End.y, e.ey, 1e-9) << name << " block " << i;
    EXPECT_NEAR(b.Center.x, e.cx, 1e-9) << name << " block " << i;
    EXPECT_NEAR(b.Center.y, e.cy, 1e-9) << name << " block " << i;
    EXPECT_EQ(b.R, e.r) << name << " block " << i;
    EXPECT_STREQ(b.Label, "") << name;
    EXPECT_EQ(b.Offset, 0) << name;
    EXPECT_EQ(b.D, 10) << name;
    EXPECT_EQ(b.ZMove, kDepthNone) << name;
  }
}

TEST(AraPoints, NamedByTheCountOfPointsBefore) {
  TPlot plot;
  PathListAdditions lists;
  // x = 1e-9 is expected back as exactly 0, while the caller's point keeps its own name.
  LPoint centre = Pt(1e-9, 2.5, "point7");
  const LPoint& first = AppendAraPoint(plot, centre, lists);
  EXPECT_STREQ(first.Name, "Ara0");
  EXPECT_EQ(first.x, 0);
  EXPECT_EQ(first.y, 2.5);
  AppendAraPoint(plot, Pt(3, 4), lists);
  // After the first point is deleted one point remains, so the next name is Ara1 again: names
  // count the points present, not those ever placed.
  plot.DeletePoint(plot.Points.Data[0]);
  AppendAraPoint(plot, Pt(5, 6), lists);
  ASSERT_EQ(plot.Points.Count, 2);
  EXPECT_STREQ(plot.Points.Data[0].Name, "Ara1");
  EXPECT_STREQ(plot.Points.Data[1].Name, "Ara1");
  // The lists keep every name in the order appended, the deleted point's included.
  EXPECT_EQ(lists.Points, (std::vector<std::string>{"Ara0", "Ara1", "Ara1"}));
  EXPECT_STREQ(centre.Name, "point7");
}

TEST(AraRoundBuild, CornersGetFilletsTurningTheirWay) {
  // For a square corner the fillet starts r before the corner and ends r after it: r = 2 at (10,
  // 0) gives (8, 0) to (10, 2) about (8, 2). Left turns get code 3, right turns 2, and a line
  // after a fillet carries that fillet's centre and radius.
  Case cases[] = {
      {"a left turn",
       {{0, 0}, {10, 0}, {10, 10}},
       2,
       {{1, 0, 0, 8, 0}, {3, 8, 0, 10, 2, 8, 2, 2}, {1, 10, 2, 10, 10, 8, 2, 2}}},
      {"a right turn",
       {{0, 0}, {10, 0}, {10, -10}},
       2,
       {{1, 0, 0, 8, 0}, {2, 8, 0, 10, -2, 8, -2, 2}, {1, 10, -2, 10, -10, 8, -2, 2}}},
      {"two corners, lines from the last fillet",
       {{0, 0}, {10, 0}, {10, 10}, {20, 10}},
       2,
       {{1, 0, 0, 8, 0},
        {3, 8, 0, 10, 2, 8, 2, 2},
        {1, 10, 2, 10, 8, 8, 2, 2},
        {2, 10, 8, 12, 10, 12, 8, 2},
        {1, 12, 10, 20, 10, 12, 8, 2}}},
      {"repeated points are passed over",
       {{0, 0}, {0, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 10}},
       2,
       {{1, 0, 0, 8, 0}, {3, 8, 0, 10, 2, 8, 2, 2}, {1, 10, 2, 10, 10, 8, 2, 2}}},
  };
  for (const Case& c : cases) {
    TPlot plot;
    PlaceAraPoints(plot, c.points);
    // Failed and Mark are set beforehand: a build clears Failed but leaves Mark alone.
    plot.Path.Failed = 1;
    plot.Path.Mark = 1;
    EXPECT_TRUE(AraRoundBuild(plot, c.r)) << c.name;
    ExpectBlocks(plot, c.blocks, c.name);
    EXPECT_EQ(plot.Mode, PlotModeAraR) << c.name;
    EXPECT_EQ(plot.AraR, c.r) << c.name;
    EXPECT_EQ(plot.Path.Failed, 0) << c.name;
    EXPECT_EQ(plot.Path.Mark, 1) << c.name;
  }
}

// A corner without a fillet keeps its point; the path never leaves out a point placed.
TEST(AraRoundBuild, CornersWithoutAFilletKeepTheirPoint) {
  // A radius of 5 needs 5 of the second leg, which is only 3 long. In the fourth case the second
  // corner's fillet would start at (10, 1), behind the first fillet's end (10, 2), so that corner
  // keeps its point and the line from (10, 2) runs to it.
  Case cases[] = {
      {"a radius too large for the corner",
       {{0, 0}, {10, 0}, {10, 3}},
       5,
       {{1, 0, 0, 10, 0}, {1, 10, 0, 10, 3}}},
      {"points on one line", {{0, 0}, {5, 0}, {10, 0}}, 2, {{1, 0, 0, 5, 0}, {1, 5, 0, 10, 0}}},
      {"a turn back on the line",
       {{0, 0}, {10, 0}, {5, 0}},
       2,
       {{1, 0, 0, 10, 0}, {1, 10, 0, 5, 0}}},
      {"a fillet that would start behind the one before",
       {{0, 0}, {10, 0}, {10, 3}, {0, 3}},
       2,
       {{1, 0, 0, 8, 0},
        {3, 8, 0, 10, 2, 8, 2, 2},
        {1, 10, 2, 10, 3, 8, 2, 2},
        {1, 10, 3, 0, 3, 8, 2, 2}}},
      {"radius 0", {{0, 0}, {10, 0}, {10, 10}}, 0, {{1, 0, 0, 10, 0}, {1, 10, 0, 10, 10}}},
      {"a negative radius",
       {{0, 0}, {10, 0}, {10, 10}},
       -2,
       {{1, 0, 0, 10, 0}, {1, 10, 0, 10, 10}}},
      {"every point the same", {{3, 3}, {3, 3}, {3, 3}}, 2, {{1, 3, 3, 3, 3}}},
  };
  for (const Case& c : cases) {
    TPlot plot;
    PlaceAraPoints(plot, c.points);
    EXPECT_TRUE(AraRoundBuild(plot, c.r)) << c.name;
    ExpectBlocks(plot, c.blocks, c.name);
    EXPECT_EQ(plot.Mode, PlotModeAraR) << c.name;
  }
}

// Refused input changes nothing: the old block, Failed, the Ara mode and AraR are all kept.
TEST(AraRoundBuild, NothingChangesForFewerThanThreePointsOrARadiusThatIsNoNumber) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Case cases[] = {
      {"no point", {}, 2, {}},
      {"two points", {{0, 0}, {10, 0}}, 2, {}},
      {"no number", {{0, 0}, {10, 0}, {10, 10}}, nan, {}},
      {"infinite", {{0, 0}, {10, 0}, {10, 10}}, std::numeric_limits<double>::infinity(), {}},
  };
  for (const Case& c : cases) {
    TPlot plot;
    PlaceAraPoints(plot, c.points);
    // A block placed beforehand shows whether the build touched the path.
    plot.AddTrimLine(Straight(1, 2, 3, 4));
    plot.Path.Failed = 1;
    plot.AraR = 7;
    EXPECT_FALSE(AraRoundBuild(plot, c.r)) << c.name;
    ASSERT_EQ(plot.Path.Lines.Count, 1) << c.name;
    EXPECT_EQ(plot.Path.Lines.Data[0].End.y, 4) << c.name;
    EXPECT_EQ(plot.Path.Failed, 1) << c.name;
    EXPECT_EQ(plot.Mode, PlotModeAra) << c.name;
    EXPECT_EQ(plot.AraR, 7) << c.name;
  }
}

// A second build replaces the blocks instead of adding to them and leaves the points alone; r = 3
// moves the fillet start to (7, 0).
TEST(AraRoundBuild, EachBuildReplacesTheBlocks) {
  TPlot plot;
  PlaceAraPoints(plot, {{0, 0}, {10, 0}, {10, 10}});
  ASSERT_TRUE(AraRoundBuild(plot, 2));
  ASSERT_TRUE(AraRoundBuild(plot, 3));
  ExpectBlocks(plot, {{1, 0, 0, 7, 0}, {3, 7, 0, 10, 3, 7, 3, 3}, {1, 10, 3, 10, 10, 7, 3, 3}},
               "radius 3 after 2");
  ASSERT_TRUE(AraRoundBuild(plot, 3));
  ExpectBlocks(plot, {{1, 0, 0, 7, 0}, {3, 7, 0, 10, 3, 7, 3, 3}, {1, 10, 3, 10, 10, 7, 3, 3}},
               "radius 3 again");
  EXPECT_EQ(plot.Points.Count, 3);
}

// Projects p onto the segment with t clamped to [0, 1], so the nearest point stays between a and
// b; a segment of no length uses a.
double DistanceToSegment(const LPoint& p, const LPoint& a, const LPoint& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  const double t =
      length2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
  return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

// The line block lies on a segment of the polyline and runs its way.
bool RunsAlongThePolyline(const TRIMLINE& line, const MARRY<LPoint>& points) {
  for (int k = 0; k + 1 < points.Count; ++k) {
    const LPoint& a = points.Data[k];
    const LPoint& b = points.Data[k + 1];
    // Both ends must lie within 1e-6 of the segment and the direction must not run against it; the
    // small negative bound lets a line of no length pass.
    if (DistanceToSegment(line.Start, a, b) < 1e-6 && DistanceToSegment(line.End, a, b) < 1e-6 &&
        (line.End.x - line.Start.x) * (b.x - a.x) + (line.End.y - line.Start.y) * (b.y - a.y) >=
            -1e-9) {
      return true;
    }
  }
  return false;
}

// Over random polylines, radii and repeated points: finite blocks that run on from one to the
// next from the first point to the last, arcs with both ends on their circle, and lines that run
// forwards along the segment of the polyline they lie on.
TEST(AraRoundBuild, RandomPolylinesGiveAContinuousPathThroughTheirEnds) {
  // A fixed seed makes every run draw the same polylines.
  std::mt19937 random(214);
  std::uniform_real_distribution<double> coordinate(-20, 20);
  std::uniform_int_distribution<int> count(3, 12);
  // Radii run from 0 and a near-zero 1e-9 up to 1e6, each chosen in turn by trial % 6.
  const double radii[] = {0, 1e-9, 0.5, 2, 8, 1e6};
  for (int trial = 0; trial < 200; ++trial) {
    TPlot plot;
    PathListAdditions lists;
    const int n = count(random);
    for (int i = 0; i < n; ++i) {
      // Every fourth trial repeats each third point after the first, so repeated points are
      // exercised.
      const bool repeat = i > 0 && trial % 4 == 0 && i % 3 == 0;
      AppendAraPoint(plot,
                     repeat ? plot.Points.Data[i - 1] : Pt(coordinate(random), coordinate(random)),
                     lists);
    }
    const double r = radii[trial % 6];
    ASSERT_TRUE(AraRoundBuild(plot, r));
    const MARRY<TRIMLINE>& blocks = plot.Path.Lines;
    ASSERT_GT(blocks.Count, 0);
    // The path must start at the first point placed and end at the last.
    EXPECT_TRUE(SamePoint(blocks.Data[0].Start, plot.Points.Data[0])) << trial;
    EXPECT_TRUE(SamePoint(blocks.Data[blocks.Count - 1].End, plot.Points.Data[n - 1])) << trial;
    for (int i = 0; i < blocks.Count; ++i) {
      const TRIMLINE& b = blocks.Data[i];
      for (const double v : {b.Start.x, b.Start.y, b.End.x, b.End.y, b.Center.x, b.Center.y, b.R}) {
        ASSERT_TRUE(std::isfinite(v)) << trial;
      }
      if (i > 0) {
        EXPECT_TRUE(SamePoint(b.Start, blocks.Data[i - 1].End)) << trial << " block " << i;
      }
      // Line blocks must lie along the polyline; any other block is checked as an arc of radius r
      // about its centre.
      if (b.G == kFeedMotion) {
        EXPECT_TRUE(RunsAlongThePolyline(b, plot.Points)) << trial << " block " << i;
      } else {
        EXPECT_NEAR(std::hypot(b.Start.x - b.Center.x, b.Start.y - b.Center.y), r, 1e-6) << trial;
        EXPECT_NEAR(std::hypot(b.End.x - b.Center.x, b.End.y - b.Center.y), r, 1e-6) << trial;
      }
    }
  }
}

}  // namespace
