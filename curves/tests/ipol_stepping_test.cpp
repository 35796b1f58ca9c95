// MakePoints: points one pitch apart from the start of a curve to its end, and its bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "curves/ipol.h"
#include "curves/ipol_build.h"
#include "ipol_test_points.h"

namespace {

// Function indexes of the kinds that step along their curve.
const int kSteppingKinds[] = {0, 1, 2, 3, 4, 5};

std::unique_ptr<IPOL> Curve(int index, std::initializer_list<std::pair<double, double>> xy,
                            double degree = 3) {
  std::unique_ptr<IPOL> curve = CreateCurve(index, degree);
  AddPoints(curve->Input, xy);
  return curve;
}

TEST(MakePoints, StraightSplineAtQuarterPitch) {
  auto curve = Curve(1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  ASSERT_TRUE(curve->MakePoints(0.25));
  ASSERT_EQ(curve->Output.Count, 13);
  for (int i = 0; i < 13; ++i) {
    EXPECT_NEAR(curve->Output.Data[i].x, 0.25 * i, 1e-8) << i;
    EXPECT_EQ(curve->Output.Data[i].y, 0) << i;
  }
  EXPECT_EQ(curve->Pitch, 0.25);
}

TEST(MakePoints, EndPointFollowsEvenWhenCloserThanAPitch) {
  auto curve = Curve(1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  ASSERT_TRUE(curve->MakePoints(0.4));
  ASSERT_EQ(curve->Output.Count, 9);
  EXPECT_NEAR(curve->Output.Data[7].x, 2.8, 1e-8);
  EXPECT_EQ(curve->Output.Data[8].x, 3);
}

TEST(MakePoints, NoneCopiesItsInputWhateverThePitch) {
  for (double pitch : {0.5, 0.0, -1.0}) {
    None curve;
    AddPoints(curve.Input, {{1, 2}, {3, 4}, {3, 4}, {-5, 0}});
    EXPECT_TRUE(curve.MakePoints(pitch));
    ASSERT_EQ(curve.Output.Count, 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(curve.Output.Data[i].x, curve.Input.Data[i].x);
      EXPECT_EQ(curve.Output.Data[i].y, curve.Input.Data[i].y);
    }
  }
}

// Every stepping kind on a wavy input: starts at its point at 0, ends at its point at the end,
// and leaves one pitch between two points (less only before the end point).
TEST(MakePoints, EveryKindRunsFromStartToEndAtMostAPitchApart) {
  for (int index : kSteppingKinds) {
    auto curve = Curve(index, {{0, 0}, {1, 2}, {2, 1}, {3, 3}, {4, 0}, {5, 2}, {6, 1}});
    const double pitch = 0.05;
    ASSERT_TRUE(curve->MakePoints(pitch)) << index;
    const LPoint start = PointAt(*curve, 0);
    const LPoint end = PointAt(*curve, curve->GetEndParam());
    const MARRY<LPoint>& out = curve->Output;
    EXPECT_EQ(out.Data[0].x, ZeroSnap(start.x)) << index;
    EXPECT_EQ(out.Data[out.Count - 1].x, ZeroSnap(end.x)) << index;
    EXPECT_EQ(out.Data[out.Count - 1].y, ZeroSnap(end.y)) << index;
    EXPECT_LE(LongestGap(out), pitch + 1e-8) << index;
    EXPECT_GE(ShortestInnerGap(out), pitch - 1e-8) << index;
    EXPECT_GT(out.Count, 6 / pitch) << index;
  }
}

// A closed curve runs all the way round, although its end lies within a pitch of its start.
TEST(MakePoints, ClosedCurvesRunAllTheWayRound) {
  for (int index : kSteppingKinds) {
    auto curve = Curve(index, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    ASSERT_TRUE(curve->MakePoints(0.5)) << index;
    const MARRY<LPoint>& out = curve->Output;
    double farthest = 0;
    for (int i = 0; i < out.Count; ++i) {
      farthest = std::max(farthest, Gap(out.Data[0], out.Data[i]));
    }
    EXPECT_GT(farthest, 5) << index;
    EXPECT_GT(out.Count, 30) << index;
    EXPECT_EQ(out.Data[out.Count - 1].x, 0) << index;
    EXPECT_EQ(out.Data[out.Count - 1].y, 0) << index;
    EXPECT_LE(LongestGap(out), 0.5 + 1e-8) << index;
  }
}

struct RefusedCase {
  int index;
  double degree;
  int points;
  double pitch;
};

// Refused at once: no points and a false result.
TEST(MakePoints, RefusesBadPitchesAndTooFewPoints) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<RefusedCase> cases = {
      {1, 3, 5, 0},  {1, 3, 5, -0.5}, {1, 3, 5, nan}, {1, 3, 5, inf}, {3, 3, 5, 0},
      {5, 3, 5, -1}, {9, 1, 5, 0},    {0, 3, 1, 1},   {1, 3, 2, 1},   {2, 3, 1, 1},
      {3, 3, 3, 1},  {3, 0, 5, 1},    {3, -2, 5, 1},  {4, 3, 1, 1},   {5, 3, 3, 1},
      {8, 1, 2, 1},  {9, 1, 2, 1},    {3, 1e12, 5, 1}};
  for (const RefusedCase& c : cases) {
    std::unique_ptr<IPOL> curve = CreateCurve(c.index, c.degree);
    for (int i = 0; i < c.points; ++i) {
      curve->Input.Add(LPoint(i, i % 2));
    }
    EXPECT_FALSE(curve->MakePoints(c.pitch)) << c.index << " " << c.points << " " << c.pitch;
    EXPECT_EQ(curve->Output.Count, 0) << c.index;
    EXPECT_EQ(curve->Arcs.Count, 0) << c.index;
  }
}

TEST(MakePoints, StopsAtMaxPointsWithTheEndPointLast) {
  auto curve = Curve(1, {{0, 0}, {100, 0}, {200, 0}});
  curve->MaxPoints = 50;
  ASSERT_TRUE(curve->MakePoints(0.01));
  ASSERT_EQ(curve->Output.Count, 50);
  EXPECT_NEAR(curve->Output.Data[48].x, 0.48, 1e-6);
  EXPECT_EQ(curve->Output.Data[49].x, 200);
}

// A constant curve ends at once.
TEST(MakePoints, ConstantCurveEnds) {
  for (int index : kSteppingKinds) {
    auto curve = Curve(index, {{3, 3}, {3, 3}, {3, 3}, {3, 3}, {3, 3}});
    ASSERT_TRUE(curve->MakePoints(0.1)) << index;
    EXPECT_LE(curve->Output.Count, 2) << index;
    EXPECT_EQ(curve->Output.Data[curve->Output.Count - 1].x, 3) << index;
  }
}

// Curves that cannot be followed: no finite point between the ends, or a jump.
class UnfollowableCurve : public IPOL {
 public:
  explicit UnfollowableCurve(bool jump) : IPOL(1), Jump(jump) {
    AddPoints(Input, {{0, 0}, {1, 0}});
  }
  void GetPoint(LPoint& point, double t) override {
    ++Trials;
    if (Jump) {
      point.x = t < 0.5 ? 0 : 10;
      return;
    }
    point.x = (t == 0 || t == 1) ? t : std::numeric_limits<double>::quiet_NaN();
  }
  double GetEndParam() override { return 1; }
  bool Jump;
  long Trials = 0;
};

TEST(MakePoints, CurvesThatCannotBeFollowedStop) {
  for (bool jump : {false, true}) {
    UnfollowableCurve curve(jump);
    ASSERT_TRUE(curve.MakePoints(0.1));
    EXPECT_LT(curve.Trials, 4 * kMaxStallTrials) << jump;
    const MARRY<LPoint>& out = curve.Output;
    for (int i = 0; i < out.Count; ++i) {
      EXPECT_TRUE(std::isfinite(out.Data[i].x)) << jump;
    }
    EXPECT_EQ(out.Data[out.Count - 1].x, jump ? 10 : 1) << jump;
  }
}

// Points of the Lagrange polynomial through many points stay finite.
TEST(MakePoints, LagrangeThroughManyPointsStaysFinite) {
  Lag curve;
  for (int i = 0; i < 1200; ++i) {
    curve.Input.Add(LPoint(i, 0));
  }
  const LPoint p = PointAt(curve, 600.5);
  EXPECT_NEAR(p.x, 600.5, 1e-6);
  EXPECT_NEAR(p.y, 0, 1e-6);
}

}  // namespace
