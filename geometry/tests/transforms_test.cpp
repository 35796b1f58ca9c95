// Moving the origin, rotating and mirroring points, circles and lines in place.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "shapes.h"
#include "tangrel/tangrel.h"

namespace {

// Non-finite inputs for the refusal cases; NaN never equals itself under ==, which is why the
// Fields helpers compare bit patterns instead of doubles.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Bit patterns of the fields a transform may change, so that NaN compares equal to itself.
std::vector<uint64_t> Fields(const LPoint& p) {
  return {std::bit_cast<uint64_t>(p.x), std::bit_cast<uint64_t>(p.y), std::bit_cast<uint64_t>(p.z)};
}
// The circle's centre, radius and its three flags widened to 64 bits, followed by x, y and z of
// Org, Ps and Pe. Names and Reserved are left out, so a refused transform is judged on geometry
// and flags only.
std::vector<uint64_t> Fields(const CIRCLE& c) {
  std::vector<uint64_t> f = {std::bit_cast<uint64_t>(c.cx),
                             std::bit_cast<uint64_t>(c.cy),
                             std::bit_cast<uint64_t>(c.R),
                             static_cast<uint64_t>(c.Dir),
                             c.Arc,
                             c.EndsSet};
  // Appending each point's three coordinates gives one flat vector, so two snapshots compare with
  // a single ==.
  for (const LPoint* p : {&c.Org, &c.Ps, &c.Pe}) {
    const auto more = Fields(*p);
    f.insert(f.end(), more.begin(), more.end());
  }
  return f;
}
// Coefficients, slope form and flags of the line, then the coordinates of both ends, in the same
// flat form as the circle.
std::vector<uint64_t> Fields(const LINE& l) {
  std::vector<uint64_t> f = {std::bit_cast<uint64_t>(l.A),
                             std::bit_cast<uint64_t>(l.B),
                             std::bit_cast<uint64_t>(l.C),
                             std::bit_cast<uint64_t>(l.Slope),
                             std::bit_cast<uint64_t>(l.Intercept),
                             static_cast<uint64_t>(l.Dir),
                             l.Segment,
                             l.Vertical,
                             l.EndsSet};
  for (const LPoint* p : {&l.Ps, &l.Pe}) {
    const auto more = Fields(*p);
    f.insert(f.end(), more.begin(), more.end());
  }
  return f;
}

// strcpy into the fixed-size Name array, so the name must fit with its terminator. The tests use
// the name to check which transforms keep an end's head.
LPoint Named(double x, double y, const char* name) {
  LPoint p(x, y);
  std::strcpy(p.Name, name);
  return p;
}

// The arc about (cx, cy) from `ps` to `pe`, with Dir 0 so that a rebuild shows.
CIRCLE ArcOf(double cx, double cy, double r, LPoint ps, LPoint pe) {
  CIRCLE c(cx, cy, r, 0);
  SetCircleEnds(&c, ps, pe);
  // With ends set and the arc flag on, the circle tests expect the ends to move with the centre
  // and keep their names.
  SetCircleArc(&c, 1);
  return c;
}

// Relative tolerance of 1e-9 scaled by max(1, |expected|). Near zero it allows 1e-9; at -4.8e10 it
// allows 48, which the sampled far end of a nearly flat line needs.
MATCHER_P2(IsNear, x, y,
           "is near (" + testing::PrintToString(x) + ", " + testing::PrintToString(y) + ")") {
  *result_listener << "is at (" << arg.x << ", " << arg.y << ")";
  const auto close = [](double a, double b) {
    return std::fabs(a - b) <= 1e-9 * std::fmax(1, std::fabs(b));
  };
  return close(arg.x, x) && close(arg.y, y);
}

// Origin (10, 5) is subtracted: (12, 7) becomes (2, 2). z is reset from 3 to 0 and the name is
// kept.
TEST(MoveOriginTest, MovesAPointAndClearsZ) {
  const LPoint origin(10, 5);
  LPoint p = Named(12, 7, "p");
  p.z = 3;
  ASSERT_TRUE(_moveorgp(&origin, &p));
  EXPECT_EQ(p.x, 2);
  EXPECT_EQ(p.y, 2);
  EXPECT_EQ(p.z, 0);
  EXPECT_STREQ(p.Name, "p");
}

TEST(RotateTest, TurnsPointsCounterClockwiseAboutACentre) {
  struct Case {
    const char* what;
    LPoint centre;
    LPoint p;
    double deg;
    LPoint expected;
  };
  // h puts (-h, -h) on the unit circle at 225 degrees; turning by -45 lands it at 180 degrees,
  // (-1, 0).
  const double h = std::sqrt(0.5);
  // The cases cover both signs of the angle, a zero angle, a point on the centre and a centre off
  // the origin: (2, 1) turned 180 about (1, 1) is (0, 1).
  const Case cases[] = {
      {"right by 90", {0, 0}, {1, 0}, 90, {0, 1}},
      {"left by 90", {0, 0}, {-1, 0}, 90, {0, -1}},
      {"straight below by 0", {0, 0}, {0, -2}, 0, {0, -2}},
      {"straight above by -90", {0, 0}, {0, 3}, -90, {3, 0}},
      {"the centre itself", {3, 4}, {3, 4}, 45, {3, 4}},
      {"about another centre", {1, 1}, {2, 1}, 180, {0, 1}},
      {"diagonal by 45", {0, 0}, {1, 1}, 45, {0, std::sqrt(2.0)}},
      {"lower left by -45", {0, 0}, {-h, -h}, -45, {-1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LPoint p = Named(c.p.x, c.p.y, "p");
    // z is set so the check below shows that rotation zeroes it; mirroring, by contrast, keeps z.
    p.z = 5;
    ASSERT_TRUE(_roundp(&c.centre, &p, c.deg));
    EXPECT_THAT(p, IsAt(c.expected.x, c.expected.y));
    EXPECT_EQ(p.z, 0);
    EXPECT_STREQ(p.Name, "p");
  }
}

// Exact EXPECT_EQ instead of a tolerance: cos of 90 degrees in doubles is about 6e-17, so x can be
// exactly 0 only if the result is snapped.
TEST(RotateTest, SnapsACosineOfNinetyDegreesToZero) {
  const LPoint centre(0, 0);
  LPoint p(1, 0);
  ASSERT_TRUE(_roundp(&centre, &p, 90));
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 1);
}

// Arc about (2, 0) with r 1 from (3, 0) to (2, 1). Moving the origin to (1, 1) subtracts it:
// centre (1, -1), ends (2, -1) and (1, 0). Turning 90 about (1, 1) maps the centre (1, -1)
// relative to (2, 2), and the ends to (2, 3) and (1, 2).
TEST(TransformCircleTest, MovesAndTurnsAnArcWithItsEnds) {
  const LPoint origin(1, 1);
  CIRCLE moved = ArcOf(2, 0, 1, Named(3, 0, "s"), Named(2, 1, "e"));
  ASSERT_TRUE(_moveorgc(&origin, &moved));
  EXPECT_EQ(moved.cx, 1);
  EXPECT_EQ(moved.cy, -1);
  EXPECT_THAT(moved.Org, IsAt(1, -1));
  EXPECT_THAT(moved.Ps, IsAt(2, -1));
  EXPECT_THAT(moved.Pe, IsAt(1, 0));

  CIRCLE turned = ArcOf(2, 0, 1, Named(3, 0, "s"), Named(2, 1, "e"));
  ASSERT_TRUE(_roundc(&origin, &turned, 90));
  EXPECT_THAT(turned.Org, IsAt(2, 2));
  EXPECT_THAT(turned.Ps, IsAt(2, 3));
  EXPECT_THAT(turned.Pe, IsAt(1, 2));

  // Both transforms must keep the radius and names and leave Dir, Arc and EndsSet at 1.
  for (const CIRCLE* c : {&moved, &turned}) {
    EXPECT_EQ(c->R, 1);
    EXPECT_EQ(c->Dir, 1);
    EXPECT_EQ(c->Arc, 1);
    EXPECT_EQ(c->EndsSet, 1);
    EXPECT_STREQ(c->Ps.Name, "s");
    EXPECT_STREQ(c->Pe.Name, "e");
  }
}

// A full circle with Arc set but no ends. The move clears Arc to 0 while the turn keeps it at 1;
// neither gives it ends.
TEST(TransformCircleTest, FullCircleWithArcFlagKeepsItOnlyWhenTurned) {
  struct Case {
    const char* what;
    // std::function lets the plain _moveorgc and a lambda that fixes 30 degrees share one table.
    std::function<bool(const LPoint*, CIRCLE*)> transform;
    uint8_t arc;
  };
  const Case cases[] = {
      {"move", _moveorgc, 0},
      {"turn", [](const LPoint* o, CIRCLE* c) { return _roundc(o, c, 30); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const LPoint origin(0, 0);
    CIRCLE circle(0, 0, 4, 0);
    circle.Arc = 1;
    ASSERT_TRUE(c.transform(&origin, &circle));
    EXPECT_EQ(circle.Arc, c.arc);
    EXPECT_EQ(circle.EndsSet, 0);
    EXPECT_EQ(circle.Dir, 1);
  }
}

// Lines without ends get sampled ends. A vertical line x = 3 gives (3, 0) and (3, 50). Slope 2 is
// sampled at x 0 and 50, giving y 1 and 101. Slope 0.5 is sampled at y 0 and 50, giving x -2 and
// 98.
TEST(TransformLineTest, SamplesLinesWithoutEndsAtFixedPlaces) {
  struct Case {
    const char* what;
    LINE line;
    bool turn;  // _roundl by 0 degrees instead of _moveorgl
    LPoint ps;
    LPoint pe;
  };
  const Case cases[] = {
      {"vertical", VerticalAt(3), false, {3, 0}, {3, 50}},
      {"horizontal", Horizontal(2), false, {0, 2}, {50, 2}},
      {"steep, by x", SlopeLine(2, 1), false, {0, 1}, {50, 101}},
      {"shallow, by y", SlopeLine(0.5, 1), false, {-2, 0}, {98, 50}},
      {"steep turned", SlopeLine(-3, 6), true, {0, 6}, {50, -144}},
      {"shallow turned", SlopeLine(-0.5, 1), true, {2, 0}, {-98, 50}},
      // a != 0 but the snapped slope is 0: the move samples it by y, the rotation as horizontal
      {"nearly flat moved", Line(1e-9, 1, -2), false, {2e9, 0}, {-4.8e10, 50}},
      {"nearly flat turned", Line(1e-9, 1, -2), true, {0, 2}, {50, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const LPoint zero(0, 0);
    LINE l = c.line;
    // Dir starts at 0 so that the expected Dir 1 shows the record was rebuilt.
    l.Dir = 0;
    ASSERT_TRUE(c.turn ? _roundl(&zero, &l, 0) : _moveorgl(&zero, &l));
    EXPECT_THAT(l.Ps, IsNear(c.ps.x, c.ps.y));
    EXPECT_THAT(l.Pe, IsNear(c.pe.x, c.pe.y));
    EXPECT_EQ(l.EndsSet, 1);
    EXPECT_EQ(l.Segment, 0);
    EXPECT_EQ(l.Dir, 1);
    // Sampled ends are new points, so their names are empty.
    EXPECT_STREQ(l.Ps.Name, "");
  }
}

// The ends are sampled on the original line at x 0 and 50, giving (0, 1) and (50, 101), and then
// shifted by (-1, -1). That gives (-1, 0) and (49, 100), with y = 2x + 2.
TEST(TransformLineTest, MovesAnUnboundedLine) {
  const LPoint origin(1, 1);
  LINE l = SlopeLine(2, 1);
  ASSERT_TRUE(_moveorgl(&origin, &l));
  EXPECT_THAT(l.Ps, IsAt(-1, 0));
  EXPECT_THAT(l.Pe, IsAt(49, 100));
  EXPECT_DOUBLE_EQ(l.Slope, 2);
  EXPECT_DOUBLE_EQ(l.Intercept, 2);
}

TEST(TransformLineTest, KeepsASegmentAndItsEndNames) {
  const LPoint origin(2, 3);
  LINE moved;
  LineFromPoints(&moved, Named(0, 0, "s"), Named(10, 0, "e"), 0);
  SetLineSegment(&moved, 1);
  // The copy is taken before the move so both transforms start from the same segment (0, 0) to
  // (10, 0).
  LINE turned = moved;
  ASSERT_TRUE(_moveorgl(&origin, &moved));
  EXPECT_THAT(moved.Ps, IsAt(-2, -3));
  EXPECT_THAT(moved.Pe, IsAt(8, -3));
  // About (2, 3) by 90: (0, 0) is (-2, -3) relative and goes to (5, 1); (10, 0) goes to (5, 11).
  // Equal x makes the line vertical.
  ASSERT_TRUE(_roundl(&origin, &turned, 90));
  EXPECT_THAT(turned.Ps, IsAt(5, 1));
  EXPECT_THAT(turned.Pe, IsAt(5, 11));
  EXPECT_EQ(turned.Vertical, 1);
  for (const LINE* l : {&moved, &turned}) {
    EXPECT_EQ(l->Segment, 1);
    EXPECT_EQ(l->Dir, 1);
    EXPECT_STREQ(l->Ps.Name, "s");
    EXPECT_STREQ(l->Pe.Name, "e");
  }
}

// Sampled ends are new points: a written line's ends lose the names and codes they held, the
// numbers stay; a refused one keeps its heads. The line's own head is never written.
TEST(TransformLineTest, SampledEndsTakeTheHeadsOfNewPointsOnlyWhenWritten) {
  // The line x + y + c = 0, with its own head and both ends' heads filled with values no transform
  // writes.
  const auto unbounded = [](double c) {
    LINE l = Line(1, 1, c);
    std::strcpy(l.Name, "line");
    l.No = 4;
    for (LPoint* end : {&l.Ps, &l.Pe}) {
      // Fills every byte of the end's name but the last with 'n'.
      std::memset(end->Name, 'n', sizeof end->Name - 1);
      end->ObjType = 77;
      end->No = 5;
      end->SubNo = 6;
    }
    return l;
  };
  const LPoint zero(0, 0);
  for (bool turn : {false, true}) {
    SCOPED_TRACE(turn ? "turned" : "moved");
    LINE written = unbounded(-2);
    ASSERT_TRUE(turn ? _roundl(&zero, &written, 30) : _moveorgl(&zero, &written));
    // A NaN C makes both transforms refuse, so this record shows what a refusal leaves.
    LINE refused = unbounded(kNaN);
    ASSERT_FALSE(turn ? _roundl(&zero, &refused, 30) : _moveorgl(&zero, &refused));
    // A default LPoint supplies the Name bytes and ObjType that written ends are expected to take.
    const LPoint fresh;
    for (const LPoint* end : {&written.Ps, &written.Pe}) {
      EXPECT_EQ(std::memcmp(end->Name, fresh.Name, sizeof fresh.Name), 0);
      EXPECT_EQ(end->ObjType, fresh.ObjType);
      EXPECT_EQ(end->No, 5);
      EXPECT_EQ(end->SubNo, 6);
    }
    for (const LPoint* end : {&refused.Ps, &refused.Pe}) {
      EXPECT_EQ(end->Name[0], 'n');
      EXPECT_EQ(end->ObjType, 77);
    }
    for (const LINE* l : {&written, &refused}) {
      EXPECT_STREQ(l->Name, "line");
      EXPECT_EQ(l->No, 4);
    }
  }
}

// A circle's transform writes its centre, radius, flags and the ends it has; Reserved, the heads
// and the coordinates of ends it does not have stay.
TEST(TransformCircleTest, LeavesReservedHeadsAndUnsetEnds) {
  // A full circle whose Ps and Pe hold coordinates although EndsSet stays 0; the transform must
  // leave them where they are.
  CIRCLE circle(3, 4, 2, 0);
  circle.Reserved = 9;
  circle.Ps = Named(7, 8, "s");
  circle.Pe = Named(-7, -8, "e");
  std::strcpy(circle.Org.Name, "o");
  const LPoint origin(1, 1);
  // Arc about (3, 4) from (5, 4). Moving by (1, 1) puts Ps at (4, 3); turning 90 about (1, 1) maps
  // (4, 3) relative to (-3, 4), which is (-2, 5).
  CIRCLE arc = ArcOf(3, 4, 2, Named(5, 4, "s"), Named(3, 6, "e"));
  arc.Reserved = 9;
  for (bool turn : {false, true}) {
    SCOPED_TRACE(turn ? "turned" : "moved");
    // A fresh copy on each pass, so the move and the turn each start from the same record.
    CIRCLE full = circle;
    ASSERT_TRUE(turn ? _roundc(&origin, &full, 90) : _moveorgc(&origin, &full));
    EXPECT_EQ(full.Reserved, 9);
    EXPECT_EQ(full.EndsSet, 0);
    EXPECT_THAT(full.Ps, IsAt(7, 8));
    EXPECT_THAT(full.Pe, IsAt(-7, -8));
    EXPECT_STREQ(full.Org.Name, "o");
    CIRCLE placed = arc;
    ASSERT_TRUE(turn ? _roundc(&origin, &placed, 90) : _moveorgc(&origin, &placed));
    EXPECT_EQ(placed.Reserved, 9);
    EXPECT_EQ(placed.EndsSet, 1);
    EXPECT_EQ(placed.Arc, 1);
    EXPECT_THAT(placed.Ps, IsNear(turn ? -2 : 4, turn ? 5 : 3));
    EXPECT_STREQ(placed.Ps.Name, "s");
    EXPECT_STREQ(placed.Pe.Name, "e");
  }
}

// x = 3 turned 90 about the origin is y = 3. Exact checks show the slope is 0, not a rounding
// residue, and that Vertical is cleared.
TEST(TransformLineTest, TurnsAVerticalLineIntoAHorizontalOne) {
  const LPoint zero(0, 0);
  LINE l = VerticalAt(3);
  ASSERT_TRUE(_roundl(&zero, &l, 90));
  EXPECT_EQ(l.Vertical, 0);
  EXPECT_EQ(l.Slope, 0);
  EXPECT_EQ(l.Intercept, 3);
}

// Mode 1 negates x, mode 2 negates both and mode 0 negates y; mode 7 is expected to act as mode 0.
// z is kept.
TEST(MirrorTest, MirrorsAPointByMode) {
  struct Case {
    int mode;
    double x;
    double y;
  };
  const Case cases[] = {{1, -3, 4}, {2, -3, -4}, {0, 3, -4}, {7, 3, -4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    LPoint p = Named(3, 4, "p");
    p.z = 5;
    ASSERT_TRUE(_pmirror(&p, c.mode));
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
    EXPECT_EQ(p.z, 5);
    EXPECT_STREQ(p.Name, "p");
  }
}

// Mode 0 negates y, giving (1, 0) to (0, -1), a clockwise arc. Swapping the ends with their names
// makes it run counterclockwise again, from (0, -1) to (1, 0).
TEST(MirrorTest, MirrorsAnArcKeepingItCounterClockwise) {
  struct Case {
    int mode;
    LPoint ps;
    const char* ps_name;
    LPoint pe;
    const char* pe_name;
  };
  // The quarter arc from (1, 0) named "a" to (0, 1) named "b" about (0, 0).
  const Case cases[] = {
      {1, {0, 1}, "b", {-1, 0}, "a"},   // reflection: the ends swap
      {2, {-1, 0}, "a", {0, -1}, "b"},  // half turn: they stay
      {0, {0, -1}, "b", {1, 0}, "a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    CIRCLE arc = ArcOf(0, 0, 1, Named(1, 0, "a"), Named(0, 1, "b"));
    ASSERT_TRUE(_cmirror(&arc, c.mode));
    EXPECT_THAT(arc.Ps, IsAt(c.ps.x, c.ps.y));
    EXPECT_STREQ(arc.Ps.Name, c.ps_name);
    EXPECT_THAT(arc.Pe, IsAt(c.pe.x, c.pe.y));
    EXPECT_STREQ(arc.Pe.Name, c.pe_name);
    EXPECT_EQ(arc.Arc, 1);
    EXPECT_EQ(arc.EndsSet, 1);
    EXPECT_EQ(arc.Dir, 1);
  }
}

// Only the centre moves: (3, 4) in the y axis is (-3, 4). Unlike a move, mirroring keeps the Arc
// flag as it was.
TEST(MirrorTest, FullCircleGainsNoEnds) {
  for (uint8_t arc : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(arc));
    CIRCLE c(3, 4, 2, 0);
    c.Arc = arc;
    ASSERT_TRUE(_cmirror(&c, 1));
    EXPECT_EQ(c.cx, -3);
    EXPECT_EQ(c.cy, 4);
    EXPECT_EQ(c.R, 2);
    EXPECT_EQ(c.EndsSet, 0);
    EXPECT_EQ(c.Arc, arc);
  }
}

// Mode 1 turns y = 2x + 1 into y = -2x + 1. Mode 2 gives -y = -2x + 1, so y = 2x - 1. Mode 0 gives
// y = -2x - 1.
TEST(MirrorTest, MirrorsUnboundedLinesThroughTheirCoefficients) {
  struct Case {
    int mode;
    double slope;
    double intercept;
  };
  // y = 2x + 1.
  const Case cases[] = {{1, -2, 1}, {2, 2, -1}, {0, -2, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    LINE l = SlopeLine(2, 1);
    l.Dir = 0;
    ASSERT_TRUE(_lmirror(&l, c.mode));
    EXPECT_DOUBLE_EQ(l.Slope, c.slope);
    EXPECT_DOUBLE_EQ(l.Intercept, c.intercept);
    EXPECT_EQ(l.Dir, 1);
  }
}

// Replacing x by -x in x - y = 0 gives -x - y = 0; the exact checks expect those coefficients
// unscaled.
TEST(MirrorTest, MirrorsTheDiagonalInTheYAxis) {
  LINE l = Line(1, -1, 0);
  ASSERT_TRUE(_lmirror(&l, 1));
  EXPECT_EQ(l.A, -1);
  EXPECT_EQ(l.B, -1);
  EXPECT_EQ(l.C, 0);
}

// Ends on a line that is not a segment are dropped: EndsSet goes to 0 and Ps reads (0, 0).
TEST(MirrorTest, LineWithEndsButNoSegmentIsRebuiltWithoutThem) {
  LINE l = Through(0, 1, 1, 3);
  ASSERT_TRUE(_lmirror(&l, 1));
  EXPECT_EQ(l.EndsSet, 0);
  EXPECT_THAT(l.Ps, IsAt(0, 0));
  EXPECT_DOUBLE_EQ(l.Slope, -2);
}

// A segment's ends are mirrored in place and not swapped, unlike an arc's.
TEST(MirrorTest, MirrorsSegmentEndsInTheirOrder) {
  LINE l = SegmentOf(1, 2, 3, 5);
  ASSERT_TRUE(_lmirror(&l, 1));
  EXPECT_THAT(l.Ps, IsAt(-1, 2));
  EXPECT_THAT(l.Pe, IsAt(-3, 5));
  EXPECT_EQ(l.Segment, 1);
}

// A transform whose result would not be finite reports false and leaves the record as it was.
TEST(TransformTest, RefusesResultsThatAreNotFinite) {
  struct Case {
    const char* what;
    std::function<bool()> transform;
    std::function<std::vector<uint64_t>()> fields;
  };
  const LPoint zero(0, 0);
  // Subtracting the origin -1e308 from 1e308 gives 2e308, beyond the largest double, about
  // 1.8e308.
  const LPoint far_left(-1e308, 0);
  const LPoint nowhere(kInf, 0);
  LPoint huge(1e308, 0);
  LPoint lost(kNaN, 1);
  CIRCLE no_radius(1, 2, kNaN);
  CIRCLE far_end = ArcOf(0, 0, 1, LPoint(kInf, 0), LPoint(0, 1));
  CIRCLE lost_centre(kNaN, 0, 1);
  LINE no_c = Line(0, 1, kNaN);
  // 1.5e308 along each axis; turned by 45 degrees it spans 2.1e308 along y.
  LINE long_segment = SegmentOf(-7.5e307, -7.5e307, 7.5e307, 7.5e307);
  // An infinite B coefficient, for the line mirror.
  LINE endless = Line(1, kInf, 2);
  // Each case pairs a call with a snapshot of the record it writes. The lambdas capture by
  // reference, so the snapshot reads the record after the call. huge is shared by several cases,
  // which works only because each refused call leaves it at 1e308.
  const Case cases[] = {
      {"move overflows", [&] { return _moveorgp(&far_left, &huge); }, [&] { return Fields(huge); }},
      {"move NaN point", [&] { return _moveorgp(&zero, &lost); }, [&] { return Fields(lost); }},
      {"turn about infinity", [&] { return _roundp(&nowhere, &huge, 10); },
       [&] { return Fields(huge); }},
      {"turn by NaN", [&] { return _roundp(&zero, &huge, kNaN); }, [&] { return Fields(huge); }},
      {"move NaN radius", [&] { return _moveorgc(&zero, &no_radius); },
       [&] { return Fields(no_radius); }},
      {"turn infinite arc end", [&] { return _roundc(&zero, &far_end, 90); },
       [&] { return Fields(far_end); }},
      {"move NaN line", [&] { return _moveorgl(&zero, &no_c); }, [&] { return Fields(no_c); }},
      {"turned segment overflows", [&] { return _roundl(&zero, &long_segment, 45); },
       [&] { return Fields(long_segment); }},
      {"mirror NaN point", [&] { return _pmirror(&lost, 1); }, [&] { return Fields(lost); }},
      {"mirror NaN circle", [&] { return _cmirror(&lost_centre, 2); },
       [&] { return Fields(lost_centre); }},
      {"mirror infinite line", [&] { return _lmirror(&endless, 0); },
       [&] { return Fields(endless); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Bitwise snapshot, so NaN fields count as unchanged.
    const auto before = c.fields();
    EXPECT_FALSE(c.transform());
    EXPECT_EQ(c.fields(), before);
  }
}

}  // namespace
