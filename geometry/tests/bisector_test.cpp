// The bisector of two lines and the middle parallel of parallel lines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "shapes.h"
#include "tangrel/tangrel.h"
#include "untouched_records.h"

namespace {

// Expected slopes are given as the tangent of an angle in degrees.
double TanDegrees(double deg) {
  return std::tan(deg * std::numbers::pi / 180);
}

TEST(BisectorTest, PicksTheBisectorByDir) {
  struct Case {
    const char* what;
    LINE l1, l2;
    LPoint through;
    double slope;
  };
  // Dir picks which of the two perpendicular bisectors comes out: for the x axis and y = x, equal
  // Dir gives the one at 112.5° and a flipped Dir the one at 22.5°.
  const Case cases[] = {
      {"x axis and y = x, equal Dir", Horizontal(0), SlopeLine(1, 0), {0, 0}, TanDegrees(112.5)},
      {"x axis and y = x, different Dir",
       Horizontal(0),
       WithDir(SlopeLine(1, 0), 0),
       {0, 0},
       TanDegrees(22.5)},
      {"x and y axes, equal Dir", Horizontal(0), VerticalAt(0), {0, 0}, 1},
      {"x and y axes, different Dir", WithDir(Horizontal(0), 0), VerticalAt(0), {0, 0}, -1},
      {"crossing at (2, 3)", Horizontal(3), VerticalAt(2), {2, 3}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LINE out = UntouchedLine();
    ASSERT_TRUE(_ssdiv(&out, &c.l1, &c.l2));
    EXPECT_EQ(out.Vertical, 0);
    EXPECT_NEAR(out.Slope, c.slope, 1e-9);
    EXPECT_NEAR(_pllength(&c.through, &out), 0, 1e-9);
    EXPECT_EQ(out.Dir, 1);
  }
}

TEST(BisectorTest, BisectsTheAngleBetweenTheLines) {
  const LINE l1 = SlopeLine(0.3, 1);
  const LINE l2 = SlopeLine(-2, 4);
  LINE out;
  ASSERT_TRUE(_ssdiv(&out, &l1, &l2));
  // Any point of the bisector lies equally far from both lines.
  LPoint p;
  // Any point of the bisector will do; _spx picks one of its points at 17.
  ASSERT_TRUE(_spx(&p, &out, 17));
  EXPECT_NEAR(_pllength(&p, &l1), _pllength(&p, &l2), 1e-9);
}

TEST(BisectorTest, WritesTheMiddleParallelAndReturnsFalse) {
  struct Case {
    const char* what;
    LINE l1, l2;
    double signedToL1;  // _d_sslength(out, l1)
  };
  // The middle parallel lies half the distance from each line, its signed distance flipping with
  // the order: y = x and y = x + 2 are √2 apart, so the middle is √2/2 from each.
  const Case cases[] = {
      {"y = 0 and y = 4", Horizontal(0), Horizontal(4), 2},
      {"y = 4 and y = 0", Horizontal(4), Horizontal(0), -2},
      {"x = 1 and x = 5", VerticalAt(1), VerticalAt(5), 2},
      {"y = x and y = x + 2", SlopeLine(1, 0), SlopeLine(1, 2), std::sqrt(2.0) / 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LINE out = UntouchedLine();
    EXPECT_FALSE(_ssdiv(&out, &c.l1, &c.l2));
    // The middle parallel comes with its ends set, is not a segment, and keeps the first line's
    // orientation.
    EXPECT_EQ(out.EndsSet, 1);
    EXPECT_EQ(out.Segment, 0);
    EXPECT_EQ(out.Vertical, c.l1.Vertical);
    EXPECT_NEAR(_d_sslength(&out, &c.l1), c.signedToL1, 1e-9);
    EXPECT_NEAR(_d_sslength(&out, &c.l2), -c.signedToL1, 1e-9);
  }
}

// A line paired with itself, even under another Dir, is copied as the result, Name and end points
// included, and the call still returns false.
TEST(BisectorTest, CopiesALineWithItself) {
  LINE l = Through(1, 2, 3, 7);
  std::strcpy(l.Name, "edge");
  const LINE other = WithDir(l, 0);
  LINE out = UntouchedLine();
  EXPECT_FALSE(_ssdiv(&out, &l, &other));
  EXPECT_STREQ(out.Name, "edge");
  EXPECT_EQ(out.A, l.A);
  EXPECT_EQ(out.C, l.C);
  EXPECT_THAT(out.Pe, IsAt(3, 7));
}

TEST(BisectorTest, WritesNothingForLinesThatNeitherCrossNorKeepADistance) {
  struct Case {
    const char* what;
    LINE l1, l2;
  };
  const Case cases[] = {
      // The slopes differ by less than 1e-8: no crossing, and no common normal either.
      {"nearly parallel", SlopeLine(1, 0), SlopeLine(1 + 1e-9, 5)},
      {"NaN slope", SlopeLine(std::nan(""), 0), Horizontal(1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LINE out = UntouchedLine();
    EXPECT_FALSE(_ssdiv(&out, &c.l1, &c.l2));
    // With neither a crossing nor a common distance, the output record keeps its prior contents.
    EXPECT_THAT(out, IsUntouchedLine());
  }
}

}  // namespace
