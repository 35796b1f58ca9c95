/*
 * Checks SetLineFromPoints, which fills a LINE from a start and an end point. The results are the
 * line equation A·x + B·y + C = 0, slope and intercept, the deltas, the references and the flags,
 * with values near zero snapped to zero.
 */
#include "import/line_from_points.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

TEST(SetLineFromPointsTest, LineEquationFromTwoPoints) {
  constexpr double kMax = std::numeric_limits<double>::max();
  struct Case {
    const char* what;
    LPoint s, e;
    int vertical;
    double a, b, c, slope, intercept;
  };
  // A sloped line has A = dy and B = −dx, so (1, 1)→(3, 5) gives A 4, B −2 and C = −(4·1 − 2·1) =
  // −2. A vertical line has A = ±1 by the sign of dy, with zero length counting as upwards, and
  // its slope is the largest double.
  const Case cases[] = {
      {"sloped", {1, 1}, {3, 5}, 0, 4, -2, -2, 2, -1},
      {"horizontal", {0, 2}, {4, 2}, 0, 0, -4, 8, 0, 2},
      {"vertical upwards", {2, 0}, {2, 3}, 1, 1, 0, -2, kMax, 0},
      {"vertical downwards", {2, 3}, {2, 0}, 1, -1, 0, 2, kMax, 0},
      {"no length", {3, 4}, {3, 4}, 1, 1, 0, -3, kMax, 0},
      {"x extent below the snap", {2, 0}, {2 + 1e-9, -1}, 1, -1, 0, 2, kMax, 0},
  };
  for (const Case& c : cases) {
    LINE line;
    SetLineFromPoints(line, c.s, c.e);
    EXPECT_EQ(line.Vertical, c.vertical) << c.what;
    EXPECT_DOUBLE_EQ(line.A, c.a) << c.what;
    EXPECT_DOUBLE_EQ(line.B, c.b) << c.what;
    EXPECT_DOUBLE_EQ(line.C, c.c) << c.what;
    EXPECT_DOUBLE_EQ(line.Slope, c.slope) << c.what;
    EXPECT_DOUBLE_EQ(line.Intercept, c.intercept) << c.what;
    EXPECT_EQ(line.DeltaX, ZeroSnap(c.e.x - c.s.x)) << c.what;
    EXPECT_EQ(line.DeltaY, c.e.y - c.s.y) << c.what;
    EXPECT_EQ(line.RefA, c.s.x) << c.what;
    EXPECT_EQ(line.RefB, c.e.x) << c.what;
    EXPECT_EQ(line.Dir, 1);
    EXPECT_EQ(line.Segment, 1);
    EXPECT_EQ(line.EndsSet, 1);
  }
}

TEST(SetLineFromPointsTest, EndPointsKeepTheirHeadsAndAreSnapped) {
  LPoint s(1e-9, 2);
  std::strcpy(s.Name, "start");
  s.No = 4;
  LPoint e(5, -1e-10);
  LINE line;
  SetLineFromPoints(line, s, e);
  EXPECT_STREQ(line.Ps.Name, "start");
  EXPECT_EQ(line.Ps.No, 4);
  EXPECT_EQ(line.Ps.x, 0);
  EXPECT_EQ(line.Pe.y, 0);
}

}  // namespace
