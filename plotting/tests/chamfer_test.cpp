// The chamfer segments between two drawing elements.
#include "plotting/chamfer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing_fixtures.h"

namespace {

// With bounded false the line has Segment 0 and is taken as unbounded.
MLine Segment(double x1, double y1, double x2, double y2, bool bounded = true) {
  MLine line;
  LineFromPoints(&line, Pt(x1, y1), Pt(x2, y2), 1);
  line.Segment = bounded ? 1 : 0;
  return line;
}

MCircle Circle(double cx, double cy, double r) {
  MCircle circle;
  CircleFromXY(&circle, cx, cy, r, 1);
  return circle;
}

// Each candidate as start x, y, end x, y, rounded.
using Ends = std::vector<std::vector<double>>;

std::vector<double> EndsOf(const LINE& line) {
  std::vector<double> ends;
  for (double v : {line.Ps.x, line.Ps.y, line.Pe.x, line.Pe.y}) {
    // Values are rounded to six decimals so that candidates compare exactly; adding 0.0 turns -0
    // into 0.
    ends.push_back(std::round(v * 1e6) / 1e6 + 0.0);
  }
  return ends;
}

Ends EndsOf(const ChamferCandidates& candidates) {
  Ends ends;
  for (int i = 0; i < candidates.Count; ++i) {
    ends.push_back(EndsOf(candidates.Lines[i]));
  }
  return ends;
}

// The two segments meet at the origin, kBottom along x and kLeft along y.
const MLine kBottom = Segment(0, 0, 10, 0);
const MLine kLeft = Segment(0, 0, 0, 10);

struct ChamferCase {
  std::string Name;
  ChamferElement First;
  ChamferElement Second;
  LPoint Cursor;
  double D;
  Ends Expected;
};

TEST(Chamfer, CandidatesRunFromTheSecondElementToTheFirst) {
  const MLine xAxis = Segment(-10, 0, 10, 0, false);
  const MLine yAxis = Segment(0, -10, 0, 10, false);
  const MLine parallel = Segment(0, 3, 10, 3);
  const MLine shortLine = Segment(-10, 0, 6, 0);
  const MLine tiny = Segment(0, 0, 0, 1);
  const MCircle small = Circle(0, 0, 1);
  const MCircle circle = Circle(0, 0, 5);
  // Each candidate runs from its end on the second element to its end on the first; for the corner
  // with D = 2 that is (0, 2) on kLeft to (2, 0) on kBottom. The tiny segment, of length 1, is
  // shorter than the distance 2 and gives none. In the line-circle case the corner (5, 0) is
  // nearer the cursor (4, 1) than (-5, 0) is; the ends 5 away from it are (0, 0) on the line and
  // (2.5, ±4.330127) on the circle, since 2.5² + 4.330127² = 25.
  const std::vector<ChamferCase> cases = {
      {"two segments meeting at a corner",
       LineElement(kBottom),
       LineElement(kLeft),
       Pt(1, 1),
       2,
       {{0, 2, 2, 0}}},
      {"two unbounded lines: one per quadrant",
       LineElement(xAxis),
       LineElement(yAxis),
       Pt(1, 1),
       2,
       {{0, 2, -2, 0}, {0, 2, 2, 0}, {0, -2, -2, 0}, {0, -2, 2, 0}}},
      {"a distance longer than a segment",
       LineElement(kBottom),
       LineElement(tiny),
       Pt(1, 1),
       2,
       {}},
      {"parallel lines", LineElement(kBottom), LineElement(parallel), Pt(1, 1), 2, {}},
      {"a chamfer circle that misses the circle: no end on it",
       LineElement(xAxis),
       CircleElement(small),
       Pt(1, 0),
       5,
       {}},
      {"a distance of 0", LineElement(kBottom), LineElement(kLeft), Pt(1, 1), 0, {}},
      {"a negative distance", LineElement(kBottom), LineElement(kLeft), Pt(1, 1), -2, {}},
      {"a line crossing a circle twice: the corner nearer the cursor",
       LineElement(shortLine),
       CircleElement(circle),
       Pt(4, 1),
       5,
       {{2.5, -4.330127, 0, 0}, {2.5, 4.330127, 0, 0}}},
  };
  for (const ChamferCase& c : cases) {
    EXPECT_EQ(EndsOf(ChamferLines(c.First, c.Second, c.Cursor, c.D)), c.Expected) << c.Name;
  }
}

TEST(Chamfer, TheNearestCandidateAndTheFirstOfEquallyNearOnes) {
  const MLine xAxis = Segment(-10, 0, 10, 0, false);
  const MLine yAxis = Segment(0, -10, 0, 10, false);
  // The unbounded axes give one candidate per quadrant, in the order checked above.
  const ChamferCandidates four = ChamferLines(LineElement(xAxis), LineElement(yAxis), Pt(0, 0), 2);
  ASSERT_EQ(four.Count, 4);
  const auto chosen = [&](double x, double y) { return EndsOf(*NearestChamfer(four, Pt(x, y))); };
  // Cursor (-1, -1.2) lies in the third quadrant and (1, -1.2) in the fourth; each picks its own
  // quadrant's candidate.
  EXPECT_EQ(chosen(-1, -1.2), (std::vector<double>{0, -2, -2, 0}));
  EXPECT_EQ(chosen(1, -1.2), (std::vector<double>{0, -2, 2, 0}));
  EXPECT_EQ(chosen(0, 0), (std::vector<double>{0, 2, -2, 0}));  // all four equally near
  // With no candidates there is no nearest one.
  EXPECT_FALSE(NearestChamfer(ChamferCandidates(), Pt(0, 0)));
}

TEST(Chamfer, ASecondPickOnACircleTakesTheCircleAsTheFirstElement) {
  const MLine xAxis = Segment(-10, 0, 10, 0);
  EntityPicks picks;
  picks.Circles[picks.CircleCount++] = Circle(0, 0, 5);
  // The corner is (5, 0) and D = 1, so the end on the line is (4, 0); the cursor above the axis
  // picks the end on the circle with y > 0.
  const std::vector<LINE> chamfers = ChamfersWith(LineElement(xAxis), picks, Pt(4.5, 0.5), 1);
  ASSERT_EQ(chamfers.size(), 1u);
  // From the end on the first-picked line to the end on the circle.
  EXPECT_EQ(chamfers[0].Ps.y, 0);
  EXPECT_NEAR(chamfers[0].Ps.x, 4, 1e-9);
  EXPECT_NEAR(std::hypot(chamfers[0].Pe.x, chamfers[0].Pe.y), 5, 1e-9);
  EXPECT_GT(chamfers[0].Pe.y, 0);
  // The result is a bounded segment with both ends set and Dir 1.
  EXPECT_EQ(chamfers[0].Segment, 1);
  EXPECT_EQ(chamfers[0].EndsSet, 1);
  EXPECT_EQ(chamfers[0].Dir, 1);
}

TEST(Chamfer, OneChamferPerPickedLine) {
  EntityPicks picks;
  picks.Lines[picks.LineCount++] = kLeft;
  picks.Lines[picks.LineCount++] = Segment(10, 0, 10, 10);
  picks.Lines[picks.LineCount++] = Segment(0, 5, 10, 5);  // parallel to the first pick
  // One result per picked line, in pick order: kLeft gives the corner chamfer at the origin, x =
  // 10 the one at (10, 0), and the line parallel to kBottom none, so two in all.
  const std::vector<LINE> chamfers = ChamfersWith(LineElement(kBottom), picks, Pt(5, 1), 2);
  ASSERT_EQ(chamfers.size(), 2u);
  EXPECT_EQ(EndsOf(chamfers[0]), (std::vector<double>{0, 2, 2, 0}));
  EXPECT_EQ(EndsOf(chamfers[1]), (std::vector<double>{10, 2, 8, 0}));
}

TEST(Chamfer, ElementsWithoutRecordsGiveNothing) {
  // A default ChamferElement carries no entity record, so no candidate is built.
  EXPECT_EQ(ChamferLines(ChamferElement(), LineElement(kLeft), Pt(0, 0), 2).Count, 0);
}

}  // namespace
