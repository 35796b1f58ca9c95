// Arc and line pieces: ArcOrChord, CirLine over its own points, SplCirLine over a spline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "curves/arc_line_fit.h"
#include "ipol_test_points.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

bool Same(const LPoint& a, const LPoint& b) {
  return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9;
}

// Angle swept from `from` to `to` about the piece's centre in the piece's sense, in (0, 2 pi].
double Sweep(const CIRCLE& piece, const LPoint& from, const LPoint& to) {
  const double a = std::atan2(from.y - piece.cy, from.x - piece.cx);
  const double b = std::atan2(to.y - piece.cy, to.x - piece.cx);
  double sweep = std::fmod((piece.R < 0 ? a - b : b - a), kTurn);
  return sweep <= 0 ? sweep + kTurn : sweep;
}

double CentreDistance(const CIRCLE& piece, const LPoint& p) {
  return std::hypot(p.x - piece.cx, p.y - piece.cy);
}

// The pieces join `points` in order, one piece per pair of neighbours, and each arc runs on
// the circle through its own two points and the point after them, reaching its end point
// before that third point.
void ExpectPiecesThrough(const MARRY<CIRCLE>& arcs, const MARRY<LPoint>& points) {
  ASSERT_EQ(arcs.Count, points.Count - 1);
  for (int i = 0; i < arcs.Count; ++i) {
    const CIRCLE& piece = arcs.Data[i];
    EXPECT_EQ(piece.Arc, 1);
    EXPECT_EQ(piece.EndsSet, 1);
    EXPECT_EQ(piece.Dir, 1);
    EXPECT_TRUE(Same(piece.Ps, points.Data[i])) << i;
    EXPECT_TRUE(Same(piece.Pe, points.Data[i + 1])) << i;
    EXPECT_FALSE(Same(piece.Ps, piece.Pe)) << i;
    if (piece.R == 0) {
      continue;
    }
    const double r = std::fabs(piece.R);
    EXPECT_NEAR(CentreDistance(piece, piece.Ps), r, 1e-6 * r) << i;
    EXPECT_NEAR(CentreDistance(piece, piece.Pe), r, 1e-6 * r) << i;
    if (i + 2 < points.Count) {
      const LPoint& third = points.Data[i + 2];
      EXPECT_NEAR(CentreDistance(piece, third), r, 1e-6 * r) << i;
      EXPECT_LT(Sweep(piece, piece.Ps, piece.Pe), Sweep(piece, piece.Ps, third)) << i;
    }
  }
}

bool Contains(const MARRY<LPoint>& points, const LPoint& p) {
  for (int i = 0; i < points.Count; ++i) {
    if (Same(points.Data[i], p)) {
      return true;
    }
  }
  return false;
}

struct SenseCase {
  LPoint p1, p2, p3;
  int sign;
};

TEST(ArcOrChord, SenseFollowsTheTurn) {
  const std::vector<SenseCase> cases = {
      {{0, 0}, {1, 1}, {2, 0}, -1},    // left to right, middle above: clockwise
      {{2, 0}, {1, 1}, {0, 0}, 1},     // right to left, middle above
      {{0, 10}, {1, 5}, {0, 0}, -1},   // vertical chord run downward, bulging right
      {{0, 10}, {-1, 5}, {0, 0}, 1},   // downward, bulging left
      {{0, 0}, {1, 5}, {0, 10}, 1},    // upward, bulging right
      {{0, 0}, {-1, 5}, {0, 10}, -1},  // upward, bulging left
      {{0, 0}, {3, 4}, {5, 0}, -1},    // more than half a circle
  };
  for (const SenseCase& c : cases) {
    CIRCLE piece;
    ArcOrChord(piece, c.p1, c.p2, c.p3, 0.01);
    ASSERT_NE(piece.R, 0);
    EXPECT_EQ(piece.R > 0 ? 1 : -1, c.sign) << c.p2.x << " " << c.p2.y;
    EXPECT_TRUE(Same(piece.Ps, c.p1));
    EXPECT_TRUE(Same(piece.Pe, c.p2));
    EXPECT_NEAR(CentreDistance(piece, c.p3), std::fabs(piece.R), 1e-9);
    EXPECT_LT(Sweep(piece, c.p1, c.p2), Sweep(piece, c.p1, c.p3));
  }
}

TEST(ArcOrChord, StraightPiecesKeepTheCentre) {
  struct Case {
    LPoint p1, p2, p3;
    double tolerance;
  };
  const std::vector<Case> cases = {
      {{0, 0}, {1, 0.005}, {2, 0}, 0.01},  // within the tolerance
      {{0, 0}, {1, 1}, {2, 2}, 0.0},       // collinear, no tolerance
      {{0, 0}, {0, 3}, {0, 7}, 0.0},       // vertical and collinear
      {{0, 0}, {1, 1}, {0, 0}, 0.01},      // out and back
  };
  for (const Case& c : cases) {
    CIRCLE piece;
    piece.cx = 42;
    ArcOrChord(piece, c.p1, c.p2, c.p3, c.tolerance);
    EXPECT_EQ(piece.R, 0);
    EXPECT_EQ(piece.Arc, 1);
    EXPECT_EQ(piece.EndsSet, 1);
    EXPECT_TRUE(Same(piece.Ps, c.p1));
    EXPECT_TRUE(Same(piece.Pe, c.p2));
    EXPECT_EQ(piece.cx, 42);
  }
}

TEST(ArcMidpoint, HalfwayInItsSense) {
  CIRCLE piece;
  piece.cx = 1;
  piece.cy = 1;
  piece.Ps = LPoint(3, 1);
  piece.Pe = LPoint(1, 3);
  piece.R = 2;
  LPoint m = ArcMidpoint(piece);
  EXPECT_NEAR(m.x, 1 + std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(m.y, 1 + std::sqrt(2.0), 1e-12);
  piece.R = -2;
  m = ArcMidpoint(piece);
  EXPECT_NEAR(m.x, 1 - std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(m.y, 1 - std::sqrt(2.0), 1e-12);
  // A half circle: a quarter turn from its start.
  piece.Pe = LPoint(-1, 1);
  piece.R = 2;
  m = ArcMidpoint(piece);
  EXPECT_NEAR(m.x, 1, 1e-12);
  EXPECT_NEAR(m.y, 3, 1e-12);
}

TEST(CirLine, ThreePointsOnACircle) {
  CirLine curve;
  AddPoints(curve.Input, {{5, 0}, {0, 5}, {-5, 0}});
  ASSERT_TRUE(curve.MakePoints(1));
  ASSERT_EQ(curve.Arcs.Count, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(curve.Arcs.Data[i].cx, 0, 1e-12);
    EXPECT_NEAR(curve.Arcs.Data[i].cy, 0, 1e-12);
    EXPECT_DOUBLE_EQ(curve.Arcs.Data[i].R, 5);
  }
  ExpectPiecesThrough(curve.Arcs, curve.Input);
  EXPECT_EQ(curve.Output.Count, 3);
}

TEST(CirLine, CollinearPointsGiveStraightPieces) {
  for (double tolerance : {0.01, 0.0}) {
    CirLine curve;
    curve.LineTol = tolerance;
    AddPoints(curve.Input, {{0, 0}, {1, 1}, {2, 2}, {4, 4}});
    curve.MakePoints(1);
    ASSERT_EQ(curve.Arcs.Count, 3) << tolerance;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(curve.Arcs.Data[i].R, 0) << tolerance;
    }
    ExpectPiecesThrough(curve.Arcs, curve.Input);
  }
}

// Repeated points and a collinear run without tolerance: every distinct point is still the
// end of a piece, and no piece is built from a repeated point.
TEST(CirLine, NoPointDropsOutAndNoRepeatedPointMakesAPiece) {
  CirLine curve;
  AddPoints(curve.Input, {{0, 0}, {1, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 2}, {5, 0}, {5, 0}, {7, 1}});
  curve.MakePoints(1);
  MARRY<LPoint> distinct;
  AddPoints(distinct, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 2}, {5, 0}, {7, 1}});
  ExpectPiecesThrough(curve.Arcs, distinct);
  EXPECT_EQ(curve.Output.Count, curve.Input.Count);
}

TEST(CirLine, FewerThanThreeDistinctPointsGiveNoPieces) {
  for (int n : {0, 1, 2}) {
    CirLine curve;
    for (int i = 0; i < n; ++i) {
      curve.Input.Add(LPoint(i, i));
    }
    curve.Input.Add(LPoint(n - 1, n - 1));
    curve.MakePoints(1);
    EXPECT_EQ(curve.Arcs.Count, 0) << n;
  }
}

void AddWave(MARRY<LPoint>& points) {
  AddPoints(points, {{0, 0}, {4, 3}, {8, 0}, {12, -3}, {16, 0}});
}

TEST(SplCirLine, LightKeepsOnePointHalfwayPerSpan) {
  SplCirLine curve;
  curve.Light = 1;
  curve.Divisions = 1;
  AddWave(curve.Input);
  const double pitch = 0.01;
  ASSERT_TRUE(curve.MakePoints(pitch));
  ASSERT_EQ(curve.Output.Count, 9);
  for (int k = 0; k < 4; ++k) {
    const LPoint& a = curve.Output.Data[2 * k];
    const LPoint& kept = curve.Output.Data[2 * k + 1];
    const LPoint& b = curve.Output.Data[2 * k + 2];
    EXPECT_TRUE(Same(a, curve.Input.Data[k]));
    EXPECT_TRUE(Same(b, curve.Input.Data[k + 1]));
    EXPECT_LT(std::fabs(Gap(kept, a) - Gap(kept, b)), 2 * pitch) << k;
  }
  ExpectPiecesThrough(curve.Arcs, curve.Output);
}

TEST(SplCirLine, LightDividedKeepsPointsAtEqualSteps) {
  SplCirLine curve;
  curve.Light = 1;
  curve.Divisions = 3;
  AddWave(curve.Input);
  ASSERT_TRUE(curve.MakePoints(0.01));
  ASSERT_EQ(curve.Output.Count, 17);
  for (int k = 0; k < 4; ++k) {
    std::vector<double> chords;
    for (int j = 0; j < 4; ++j) {
      chords.push_back(Gap(curve.Output.Data[4 * k + j], curve.Output.Data[4 * k + j + 1]));
    }
    const auto [shortest, longest] = std::minmax_element(chords.begin(), chords.end());
    EXPECT_LT(*longest / *shortest, 1.1) << k;
  }
  ExpectPiecesThrough(curve.Arcs, curve.Output);
}

// Divisions beyond the span's points, or a pitch longer than the spans: every control point
// is kept, no point repeats, and the run ends.
TEST(SplCirLine, LightKeepsEveryControlPoint) {
  struct Case {
    int divisions;
    double pitch;
  };
  for (const Case& c : {Case{1000000000, 0.01}, Case{1, 3.0}, Case{4, 3.0}, Case{0, 0.5}}) {
    SplCirLine curve;
    curve.Light = 1;
    curve.Divisions = c.divisions;
    AddPoints(curve.Input, {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}});
    ASSERT_TRUE(curve.MakePoints(c.pitch));
    for (int i = 0; i < curve.Input.Count; ++i) {
      EXPECT_TRUE(Contains(curve.Output, curve.Input.Data[i])) << c.divisions << " " << i;
    }
    ExpectPiecesThrough(curve.Arcs, curve.Output);
  }
}

TEST(SplCirLine, FullVariantFollowsTheSpline) {
  SplCirLine curve;
  curve.LineTol = 0.001;
  curve.ArcTol = 0.002;
  AddWave(curve.Input);
  ASSERT_TRUE(curve.MakePoints(0.01));
  EXPECT_GT(curve.Output.Count, 9);
  for (int i = 0; i < curve.Input.Count; ++i) {
    EXPECT_TRUE(Contains(curve.Output, curve.Input.Data[i])) << i;
  }
  ExpectPiecesThrough(curve.Arcs, curve.Output);
  EXPECT_LE(curve.Halvings, 10);
  // Each piece's middle lies near the spline.
  Spl spline;
  spline.Input.Append(curve.Input);
  spline.MakePoints(0.01);
  for (int i = 0; i < curve.Arcs.Count; ++i) {
    const CIRCLE& piece = curve.Arcs.Data[i];
    const LPoint m = piece.R != 0 ? ArcMidpoint(piece) : ChordMidpoint(piece.Ps, piece.Pe);
    double nearest = 1e9;
    for (int k = 0; k < spline.Output.Count; ++k) {
      nearest = std::min(nearest, Gap(m, spline.Output.Data[k]));
    }
    EXPECT_LT(nearest, 0.05) << i;
  }
}

// No tolerance at all, on collinear points: the run ends with straight pieces through every
// control point.
TEST(SplCirLine, ZeroTolerancesOnCollinearPointsEnd) {
  SplCirLine curve;
  AddPoints(curve.Input, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  ASSERT_TRUE(curve.MakePoints(0.01));
  for (int i = 0; i < curve.Input.Count; ++i) {
    EXPECT_TRUE(Contains(curve.Output, curve.Input.Data[i])) << i;
  }
  ExpectPiecesThrough(curve.Arcs, curve.Output);
  for (int i = 0; i < curve.Arcs.Count; ++i) {
    EXPECT_EQ(curve.Arcs.Data[i].R, 0) << i;
  }
  EXPECT_LE(curve.Halvings, 10);
}

}  // namespace
