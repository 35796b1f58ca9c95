// Curve points of each kind at given parameters.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "curves/ipol.h"
#include "ipol_test_points.h"

namespace {

// Through (0,0), (1,1), (2,0) the Lagrange curve is y = 2t − t² with x = t, so t 0.5 gives 0.75.
// The nodes come out exact, and the parameter ends at the last index, 2.
TEST(Lag, ParabolaThroughThreePoints) {
  Lag curve;
  AddPoints(curve.Input, {{0, 0}, {1, 1}, {2, 0}});
  const LPoint p = PointAt(curve, 0.5);
  EXPECT_DOUBLE_EQ(p.x, 0.5);
  EXPECT_DOUBLE_EQ(p.y, 0.75);
  const LPoint node = PointAt(curve, 1);
  EXPECT_EQ(node.x, 1);
  EXPECT_EQ(node.y, 1);
  EXPECT_EQ(curve.GetEndParam(), 2);
}

// Six samples of x³ − 2x fix a polynomial of degree five at most, so the cubic is reproduced
// within rounding, even at t 4.9 near the far end.
TEST(Lag, CubicDataGiveTheCubic) {
  Lag curve;
  for (int i = 0; i < 6; ++i) {
    curve.Input.Add(LPoint(i, i * i * i - 2.0 * i));
  }
  for (double t : {0.25, 1.5, 3.7, 4.9}) {
    const LPoint p = PointAt(curve, t);
    EXPECT_NEAR(p.x, t, 1e-12);
    EXPECT_NEAR(p.y, t * t * t - 2 * t, 1e-10);
  }
}

// Two points give the straight Bezier. At t 0.25, x is 1 + 0.25·4 = 2 and y is 2 − 0.25·8 = 0. The
// ends are exact, and the parameter runs to 1.
TEST(Beze, TwoPointsGiveTheSegmentWithExactEnds) {
  Beze curve;
  AddPoints(curve.Input, {{1, 2}, {5, -6}});
  const LPoint start = PointAt(curve, 0);
  const LPoint end = PointAt(curve, 1);
  EXPECT_EQ(start.x, 1);
  EXPECT_EQ(start.y, 2);
  EXPECT_EQ(end.x, 5);
  EXPECT_EQ(end.y, -6);
  const LPoint mid = PointAt(curve, 0.25);
  EXPECT_DOUBLE_EQ(mid.x, 2);
  EXPECT_DOUBLE_EQ(mid.y, 0);
  EXPECT_EQ(curve.GetEndParam(), 1.0);
}

// Prepare stores the binomial coefficients 1 2 1 in Knots for three points. At t 0.5 the weights ¼
// ½ ¼ give (1, 1).
TEST(Beze, BinomialsAndQuadraticCurve) {
  Beze curve;
  AddPoints(curve.Input, {{0, 0}, {1, 2}, {2, 0}});
  curve.Prepare();
  ASSERT_EQ(curve.Knots.Count, 3);
  EXPECT_EQ(curve.Knots.Data[0], 1);
  EXPECT_EQ(curve.Knots.Data[1], 2);
  EXPECT_EQ(curve.Knots.Data[2], 1);
  const LPoint p = PointAt(curve, 0.5);
  EXPECT_DOUBLE_EQ(p.x, 1);
  EXPECT_DOUBLE_EQ(p.y, 1);
}

// 200 points: the factorials of the binomials alone would overflow a double.
TEST(Beze, ManyPointsStayFinite) {
  // The x values are the indexes, and the binomial weights' mean index is 199t, so x stays linear.
  // The odd-index weights sum to (1 − (1 − 2t)^199) / 2, so interior y is 1.5 within 1e-9; at t
  // 0.93 the leftover term is about 1e-13.
  Beze curve;
  for (int i = 0; i < 200; ++i) {
    curve.Input.Add(LPoint(i, (i % 2) * 3.0));
  }
  for (double t : {0.0, 0.1, 0.5, 0.93, 1.0}) {
    const LPoint p = PointAt(curve, t);
    EXPECT_NEAR(p.x, 199 * t, 1e-9) << t;
    if (t > 0 && t < 1) {
      EXPECT_NEAR(p.y, 1.5, 1e-9) << t;
    }
  }
}

// Over four points BSpline3 runs to parameter 5, keeps an Extended array of 8, and meets both end
// points.
TEST(BSpline3, EndsAreTheEndPoints) {
  BSpline3 curve;
  AddPoints(curve.Input, {{0, 0}, {1, 3}, {4, 3}, {6, -1}});
  EXPECT_EQ(curve.GetEndParam(), 5);
  const LPoint start = PointAt(curve, 0);
  const LPoint end = PointAt(curve, 5);
  EXPECT_DOUBLE_EQ(start.x, 0);
  EXPECT_DOUBLE_EQ(start.y, 0);
  EXPECT_DOUBLE_EQ(end.x, 6);
  EXPECT_DOUBLE_EQ(end.y, -1);
  EXPECT_EQ(curve.Extended.Count, 8);
  // Outside its range the point is not written.
  LPoint untouched(7, 7);
  // Parameter 5.5 lies past the end of 5, so GetPoint leaves its output alone.
  curve.GetPoint(untouched, 5.5);
  EXPECT_EQ(untouched.x, 7);
}

// Degree 2 over five points gives 5 + 2 + 1 = 8 knots, with three repeats at each end and interior
// knots 1 and 2. The range is 0 to 3.
TEST(BSpline, ClampedUniformKnots) {
  BSpline curve;
  curve.Degree = 2;
  curve.Order = 3;
  AddPoints(curve.Input, {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}});
  curve.Prepare();
  const std::vector<double> expected = {0, 0, 0, 1, 2, 3, 3, 3};
  ASSERT_EQ(curve.Knots.Count, int(expected.size()));
  for (int i = 0; i < curve.Knots.Count; ++i) {
    EXPECT_EQ(curve.Knots.Data[i], expected[i]) << i;
  }
  EXPECT_EQ(curve.GetEndParam(), 3);
  const LPoint start = PointAt(curve, 0);
  const LPoint end = PointAt(curve, 3);
  EXPECT_EQ(start.x, 0);
  EXPECT_EQ(end.x, 4);
  EXPECT_EQ(end.y, 0);
}

// Every basis sums to one, also on the interior knots: a curve over one repeated point is that
// point everywhere, with no spike where two knot intervals meet.
TEST(BSpline, NoSpikeAtInteriorKnots) {
  // Stepping by 0.25 lands exactly on interior knots, where a basis summing to less or more than
  // one would move the point off (2, −3).
  for (int degree : {1, 2, 3, 4}) {
    BSpline curve;
    curve.Degree = degree;
    curve.Order = degree + 1;
    for (int i = 0; i < 8; ++i) {
      curve.Input.Add(LPoint(2, -3));
    }
    const double end = curve.GetEndParam();
    for (double t = 0; t <= end; t += 0.25) {
      const LPoint p = PointAt(curve, t);
      EXPECT_NEAR(p.x, 2, 1e-7) << degree << " " << t;
      EXPECT_NEAR(p.y, -3, 1e-7) << degree << " " << t;
    }
  }
}

// With the default degree, points 1e-9 either side of knots 1 and 2 stay within 1e-6 of the point
// on the knot.
TEST(BSpline, ContinuousAcrossAKnot) {
  BSpline curve;
  AddPoints(curve.Input, {{0, 0}, {1, 4}, {3, 4}, {4, 0}, {6, 2}, {7, -1}});
  for (double knot : {1.0, 2.0}) {
    const LPoint at = PointAt(curve, knot);
    const LPoint before = PointAt(curve, knot - 1e-9);
    const LPoint after = PointAt(curve, knot + 1e-9);
    EXPECT_LT(Gap(at, before), 1e-6) << knot;
    EXPECT_LT(Gap(at, after), 1e-6) << knot;
  }
}

// With no weights or knots supplied, NURBS matches the default BSpline. Integer t are skipped, and
// afterwards there are 7 weights and 7 + 4 = 11 knots.
TEST(NURBS, UnitWeightsGiveTheCubicBSpline) {
  NURBS rational;
  BSpline plain;
  for (IPOL* curve : {static_cast<IPOL*>(&rational), static_cast<IPOL*>(&plain)}) {
    AddPoints(curve->Input, {{0, 0}, {1, 3}, {2, -1}, {4, 2}, {5, 5}, {7, 0}, {8, 1}});
  }
  ASSERT_EQ(rational.GetEndParam(), plain.GetEndParam());
  for (double t = 0.05; t < plain.GetEndParam(); t += 0.1) {
    if (std::fabs(t - std::round(t)) < 1e-9) {
      continue;
    }
    const LPoint a = PointAt(rational, t);
    const LPoint b = PointAt(plain, t);
    EXPECT_NEAR(a.x, b.x, 1e-12) << t;
    EXPECT_NEAR(a.y, b.y, 1e-12) << t;
  }
  EXPECT_EQ(rational.Weights.Count, 7);
  EXPECT_EQ(rational.Knots.Count, 11);
}

// Weight 5 on the peak lifts the middle point more than 1 above an unweighted copy, and the
// supplied weight is kept.
TEST(NURBS, AWeightPullsTheCurve) {
  NURBS curve;
  AddPoints(curve.Input, {{0, 0}, {1, 0}, {2, 4}, {3, 0}, {4, 0}});
  for (double w : {1.0, 1.0, 5.0, 1.0, 1.0}) {
    curve.Weights.Add(w);
  }
  NURBS even;
  even.Input.Append(curve.Input);
  const double middle = curve.GetEndParam() / 2;
  EXPECT_GT(PointAt(curve, middle).y, PointAt(even, middle).y + 1);
  EXPECT_EQ(curve.Weights.Data[2], 5.0);
}

// Knots supplied on another range are kept, and the parameter runs over that range: the curve
// still ends in its last point.
TEST(NURBS, SuppliedKnotRangeIsFollowed) {
  // Clamped knots on 0 to 1 with interior knot 0.5 are kept as given, so the end parameter is 1.
  NURBS curve;
  AddPoints(curve.Input, {{0, 0}, {1, 2}, {3, 2}, {4, 0}, {6, 1}});
  for (double k : {0.0, 0.0, 0.0, 0.0, 0.5, 1.0, 1.0, 1.0, 1.0}) {
    curve.Knots.Add(k);
  }
  EXPECT_DOUBLE_EQ(curve.GetEndParam(), 1.0);
  EXPECT_EQ(curve.Knots.Data[4], 0.5);
  const LPoint end = PointAt(curve, 1.0);
  EXPECT_DOUBLE_EQ(end.x, 6);
  EXPECT_DOUBLE_EQ(end.y, 1);
  ASSERT_TRUE(curve.MakePoints(0.1));
  const LPoint last = curve.Output.Data[curve.Output.Count - 1];
  EXPECT_EQ(last.x, 6);
  EXPECT_LE(LongestGap(curve.Output), 0.1 + 1e-8);
}

TEST(NURBS, UnusableKnotsAreRebuilt) {
  const std::vector<std::vector<double>> cases = {
      {0, 0, 0, 0, 2, 1, 1, 1, 1},    // decreasing
      {0, 0, 0, 0, 0, 0, 0, 0, 0},    // no range
      {0, 0, 0, 0, NAN, 1, 1, 1, 1},  // not a number
      {0, 0, 0, 0, 1, 1, 1, 1},       // one short
  };
  // Each bad vector is replaced by the clamped uniform knots for five cubic points, 0 0 0 0 1 2 2
  // 2 2.
  for (const auto& knots : cases) {
    NURBS curve;
    AddPoints(curve.Input, {{0, 0}, {1, 2}, {3, 2}, {4, 0}, {6, 1}});
    for (double k : knots) {
      curve.Knots.Add(k);
    }
    curve.Prepare();
    const std::vector<double> expected = {0, 0, 0, 0, 1, 2, 2, 2, 2};
    ASSERT_EQ(curve.Knots.Count, 9);
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(curve.Knots.Data[i], expected[i]);
    }
  }
}

// The interpolating spline hits every input point and keeps one tangent per point. At 4.5, past
// the last index 4, PointAt gives (0, 0).
TEST(Spl, PassesThroughItsPoints) {
  Spl curve;
  AddPoints(curve.Input, {{0, 0}, {2, 3}, {5, 1}, {6, 6}, {9, 2}});
  for (int i = 0; i < 5; ++i) {
    const LPoint p = PointAt(curve, i);
    EXPECT_NEAR(p.x, curve.Input.Data[i].x, 1e-12) << i;
    EXPECT_NEAR(p.y, curve.Input.Data[i].y, 1e-12) << i;
  }
  EXPECT_EQ(curve.Tangents.Count, 5);
  const LPoint beyond = PointAt(curve, 4.5);
  EXPECT_EQ(beyond.x, 0);
  EXPECT_EQ(beyond.y, 0);
}

// Four samples of x² are reproduced within 1e-12.
TEST(Spl, ParabolaDataGiveTheParabola) {
  Spl curve;
  for (int i = 0; i < 4; ++i) {
    curve.Input.Add(LPoint(i, i * i));
  }
  for (double t : {0.3, 1.5, 2.8}) {
    const LPoint p = PointAt(curve, t);
    EXPECT_NEAR(p.x, t, 1e-12);
    EXPECT_NEAR(p.y, t * t, 1e-12);
  }
}

}  // namespace
