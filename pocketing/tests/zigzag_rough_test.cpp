/*
 * Tests ZigzagRough, which covers a loop with parallel scan lines a step apart, labels each cut
 * with the prefix and its line index, and joins neighbouring lines with pieces labelled "link".
 * Cuts flattens a result path into label, G and end points; ExpectCuts compares that list exactly,
 * and CutLines keeps only the scan coordinate of each non-link cut. ExpectLinksOn checks link
 * pieces against the walls at sample points. The tests also pin the return value and the loop's
 * Failed flag: 1 and Failed set when a loop is handled, 0 when nothing is done.
 */
#include "pocketing/zigzag_rough.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "loop_fixtures.h"
#include "pass_checks.h"

namespace {

// One result element, reduced to what the tests compare: its label, its G code and its start and
// end.
struct Cut {
  std::string Label;
  int G;
  double X0, Y0, X1, Y1;
};

std::vector<Cut> Cuts(const TrimLines& path) {
  std::vector<Cut> cuts;
  for (int i = 0; i < path.Lines.Count; ++i) {
    const TRIMLINE& e = path.Lines.Data[i];
    cuts.push_back({LabelOf(e), e.G, e.Start.x, e.Start.y, e.End.x, e.End.y});
  }
  return cuts;
}

// The size is asserted first, so a length mismatch stops the test before the loop below indexes
// past either vector.
void ExpectCuts(const TrimLines& path, const std::vector<Cut>& expected) {
  const std::vector<Cut> cuts = Cuts(path);
  ASSERT_EQ(cuts.size(), expected.size());
  for (size_t i = 0; i < cuts.size(); ++i) {
    EXPECT_EQ(cuts[i].Label, expected[i].Label) << i;
    EXPECT_EQ(cuts[i].G, expected[i].G) << i;
    EXPECT_DOUBLE_EQ(cuts[i].X0, expected[i].X0) << i;
    EXPECT_DOUBLE_EQ(cuts[i].Y0, expected[i].Y0) << i;
    EXPECT_DOUBLE_EQ(cuts[i].X1, expected[i].X1) << i;
    EXPECT_DOUBLE_EQ(cuts[i].Y1, expected[i].Y1) << i;
  }
}

TrimLines Box() {
  return RectangleLoop(10, 10, 100, 40);
}

// The scan coordinates of the cuts (labels without "link").
std::vector<double> CutLines(const TrimLines& path, bool vertical) {
  std::vector<double> lines;
  for (const Cut& c : Cuts(path)) {
    if (c.Label.find("link") == std::string::npos) {
      lines.push_back(vertical ? c.X0 : c.Y0);
    }
  }
  return lines;
}

// Every link piece lies on one of the shapes' loops.
void ExpectLinksOn(const TrimLines& path, const ContourShapes& shapes) {
  // Only pieces whose label contains "link" are checked; the cuts themselves cross the loop's
  // interior.
  for (int i = 0; i < path.Lines.Count; ++i) {
    const TRIMLINE& e = path.Lines.Data[i];
    if (LabelOf(e).find("link") == std::string::npos) {
      continue;
    }
    for (const LPoint& p : ElementSamples(e, 7)) {
      EXPECT_LT(shapes.DistanceTo(p), 1e-6) << LabelOf(e);
    }
  }
}

// Every link piece lies on the loop.
void ExpectLinksOnTheLoop(const TrimLines& path, const TrimLines& loop) {
  ExpectLinksOn(path, ContourShapes({&loop}));
}

}  // namespace

TEST(ZigzagRough, RectangleFromTheBottom) {
  TrimLines loop = Box();
  MARRY<TrimLines> result;
  // The entry placed here beforehand is gone afterwards: the call leaves result holding only its
  // own paths.
  result.Add(Box());
  // The box spans y 10 to 50, so a step of 10 gives lines at 20, 30 and 40; the line along each
  // wall is not cut. The cuts alternate direction and run wall to wall, and each link climbs the
  // side wall where the last cut ended.
  ASSERT_EQ(ZigzagRough(result, loop, 10, "raf", 60, 0), 1);
  EXPECT_EQ(loop.Failed, 1);
  ASSERT_EQ(result.Count, 1);
  ExpectCuts(result.Data[0], {{"raf0", 1, 10, 20, 110, 20},
                              {"raf1link0", 1, 110, 20, 110, 30},
                              {"raf1", 1, 110, 30, 10, 30},
                              {"raf2link0", 1, 10, 30, 10, 40},
                              {"raf2", 1, 10, 40, 110, 40}});
  EXPECT_EQ(result.Data[0].Lines.Data[0].D, 10);
  // The loop is now marked Failed, so a second call does nothing, returns 0 and leaves result
  // empty.
  EXPECT_EQ(ZigzagRough(result, loop, 10, "raf", 60, 0), 0);
  EXPECT_EQ(result.Count, 0);
}

TEST(ZigzagRough, DirectionsPlaceAndOrderTheLines) {
  struct Case {
    int direction;
    std::vector<double> lines;
  } cases[] = {{0, {20, 30, 40}},
               {1, {40, 30, 20}},
               {2, {20, 30, 40, 50, 60, 70, 80, 90, 100}},
               {3, {100, 90, 80, 70, 60, 50, 40, 30, 20}},
               {4, {60, 50, 70, 40, 80, 30, 90, 20, 100}},
               {5, {30, 40, 20}}};
  for (const Case& c : cases) {
    TrimLines loop = Box();
    MARRY<TrimLines> result;
    ASSERT_EQ(ZigzagRough(result, loop, 10, "raf", 60, c.direction), 1);
    ASSERT_EQ(result.Count, 1) << c.direction;
    EXPECT_EQ(CutLines(result.Data[0], c.direction >= 2 && c.direction <= 4), c.lines)
        << c.direction;
    EXPECT_EQ(ChainGap(result.Data[0], false), "") << c.direction;
    ExpectLinksOnTheLoop(result.Data[0], Box());
  }
  TrimLines loop = Box();
  MARRY<TrimLines> result;
  // A line limit of 2 keeps the first two lines of direction 0 and drops the rest.
  ASSERT_EQ(ZigzagRough(result, loop, 10, "raf", 2, 0), 1);
  EXPECT_EQ(CutLines(result.Data[0], false), (std::vector<double>{20, 30}));
}

TEST(ZigzagRough, NothingToDo) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Steps of zero, below zero, NaN and infinity all return 0 without marking the loop.
  for (double step : {0.0, -10.0, nan, std::numeric_limits<double>::infinity()}) {
    TrimLines loop = Box();
    MARRY<TrimLines> result;
    EXPECT_EQ(ZigzagRough(result, loop, step, "raf", 60, 0), 0) << step;
    EXPECT_EQ(loop.Failed, 0);
  }
  for (int direction : {-1, 6}) {
    TrimLines loop = Box();
    MARRY<TrimLines> result;
    EXPECT_EQ(ZigzagRough(result, loop, 10, "raf", 60, direction), 0) << direction;
  }
  TrimLines empty;
  MARRY<TrimLines> result;
  EXPECT_EQ(ZigzagRough(result, empty, 10, "raf", 60, 0), 0);
  // No line allowed: the loop is done with, but no empty path is handed out.
  TrimLines loop = Box();
  // A limit of 0 lines still counts the loop as handled, yet hands out no path.
  EXPECT_EQ(ZigzagRough(result, loop, 10, "raf", 0, 0), 1);
  EXPECT_EQ(result.Count, 0);
  EXPECT_EQ(loop.Failed, 1);
}

TEST(ZigzagRough, WholeCircleIsScannedAcrossItsExtent) {
  TrimLines loop = CircleLoop(0, 0, 20);
  MARRY<TrimLines> result;
  ASSERT_EQ(ZigzagRough(result, loop, 5, "raf", 60, 0), 1);
  ASSERT_EQ(result.Count, 1);
  // Radius 20 with step 5: the lines at -20 and 20 only touch the circle and are not cut.
  EXPECT_EQ(CutLines(result.Data[0], false), (std::vector<double>{-15, -10, -5, 0, 5, 10, 15}));
  ExpectLinksOnTheLoop(result.Data[0], CircleLoop(0, 0, 20));
}

TEST(ZigzagRough, LinkArcsRunTheWayTheyFollowTheLoop) {
  for (bool forward : {true, false}) {
    const TrimLines slot = forward ? SlotLoop(60, 15) : ReversedLoop(SlotLoop(60, 15));
    for (int direction = 0; direction < kZigzagDirections; ++direction) {
      TrimLines loop = slot;
      MARRY<TrimLines> result;
      // Both running senses of the slot and every direction must give gap-free chains whose links
      // follow the slot's wall.
      ASSERT_EQ(ZigzagRough(result, loop, 4, "raf", 60, direction), 1);
      for (int i = 0; i < result.Count; ++i) {
        EXPECT_EQ(ChainGap(result.Data[i], false), "");
        ExpectLinksOnTheLoop(result.Data[i], slot);
      }
    }
  }
}

TEST(ZigzagRough, EveryStretchOfEveryLineIsCut) {
  // A comb of eight teeth 10 wide and 20 high on a base 10 high: the line y = 25 crosses it
  // sixteen times.
  std::vector<std::pair<double, double>> corners = {
      {0, 0}, {150, 0}, {150, 30}, {140, 30}, {140, 10}};
  // Teeth run from x = 140 down to x = 0, 20 apart; each adds its inner corners and top, and the
  // gap between teeth drops back to y = 10.
  for (int t = 6; t >= 0; --t) {
    corners.insert(corners.end(), {{t * 20.0 + 10, 10}, {t * 20.0 + 10, 30}, {t * 20.0, 30}});
    if (t > 0) {
      corners.push_back({t * 20.0, 10});
    }
  }
  TrimLines comb;
  for (size_t i = 0; i < corners.size(); ++i) {
    const auto& a = corners[i];
    const auto& b = corners[(i + 1) % corners.size()];
    comb.Lines.Add(Straight(a.first, a.second, b.first, b.second));
  }
  // Confirms the comb is built as meant before the zigzag is judged: eight teeth, each crossed
  // twice at y = 25.
  EXPECT_EQ(FindLineCrossings(comb, false, 25).size(), 16u);
  TrimLines loop = comb;
  MARRY<TrimLines> result;
  ASSERT_EQ(ZigzagRough(result, loop, 5, "raf", 60, 0), 1);
  int cutsOnLine = 0;
  for (int i = 0; i < result.Count; ++i) {
    ExpectLinksOnTheLoop(result.Data[i], comb);
    for (double y : CutLines(result.Data[i], false)) {
      // Eight stretches lie inside the teeth at y = 25, and each must be cut exactly once across
      // all paths.
      cutsOnLine += y == 25 ? 1 : 0;
    }
  }
  EXPECT_EQ(cutsOnLine, 8);
  // The teeth are separate above the base, so their stretches cannot all be chained and several
  // paths result.
  EXPECT_GE(result.Count, 8);
}

// Half the length of the chord of a circle of radius r at distance off from its centre.
double HalfChord(double r, double off) {
  // Zero when the line misses or only touches the circle; for r = 10 and off = 6 it gives 8.
  return std::fabs(off) < r ? std::sqrt(r * r - off * off) : 0;
}

TEST(ZigzagRough, ScanLinesStopAtTheIslands) {
  // A plate of 100 x 60 with a square island (20.5,20.5)-(40.5,40.5) and a round one of radius
  // 10 about (70,30), both running clockwise; the middle line y = 30 runs through the circle's
  // start.
  const TrimLines outer = RectangleLoop(0, 0, 100, 60);
  MARRY<TrimLines> islands;
  islands.Add(ReversedLoop(RectangleLoop(20.5, 20.5, 20, 20)));
  islands.Add(CircleLoop(70, 30, 10, 2));
  const ContourShapes walls({&outer, &islands.Data[0], &islands.Data[1]});
  for (int direction = 0; direction < kZigzagDirections; ++direction) {
    SCOPED_TRACE(direction);
    TrimLines loop = outer;
    MARRY<TrimLines> result;
    ASSERT_EQ(ZigzagRough(result, loop, islands, 3, "raf", 60, direction), 1);
    EXPECT_EQ(loop.Failed, 1);
    const bool vertical = direction >= 2 && direction <= 4;
    // Keyed by scan coordinate and summed over all paths, since islands split a line into pieces
    // that may land in different paths.
    std::map<double, double> cutOnLine;
    for (int i = 0; i < result.Count; ++i) {
      const TrimLines& path = result.Data[i];
      ExpectLinksOn(path, walls);
      for (int k = 0; k < islands.Count; ++k) {
        EXPECT_EQ(SamplesInside(path, islands.Data[k]), 0);
      }
      for (const Cut& c : Cuts(path)) {
        if (c.Label.find("link") == std::string::npos) {
          cutOnLine[vertical ? c.X0 : c.Y0] += std::hypot(c.X1 - c.X0, c.Y1 - c.Y0);
        }
      }
    }
    ASSERT_FALSE(cutOnLine.empty());
    for (const auto& [v, cut] : cutOnLine) {
      // The length of the scan line inside the plate and outside both islands.
      const double square = v > 20.5 && v < 40.5 ? 20 : 0;
      const double round = 2 * HalfChord(10, v - (vertical ? 70 : 30));
      EXPECT_NEAR(cut, (vertical ? 60 : 100) - square - round, 1e-6) << v;
    }
  }
}

TEST(FindLineCrossings, VerticesAndElementsAlongTheLine) {
  const TrimLines diamond = PolygonLoop({{0, -10}, {10, 0}, {0, 10}, {-10, 0}});
  struct Case {
    const char* name;
    TrimLines loop;
    bool vertical;
    double value;
    size_t count;
  } cases[] = {
      {"through two vertices", diamond, false, 0, 2},
      {"touching the top vertex", diamond, false, 10, 0},
      {"touching the bottom vertex", diamond, false, -10, 2},
      {"along the bottom through the origin", RectangleLoop(-10, 0, 20, 10), false, 0, 2},
      {"along the top", RectangleLoop(-10, 0, 20, 10), false, 10, 0},
      {"vertical through the middle", RectangleLoop(-10, 0, 20, 10), true, 0, 2},
      {"circle", CircleLoop(0, 0, 5), false, 3, 2},
      {"circle through its start", CircleLoop(0, 0, 5), false, 0, 2},
      {"clockwise circle through its start", CircleLoop(0, 0, 5, 2), false, 0, 2},
      {"clockwise circle across its start", CircleLoop(0, 0, 5, 2), true, 1, 2},
  };
  for (const Case& c : cases) {
    const std::vector<LineCrossing> crossings = FindLineCrossings(c.loop, c.vertical, c.value);
    EXPECT_EQ(crossings.size(), c.count) << c.name;
    const ContourShapes loop({&c.loop});
    for (const LineCrossing& x : crossings) {
      EXPECT_DOUBLE_EQ(c.vertical ? x.Point.x : x.Point.y, c.value) << c.name;
      EXPECT_LT(loop.DistanceTo(x.Point), 1e-9) << c.name;
    }
  }
  const std::vector<LineCrossing> bottom =
      FindLineCrossings(RectangleLoop(-10, 0, 20, 10), false, 0);
  ASSERT_EQ(bottom.size(), 2u);
  // The right end of the bottom edge comes before its left end.
  EXPECT_DOUBLE_EQ(bottom[0].Point.x, 10);
  EXPECT_DOUBLE_EQ(bottom[1].Point.x, -10);
}
