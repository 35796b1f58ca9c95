// A spline entity's curve: the curve object of its function index, the build into the entity
// and the pitch a view draws it at.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "curves/arc_line_fit.h"
#include "curves/ipol_build.h"
#include "ipol_test_points.h"

namespace {

// Each index maps to the Kind its curve reports: 4 and 5 both report kind 5, 8 and 9 both report
// kind 8, and 6 reports kind 0. Every created curve starts with Prepared at 0 and an Input step of
// 5. Indexes 10, 12 and -1 give null.
TEST(CreateCurve, EachIndexMakesItsKind) {
  struct Case {
    int index;
    int kind;
  };
  const std::vector<Case> cases = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5},
                                   {5, 5}, {6, 0}, {7, 7}, {8, 8}, {9, 8}};
  for (const Case& c : cases) {
    std::unique_ptr<IPOL> curve = CreateCurve(c.index, 3);
    ASSERT_NE(curve, nullptr) << c.index;
    EXPECT_EQ(curve->Kind, c.kind) << c.index;
    EXPECT_EQ(curve->Prepared, 0);
    EXPECT_EQ(curve->Input.Step, 5);
  }
  // The casts tell apart the classes behind shared kinds: index 4 builds a BSpline3 and index 5 a
  // NURBS, although both report kind 5.
  EXPECT_NE(dynamic_cast<Lag*>(CreateCurve(0, 3).get()), nullptr);
  EXPECT_NE(dynamic_cast<BSpline3*>(CreateCurve(4, 3).get()), nullptr);
  EXPECT_NE(dynamic_cast<NURBS*>(CreateCurve(5, 3).get()), nullptr);
  EXPECT_NE(dynamic_cast<None*>(CreateCurve(6, 3).get()), nullptr);
  EXPECT_NE(dynamic_cast<CirLine*>(CreateCurve(7, 3).get()), nullptr);
  for (int index : {10, 12, -1}) {
    EXPECT_EQ(CreateCurve(index, 3), nullptr) << index;
  }
}

// For index 3 the degree is truncated, so 2.9 gives degree 2 and order 3. NURBS stays cubic
// whatever is passed. For 8 and 9 the truncated value becomes Divisions (4.7 gives 4, 2.2 gives
// 2), and only index 8 sets Light.
TEST(CreateCurve, DegreeSetUp) {
  auto bspline = CreateCurve(3, 2.9);
  EXPECT_EQ(static_cast<BSpline*>(bspline.get())->Degree, 2);
  EXPECT_EQ(static_cast<BSpline*>(bspline.get())->Order, 3);
  auto nurbs = CreateCurve(5, 2.9);
  EXPECT_EQ(static_cast<NURBS*>(nurbs.get())->Degree, 3);
  EXPECT_EQ(static_cast<NURBS*>(nurbs.get())->Order, 4);
  auto light = CreateCurve(8, 4.7);
  EXPECT_EQ(light->Light, 1);
  EXPECT_EQ(static_cast<SplCirLine*>(light.get())->Divisions, 4);
  auto full = CreateCurve(9, 2.2);
  EXPECT_EQ(full->Light, 0);
  EXPECT_EQ(static_cast<SplCirLine*>(full.get())->Divisions, 2);
}

// The five control points zigzag between y 0 and y 5 over x 0 to 40. They go into the Spline
// base's Points through the qualified name, and each test reads the built curve from
// spline.Points.
MSpline WaveSpline(int kind) {
  MSpline spline;
  spline.Kind = kind;
  AddPoints(spline.Spline::Points, {{0, 0}, {10, 5}, {20, 0}, {30, 5}, {40, 0}});
  return spline;
}

// At pitch 1 the wave gives more than 40 points, none more than a pitch apart, ending exactly at x
// 40. Kind 1 leaves Arcs empty.
TEST(BuildSplineCurve, PointsAboutOnePitchApartAndReady) {
  MSpline spline = WaveSpline(1);
  BuildSplineCurve(spline, 1.0);
  EXPECT_EQ(spline.Points.Ready, 1);
  ASSERT_GT(spline.Points.Count, 40);
  EXPECT_LE(LongestGap(spline.Points), 1.0 + 1e-8);
  EXPECT_EQ(spline.Points.Data[spline.Points.Count - 1].x, 40);
  EXPECT_EQ(spline.Arcs.Count, 0);
  // Up to date: a finer pitch changes nothing until the flag is cleared.
  const int count = spline.Points.Count;
  BuildSplineCurve(spline, 0.1);
  EXPECT_EQ(spline.Points.Count, count);
  // Clearing Ready is what forces a rebuild. At a tenth of the pitch the count then grows past
  // five times the old one.
  spline.Points.Ready = 0;
  BuildSplineCurve(spline, 0.1);
  EXPECT_GT(spline.Points.Count, 5 * count);
}

// Kinds 7 to 9 fill Arcs with one piece per gap between output points, the first starting at x 0.
// Every other kind empties Arcs, so the stale circle added first is gone either way.
TEST(BuildSplineCurve, PieceKindsFillArcsOthersEmptyThem) {
  for (int kind = 0; kind <= 9; ++kind) {
    MSpline spline = WaveSpline(kind);
    spline.Arcs.Add(CIRCLE(1, 1, 1));
    BuildSplineCurve(spline, 0.5);
    EXPECT_EQ(spline.Points.Ready, 1) << kind;
    EXPECT_GE(spline.Points.Count, 2) << kind;
    if (kind >= 7) {
      EXPECT_EQ(spline.Arcs.Count, spline.Points.Count - 1) << kind;
      EXPECT_EQ(spline.Arcs.Data[0].Ps.x, 0) << kind;
    } else {
      EXPECT_EQ(spline.Arcs.Count, 0) << kind;
    }
  }
}

// An unknown kind empties the points and leaves Ready at 0, but the stale Arcs entry survives.
TEST(BuildSplineCurve, UnknownKindsBuildNothing) {
  for (int kind : {12, -1}) {
    MSpline spline = WaveSpline(kind);
    spline.Points.Add(LPoint(1, 1));
    spline.Arcs.Add(CIRCLE(1, 1, 1));
    BuildSplineCurve(spline, 1.0);
    EXPECT_EQ(spline.Points.Count, 0) << kind;
    EXPECT_EQ(spline.Points.Ready, 0) << kind;
    EXPECT_EQ(spline.Arcs.Count, 1) << kind;
  }
}

// A curve that cannot be built (too few points, no usable pitch) is tried again next time.
TEST(BuildSplineCurve, RefusedBuildsStayNotReady) {
  // Pitch 0 is refused with no points and Ready still 0, which lets the next call at pitch 1
  // build.
  MSpline spline = WaveSpline(1);
  BuildSplineCurve(spline, 0);
  EXPECT_EQ(spline.Points.Count, 0);
  EXPECT_EQ(spline.Points.Ready, 0);
  BuildSplineCurve(spline, 1);
  EXPECT_EQ(spline.Points.Ready, 1);
}

// With kind 5, BDegree values of 1, 2 and 7.5 give the same count and the same coordinates, bit
// for bit, as the default.
TEST(BuildSplineCurve, Kind5IgnoresTheDegree) {
  MSpline cubic = WaveSpline(5);
  BuildSplineCurve(cubic, 0.5);
  for (double degree : {1.0, 2.0, 7.5}) {
    MSpline other = WaveSpline(5);
    other.BDegree = degree;
    BuildSplineCurve(other, 0.5);
    ASSERT_EQ(other.Points.Count, cubic.Points.Count) << degree;
    for (int i = 0; i < cubic.Points.Count; ++i) {
      EXPECT_EQ(other.Points.Data[i].x, cubic.Points.Data[i].x);
      EXPECT_EQ(other.Points.Data[i].y, cubic.Points.Data[i].y);
    }
  }
}

// Every case fits the largest of one over the zoom, half the units per pixel, and the control
// polygon's length over kMaxDrawnSplinePoints. For example, zoom 1 with 4 units gives 2. A zero or
// NaN view falls back to that last floor.
TEST(SplineDrawPitch, OnePixelAtZoomWithFloors) {
  const MSpline spline = WaveSpline(1);  // control polygon about 44.7 long
  // Four sides of 10 by 5, each about 11.18 long.
  const double polygon = 4 * std::hypot(10.0, 5.0);
  struct Case {
    double zoom;
    double unitsPerPixel;
    double pitch;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<Case> cases = {
      {1.0, 0.25, 1.0},
      {4.0, 0.25 / 4, 0.25},
      {1.0, 4.0, 2.0},                                  // half a pixel
      {1e6, 0.25e-6, polygon / kMaxDrawnSplinePoints},  // zoomed far in
      {0.0, 0.0, polygon / kMaxDrawnSplinePoints},
      {nan, nan, polygon / kMaxDrawnSplinePoints},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(SplineDrawPitch(spline, c.zoom, c.unitsPerPixel), c.pitch) << c.zoom;
  }
}

// However far the view zooms in, a spline gets no more points than the floor allows.
TEST(SplineDrawPitch, ZoomingInKeepsThePointCountBounded) {
  // At zoom 1e9 the pitch sits on the floor. The count lands between half of kMaxDrawnSplinePoints
  // and one above it, the extra one being the end point.
  MSpline spline = WaveSpline(3);
  BuildSplineCurve(spline, SplineDrawPitch(spline, 1e9, 1e-9));
  EXPECT_EQ(spline.Points.Ready, 1);
  EXPECT_LE(spline.Points.Count, kMaxDrawnSplinePoints + 1);
  EXPECT_GT(spline.Points.Count, kMaxDrawnSplinePoints / 2);
}

}  // namespace
