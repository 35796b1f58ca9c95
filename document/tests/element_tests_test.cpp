/*
 * Tests the geometry helpers that build lines, measure distances, find crossings and decide
 * whether entities lie in a rectangle or under a cursor. Most take drawing records such as MLine,
 * MCircle, MSpline and MText, built through LineThroughPoints and the MakeLine, MakeCircle and
 * MakeArc helpers. Several helpers leave a list's Now cursor on the item where they stopped, and
 * the pick tests compare a cursor's distance against a tolerance.
 */
#include "document/element_tests.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/fixed_field.h"
#include "tangrel/tangrel.h"
#include "test_records.h"

namespace {

TEST(LineThroughPointsTest, VerticalLineFollowsItsDirection) {
  LINE up;
  // Equal x gives a vertical line whose signs follow its direction: up from (2, 0) to (2, 5) gives
  // A 1 and C -2, and the reverse gives A -1 and C 2.
  LineThroughPoints(up, LPoint(2, 0), LPoint(2, 5));
  EXPECT_EQ(up.A, 1);
  EXPECT_EQ(up.C, -2);
  LINE down;
  LineThroughPoints(down, LPoint(2, 5), LPoint(2, 0));
  EXPECT_EQ(down.A, -1);
  EXPECT_EQ(down.C, 2);
  // The rest holds for either direction: B 0, Vertical 1, Slope NoDistance, both ends set, and
  // Segment 0, so the line is unbounded.
  EXPECT_EQ(down.B, 0);
  EXPECT_EQ(down.Vertical, 1);
  EXPECT_EQ(down.Slope, NoDistance);
  EXPECT_EQ(down.EndsSet, 1);
  EXPECT_EQ(down.Segment, 0);

  LPoint named(1e-9, 3);
  CopyField(named.Name, "p");
  named.No = 4;
  LINE slanted;
  // Ps keeps the start's name and No, while its x of 1e-9 is stored as 0.
  LineThroughPoints(slanted, named, LPoint(4, 7));
  EXPECT_EQ(FieldText(slanted.Ps.Name), "p");
  EXPECT_EQ(slanted.Ps.No, 4);
  EXPECT_EQ(slanted.Ps.x, 0);
}

TEST(LineQuadrantTest, Directions) {
  struct Case {
    LPoint to;
    int quadrant;
  };
  // Quadrant q holds directions from 90(q-1) degrees up to just below 90q, so each axis falls in
  // the quadrant it opens, and a 1e-9 step gives 0.
  const Case cases[] = {{LPoint(1, 0), 1},  {LPoint(1, 1), 1},  {LPoint(0, 1), 2},
                        {LPoint(-1, 1), 2}, {LPoint(-1, 0), 3}, {LPoint(-1, -1), 3},
                        {LPoint(0, -1), 4}, {LPoint(1, -1), 4}, {LPoint(1e-9, 0), 0}};
  for (const Case& c : cases) {
    MLine line;
    LineThroughPoints(line, LPoint(0, 0), c.to);
    // LineThroughPoints leaves Segment 0, but LineQuadrant needs a segment; the unbounded default
    // below gives -1.
    line.Segment = 1;
    EXPECT_EQ(LineQuadrant(line), c.quadrant) << c.to.x << "," << c.to.y;
  }
  MLine unbounded;
  EXPECT_EQ(LineQuadrant(unbounded), -1);
}

TEST(NamedCentreTest, CentreRecordNamedAfterTheCircle) {
  CIRCLE circle(0, 4, 5);
  CopyField(circle.Name, "ring");
  circle.Org.x = 1e-9;
  CopyField(circle.Org.Name, "other");
  // The centre takes the circle's own name plus Org rather than Org's stored name, and its x comes
  // out 0 although Org.x was set to 1e-9.
  const LPoint centre = NamedCentre(circle);
  EXPECT_STREQ(centre.Name, "ringOrg");
  EXPECT_EQ(centre.x, 0);
  EXPECT_EQ(centre.y, 4);

  const std::string long_name(98, 'c');
  CopyField(circle.Name, long_name);
  // A 98-character name leaves room for only the O of Org.
  EXPECT_EQ(std::string(NamedCentre(circle).Name), long_name + "O");
}

TEST(NearerPointTest, CopiesTheNearerWholeRecordTieGivesA) {
  LPoint a(1, 0);
  CopyField(a.Name, "a");
  LPoint b(-1, 0);
  CopyField(b.Name, "b");
  b.No = 8;
  LPoint out;
  // Both candidates are 1 from the origin and the tie goes to a, and NearerPoint returns out
  // itself.
  EXPECT_EQ(&NearerPoint(out, LPoint(0, 0), a, b), &out);
  EXPECT_EQ(FieldText(out.Name), "a");
  // b is now nearer, and its No 8 comes along with its name.
  NearerPoint(out, LPoint(-0.5, 0), a, b);
  EXPECT_EQ(FieldText(out.Name), "b");
  EXPECT_EQ(out.No, 8);
}

TEST(PointDistanceTest, LinesAndArcs) {
  MLine segment = MakeLine("s", 0, 0, 10, 0);
  // (13, 4) lies past the segment's end, so it is measured to (10, 0): a 3-4-5 triangle gives 5.
  EXPECT_DOUBLE_EQ(PointLineDistance(LPoint(13, 4), segment), 5);
  EXPECT_DOUBLE_EQ(PointLineDistance(LPoint(5, 4), segment), 4);
  MLine unbounded = segment;
  unbounded.Segment = 0;
  // Unbounded, the same cursor is measured perpendicularly, giving 4.
  EXPECT_DOUBLE_EQ(PointLineDistance(LPoint(13, 4), unbounded), 4);

  MCircle arc = MakeArc(0, 0, 10, LPoint(10, 0), LPoint(0, 10));
  // From the centre the distance is the radius, and (20, 20) lies within the arc's angles, so it
  // is measured radially.
  EXPECT_EQ(PointCircleDistance(LPoint(0, 0), arc), 10);
  EXPECT_DOUBLE_EQ(PointCircleDistance(LPoint(20, 20), arc), std::hypot(20, 20) - 10);
  // Away from the quarter arc: the nearer end point.
  EXPECT_DOUBLE_EQ(PointCircleDistance(LPoint(-3, -20), arc), std::hypot(13, 20));
  MCircle full = MakeCircle("c", 0, 0, 10);
  // A full circle has no ends, so a cursor 5 from the centre gives |5 - 10| = 5.
  EXPECT_DOUBLE_EQ(PointCircleDistance(LPoint(-3, -4), full), 5);
}

// The radial line from the centre through a cursor a hair off the centre's x is steep; far from
// x = 0 its cuts with the circle must still lie on the circle.
TEST(PointDistanceTest, CursorsNearlyStraightAboveOrBelowTheCentre) {
  // Centres far from x = 0 and offsets down to 1e-9 produce a steep radial line in every case.
  for (const LPoint& centre :
       {LPoint(0, 0), LPoint(640.4, 650.2), LPoint(-1000, 300), LPoint(10000, -2500)}) {
    for (double r : {1.5, 10.0}) {
      const MCircle full = MakeCircle("c", centre.x, centre.y, r);
      // The lower half, run counter-clockwise from the left end to the right end.
      const MCircle lower = MakeArc(centre.x, centre.y, r, LPoint(centre.x - r, centre.y),
                                    LPoint(centre.x + r, centre.y));
      for (double off : {1e-3, 1e-5, 1e-6, 1e-7, -1e-6, 1e-9}) {
        for (double dy : {-r, -r - 0.3, -r + 0.2, r + 0.25}) {
          const LPoint cursor(centre.x + off, centre.y + dy);
          // The true distance is how far the cursor's distance from the centre lies from r.
          const double expected = std::fabs(std::hypot(off, dy) - r);
          EXPECT_NEAR(PointCircleDistance(cursor, full), expected, 1e-9)
              << centre.x << "," << centre.y << " r " << r << " off " << off << " dy " << dy;
          // The lower arc covers only cursors below the centre, so only those are checked against
          // it.
          if (dy < 0) {
            EXPECT_NEAR(PointCircleDistance(cursor, lower), expected, 1e-9)
                << centre.x << "," << centre.y << " r " << r << " off " << off << " dy " << dy;
          }
        }
      }
    }
  }
}

TEST(PointElementDistanceTest, NearerAndTies) {
  MLine line = MakeLine("l", 0, 0, 10, 0);
  MCircle circle = MakeCircle("c", 5, 10, 2);
  double d = -1;
  // The result is 1 for the line and 2 for the circle: at (5, 1) the line is 1 away and the circle
  // 7, and at (5, 7) the circle is 1 away.
  EXPECT_EQ(PointElementDistance(LPoint(5, 1), &line, &circle, &d), 1);
  EXPECT_DOUBLE_EQ(d, 1);
  EXPECT_EQ(PointElementDistance(LPoint(5, 7), &line, &circle, &d), 2);
  EXPECT_DOUBLE_EQ(d, 1);
  // At (5, 4) both are 4 away, and the tie gives 0 and writes 0, not 4, to d; a null d is
  // accepted.
  EXPECT_EQ(PointElementDistance(LPoint(5, 4), &line, &circle, &d), 0);
  EXPECT_EQ(d, 0);
  EXPECT_EQ(PointElementDistance(LPoint(5, 4), &line, &circle, nullptr), 0);
}

TEST(NearestElementInChainTest, IndexAndDistance) {
  MLine l0 = MakeLine("l0", 0, 0, 10, 0);
  MLine l1 = MakeLine("l1", 0, 10, 10, 10);
  MCircle c2 = MakeCircle("c2", 5, 20, 1);
  const ObjList* chain[] = {&l0, &l1, &c2};
  double d = -1;
  // The index of the nearest entry comes back: at (5, 8), l1 is 2 away.
  EXPECT_EQ(NearestElementInChain(LPoint(5, 8), chain, 3, &d), 1);
  EXPECT_DOUBLE_EQ(d, 2);
  EXPECT_EQ(NearestElementInChain(LPoint(5, 18), chain, 3, &d), 2);
  EXPECT_DOUBLE_EQ(d, 1);
  // The count limits the search to the first entries, and with 0 entries the result is -1.
  EXPECT_EQ(NearestElementInChain(LPoint(5, 1), chain, 1, &d), 0);
  EXPECT_DOUBLE_EQ(d, 1);
  EXPECT_EQ(NearestElementInChain(LPoint(5, 1), chain, 0, &d), -1);
}

TEST(NearestElementInChainTest, TieKeepsTheRealDistance) {
  // The point lies midway between l0 and l1, 5 from each, and 1 from the circle: the tie of the
  // first pair must not hide the circle.
  MLine l0 = MakeLine("l0", 0, 0, 10, 0);
  MLine l1 = MakeLine("l1", 0, 10, 10, 10);
  MCircle c2 = MakeCircle("c2", 5, 9, 3);
  const ObjList* chain[] = {&l0, &l1, &c2};
  double d = -1;
  EXPECT_EQ(NearestElementInChain(LPoint(5, 5), chain, 3, &d), 2);
  EXPECT_DOUBLE_EQ(d, 1);
  // A tie in the first pair that nothing beats gives -1 with the distance of the tie.
  EXPECT_EQ(NearestElementInChain(LPoint(5, 5), chain, 2, &d), -1);
  EXPECT_DOUBLE_EQ(d, 5);
}

TEST(NearestLineInArrayTest, PackedLines) {
  LINE lines[3] = {MakeLine("a", 0, 0, 10, 0), MakeLine("b", 0, 4, 10, 4),
                   MakeLine("c", 0, 9, 10, 9)};
  double d = -1;
  // (5, 8) is 1 from line c at y 9 and 4 from b.
  EXPECT_EQ(NearestLineInArray(LPoint(5, 8), lines, 3, &d), 2);
  EXPECT_DOUBLE_EQ(d, 1);
  // A record whose type code claims a circle is still measured as the line it is.
  lines[2].ObjType = 1001;
  EXPECT_EQ(NearestLineInArray(LPoint(5, 8), lines, 3, nullptr), 2);
}

TEST(CrossingTest, TangentCircles) {
  MCircle a = MakeCircle("a", 0, 0, 5);
  MCircle b = MakeCircle("b", 10, 0, 5);
  LPoint first(99, 99);
  LPoint second(99, 99);
  // Circles 10 apart with radius 5 touch once at (5, 0), and with false both outputs get the
  // touching point.
  EXPECT_EQ(GetCircleCircleCross(first, second, a, b, false), 1);
  EXPECT_NEAR(first.x, 5, 1e-9);
  EXPECT_NEAR(second.x, 5, 1e-9);
  second = LPoint(99, 99);
  // With true only first is written, and second keeps its 99.
  EXPECT_EQ(GetCircleCircleCross(first, second, a, b, true), 1);
  EXPECT_NEAR(first.x, 5, 1e-9);
  EXPECT_EQ(second.x, 99);
}

TEST(CrossingTest, OnlyTheSecondCrossingOnTheArc) {
  // The x axis crosses the circle at (-10, 0) first and (10, 0) second (smaller x first); the
  // upper-right quarter arc holds only the second.
  MLine axis;
  LineThroughPoints(axis, LPoint(-20, 0), LPoint(20, 0));
  MCircle arc = MakeArc(0, 0, 10, LPoint(10, 0), LPoint(0, 10));
  LPoint first(99, 99);
  LPoint second(99, 99);
  // Restricted to the drawn arc only (10, 0) counts, and first and second both hold it.
  EXPECT_EQ(GetLineCircleCross(first, second, axis, arc, true), 1);
  EXPECT_NEAR(first.x, 10, 1e-9);
  EXPECT_NEAR(second.x, 10, 1e-9);
  // Unrestricted, both crossings of the full circle count.
  EXPECT_EQ(GetLineCircleCross(first, second, axis, arc, false), 2);
  MLine far;
  LineThroughPoints(far, LPoint(-20, 30), LPoint(20, 30));
  first = LPoint(99, 99);
  // The line y = 30 misses the circle, giving 0, and first keeps its 99.
  EXPECT_EQ(GetLineCircleCross(first, second, far, arc, false), 0);
  EXPECT_EQ(first.x, 99);
}

// A segment that leans a little off the vertical through a circle's centre crosses it twice, on
// both drawn parts, wherever it stands.
TEST(CrossingTest, SteepSegmentThroughTheCentreCrossesTwiceOnBoth) {
  for (double x : {0.0, 100.0, 1000.0, 10000.0}) {
    const MCircle circle = MakeCircle("c", x, 20, 10);
    // The lean falls by tens from 1e-2 to 1e-12, bringing the segment ever closer to vertical at
    // each centre.
    for (double lean = 1e-2; lean > 0.5e-12; lean /= 10) {
      const MLine segment = MakeLine("s", x - 25 * lean, -5, x + 25 * lean, 45);
      LPoint first(99, 99);
      LPoint second(99, 99);
      ASSERT_EQ(GetLineCircleCross(first, second, segment, circle, true), 2)
          << "x " << x << " lean " << lean;
      for (const LPoint& q : {first, second}) {
        EXPECT_NEAR(std::hypot(q.x - x, q.y - 20), 10, 1e-9) << "x " << x << " lean " << lean;
      }
      // The smaller x first, the upper one once the lean snaps to a vertical line.
      EXPECT_LE(first.x, second.x) << "x " << x << " lean " << lean;
      EXPECT_EQ(first.y > second.y, segment.Vertical == 1) << "x " << x << " lean " << lean;
    }
  }
}

TEST(RectTest, CornersInAnyOrder) {
  const LPoint lowLeft(0, 0);
  const LPoint upRight(10, 5);
  const LPoint upLeft(0, 5);
  const LPoint lowRight(10, 0);
  // The corners may come in either diagonal order, and points on the edges or corners count as
  // inside.
  for (const LPoint& p : {LPoint(5, 2), LPoint(0, 0), LPoint(10, 5)}) {
    EXPECT_TRUE(IsPointInRect(lowLeft, upRight, p));
    EXPECT_TRUE(IsPointInRect(upRight, lowLeft, p));
    EXPECT_TRUE(IsPointInRect(upLeft, lowRight, p));
  }
  // A point just outside in x or y fails for any corner order.
  EXPECT_FALSE(IsPointInRect(upRight, lowLeft, LPoint(11, 2)));
  EXPECT_FALSE(IsPointInRect(upLeft, lowRight, LPoint(5, -0.1)));
}

TEST(RectTest, Entities) {
  const LPoint a(0, 0);
  const LPoint b(10, 10);
  // A quarter arc whose ends are inside while its bulge leaves the box.
  EXPECT_TRUE(IsCircleInRect(
      a, b, MakeArc(0, 0, 12, LPoint(9, 7.937253933193772), LPoint(7.937253933193772, 9))));
  // A radius-5 circle centred in the box just touches its edges and counts, while radius 5.1 does
  // not.
  EXPECT_TRUE(IsCircleInRect(a, b, MakeCircle("c", 5, 5, 5)));
  EXPECT_FALSE(IsCircleInRect(a, b, MakeCircle("c", 5, 5, 5.1)));
  MLine segment = MakeLine("l", 1, 1, 9, 9);
  EXPECT_TRUE(IsLineInRect(a, b, segment));
  segment.Segment = 0;
  // Once unbounded, the same line no longer counts as inside, although its end points stay within.
  EXPECT_FALSE(IsLineInRect(a, b, segment));
  MSpline spline;
  // An empty spline counts as inside.
  EXPECT_TRUE(IsSplineInRect(a, b, spline));
  spline.Spline::Points.Add(LPoint(1, 1));
  spline.Spline::Points.Add(LPoint(11, 1));
  // The second point (11, 1) lies outside, and the check stops there, leaving Spline::Points.Now
  // at 1.
  EXPECT_FALSE(IsSplineInRect(a, b, spline));
  EXPECT_EQ(spline.Spline::Points.Now, 1);
  MBezier curve;
  curve.P2 = LPoint(5, 5);
  curve.P3 = LPoint(50, 50);
  EXPECT_TRUE(IsBezierInRect(a, b, curve));
  MText text;
  text.x = 1;
  text.y = 1;
  text.Length = 9;
  text.Height = 9;
  text.Angle = 80;
  // Turned 80 degrees at (1, 1), a 9 by 9 text fits, and a length of 9.5 pushes it out.
  EXPECT_TRUE(IsTextInRect(a, b, text));
  text.Length = 9.5;
  EXPECT_FALSE(IsTextInRect(a, b, text));
}

TEST(RectTest, Groups) {
  const LPoint a(0, 0);
  const LPoint b(10, 10);
  MGroup slinesOnly;
  MSLine sline;
  sline.Ps = LPoint(1, 1);
  sline.Pe = LPoint(2, 2);
  slinesOnly.SLines.Add(sline);
  // Slines alone do not make a group count as inside.
  EXPECT_FALSE(IsGroupInRect(a, b, slinesOnly));

  // The member's point at (-5, 5) lies at (15, 5) in the drawing: its own offset (10, 0) and
  // the parent's (10, 0) add up.
  MGroup member;
  member.Offset = XYZ{10, 0, 0};
  member.Points.Add(MakePoint("m", -5, 5));
  MGroup parent;
  parent.Offset = XYZ{10, 0, 0};
  parent.Groups.Add(member);
  EXPECT_FALSE(IsGroupInRect(a, b, parent));
  // Only the box spanning x 10 to 20 holds the member's point.
  EXPECT_TRUE(IsGroupInRect(LPoint(10, 0), LPoint(20, 10), parent));
  EXPECT_FALSE(IsGroupInRect(LPoint(20, 0), LPoint(30, 10), parent));
}

TEST(TextPickTest, BoundingBoxOfTheRotatedText) {
  MText text;
  text.x = 0;
  text.y = 0;
  text.Length = 10;
  text.Height = 10;
  text.Angle = 45;
  CornerPoints corners;
  BoxExtent box;
  // (6, 1) lies in the bounding box but outside the rotated square.
  EXPECT_TRUE(IsPointInText(text, LPoint(6, 1), &corners, &box));
  // h = 10/√2 ≈ 7.07: the 45-degree square stands on a corner at the origin, reaching ±h in x and
  // 2h in y.
  const double h = 10 / std::sqrt(2.0);
  EXPECT_NEAR(corners.Corner[0].x, -h, 1e-12);
  EXPECT_NEAR(corners.Corner[0].y, h, 1e-12);
  EXPECT_NEAR(corners.Corner[1].x, h, 1e-12);
  EXPECT_EQ(corners.Corner[2].x, 0);
  EXPECT_NEAR(corners.Corner[3].y, 2 * h, 1e-12);
  EXPECT_NEAR(box.Top, 2 * h, 1e-12);
  EXPECT_EQ(box.Bottom, 0);
  EXPECT_NEAR(box.Left, -h, 1e-12);
  EXPECT_NEAR(box.Right, h, 1e-12);
  // (8, 1) lies beyond Right = h, outside even the bounding box, and null outputs are accepted.
  EXPECT_FALSE(IsPointInText(text, LPoint(8, 1), nullptr, nullptr));
}

TEST(PointListTest, EveryItemIncludingTheFirst) {
  MARRY<LPoint> list;
  // An empty list gives false, and with one item, index 0 is checked and matches within tolerance
  // 1.
  EXPECT_FALSE(IsPointOnPointList(list, LPoint(0, 0), 1));
  list.Add(LPoint(0, 0));
  EXPECT_TRUE(IsPointOnPointList(list, LPoint(0.5, 0), 1));
  EXPECT_EQ(list.Now, 0);
  list.Add(LPoint(10, 0));
  list.Add(LPoint(10, 0.5));
  // (10, 0.4) is within 1 of both later items; the first match, index 1, wins and Now stays on it.
  EXPECT_TRUE(IsPointOnPointList(list, LPoint(10, 0.4), 1));
  EXPECT_EQ(list.Now, 1);
  // No match leaves Now on the last index, 2.
  EXPECT_FALSE(IsPointOnPointList(list, LPoint(5, 0), 1));
  EXPECT_EQ(list.Now, 2);
}

// Segments of the polyline kind, arc and line pieces, the generated points of the other kinds.
TEST(SplinePickTest, OnTheSplineWhereThePickDistanceHasAValue) {
  // Kind 6 treats the control points in Spline::Points as segments.
  MSpline polyline;
  polyline.Kind = 6;
  polyline.Spline::Points.Add(LPoint(0, 0));
  polyline.Spline::Points.Add(LPoint(10, 0));
  // Kind 8 uses the pieces in Arcs, here the upper half from (5, 0) to (-5, 0).
  MSpline pieces;
  pieces.Kind = 8;
  CIRCLE upper(0, 0, 5);
  SetCircleEnds(&upper, LPoint(5, 0), LPoint(-5, 0));
  pieces.Arcs.Add(upper);
  // Kind 3 uses the generated points in MSpline's own Points.
  MSpline generated;
  generated.Kind = 3;
  generated.Points.Add(LPoint(0, 0));
  generated.Points.Add(LPoint(4, 4));
  const struct {
    const MSpline* Spline;
    LPoint Cursor;
    bool On;
  } cases[] = {
      {&polyline, LPoint(5, 0.1), true},  {&polyline, LPoint(5, 0.3), false},
      {&polyline, LPoint(10.2, 0), true}, {&pieces, LPoint(0, 5.1), true},
      {&pieces, LPoint(0, -5), false},    {&generated, LPoint(0.1, 0.1), true},
      {&generated, LPoint(2, 2), false},  {&generated, LPoint(4, 4.2), true},
  };
  // With tolerance 0.25, a cursor 0.3 off the polyline fails while one 0.2 past its end passes,
  // and (2, 2) between the generated points fails because only the points themselves count.
  for (const auto& c : cases) {
    EXPECT_EQ(IsPointOnSpline(*c.Spline, c.Cursor, 0.25), c.On)
        << c.Spline->Kind << ": " << c.Cursor.x << "," << c.Cursor.y;
  }
}

TEST(SplinePickTest, PolylineKindTakesItsNearestSegment) {
  MSpline spline;
  spline.Kind = 6;
  spline.Spline::Points.Add(LPoint(0, 0));
  spline.Spline::Points.Add(LPoint(10, 0));
  spline.Spline::Points.Add(LPoint(10, 10));
  // The answer is an optional distance: 0.1 from the second segment, 0.0 on the first, and empty
  // when nothing lies within 0.2.
  EXPECT_NEAR(SplinePickDistance(spline, LPoint(10.1, 5), 0.2).value(), 0.1, 1e-12);
  EXPECT_EQ(SplinePickDistance(spline, LPoint(5, 0), 0.2), 0.0);
  // Near the corner both segments pass: the nearer one measures.
  EXPECT_NEAR(SplinePickDistance(spline, LPoint(9.95, 0.15), 0.2).value(), 0.05, 1e-12);
  EXPECT_FALSE(SplinePickDistance(spline, LPoint(5, 5), 0.2));
}

TEST(SplinePickTest, ArcAndLinePiecesUseTheirOwnEnds) {
  MSpline spline;
  spline.Kind = 7;
  // Control points that do not match the straight piece: only the piece's own ends count.
  spline.Spline::Points.Add(LPoint(100, 100));
  // R = 0 makes a straight piece from Ps to Pe.
  CIRCLE straight;
  straight.R = 0;
  straight.Ps = LPoint(0, 0);
  straight.Pe = LPoint(10, 0);
  spline.Arcs.Add(straight);
  // A negative radius runs the arc clockwise.
  CIRCLE clockwise(20, 0, -10);
  SetCircleEnds(&clockwise, LPoint(10, 0), LPoint(20, 10));
  spline.Arcs.Add(clockwise);
  // (5, 0.05) is 0.05 from the straight piece, and (50, 50) lies off every piece.
  EXPECT_NEAR(SplinePickDistance(spline, LPoint(5, 0.05), 0.1).value(), 0.05, 1e-12);
  EXPECT_FALSE(SplinePickDistance(spline, LPoint(50, 50), 0.1));
  // Run clockwise from (10, 0) to (20, 10), the piece is the upper-left quarter.
  LPoint upperLeft(20 - 10 * std::cos(PI / 4), 10 * std::sin(PI / 4));
  EXPECT_TRUE(SplinePickDistance(spline, upperLeft, 0.01));
  LPoint lowerRight(20 + 10 * std::cos(PI / 4), -10 * std::sin(PI / 4));
  // The opposite quarter of the same circle is not part of the piece.
  EXPECT_FALSE(SplinePickDistance(spline, lowerRight, 0.01));
}

TEST(SplinePickTest, OtherKindsTakeTheNearestGeneratedPointIncludingTheFirst) {
  MSpline spline;
  spline.Kind = 0;
  // With no generated points there is no distance.
  EXPECT_FALSE(SplinePickDistance(spline, LPoint(0, 0), 1));
  spline.Points.Add(LPoint(0, 0));
  // A single first point already counts, at 0.1 away.
  EXPECT_EQ(SplinePickDistance(spline, LPoint(0, 0.1), 0.2), 0.1);
  spline.Points.Add(LPoint(0.5, 0));
  spline.Points.Add(LPoint(10, 0));
  // (0.4, 0) takes the nearer of (0, 0) and (0.5, 0), giving 0.1.
  EXPECT_NEAR(SplinePickDistance(spline, LPoint(0.4, 0), 1).value(), 0.1, 1e-12);
  EXPECT_EQ(SplinePickDistance(spline, LPoint(10, 0.5), 1), 0.5);
  // (5, 0) is 4.5 from the nearest point, beyond 0.2.
  EXPECT_FALSE(SplinePickDistance(spline, LPoint(5, 0), 0.2));
}

}  // namespace
