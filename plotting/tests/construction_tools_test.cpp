// What the construction tools build from the entities under the cursor.
#include "plotting/construction_tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing_fixtures.h"
#include "tangrel/tangrel.h"

namespace {

// The picks of a tool: the given entities as they would be taken from under the cursor.
struct Picks {
  // Entities are written into the next free slot and the count raised; each method returns the
  // object so calls can be chained.
  EntityPicks Taken;
  Picks& Line(double x1, double y1, double x2, double y2, bool segment = true) {
    MLine& line = Taken.Lines[Taken.LineCount++];
    LineFromPoints(&line, Pt(x1, y1), Pt(x2, y2), 1);
    line.Segment = segment ? 1 : 0;
    return *this;
  }
  Picks& Circle(double cx, double cy, double r) {
    CircleFromXY(&Taken.Circles[Taken.CircleCount++], cx, cy, r, 1);
    return *this;
  }
  // The circle's end points are set first, and then it is marked as an arc.
  Picks& Arc(double cx, double cy, double r, LPoint ps, LPoint pe) {
    MCircle& arc = Taken.Circles[Taken.CircleCount++];
    CircleFromXY(&arc, cx, cy, r, 1);
    SetCircleEnds(&arc, ps, pe);
    SetCircleArc(&arc, 1);
    return *this;
  }
};

using Points = std::vector<std::pair<double, double>>;

Points XY(const std::vector<LPoint>& points) {
  Points xy;
  for (const LPoint& p : points) {
    // Rounding to six decimals lets the results compare exactly; adding 0.0 turns -0 into 0.
    xy.emplace_back(std::round(p.x * 1e6) / 1e6 + 0.0, std::round(p.y * 1e6) / 1e6 + 0.0);
  }
  return xy;
}

// 5 / sqrt(2), rounded as XY rounds.
const double kHalfRoot = std::round(5 / std::sqrt(2.0) * 1e6) / 1e6;

struct PerpendicularPointCase {
  std::string Name;
  Picks Under;
  LPoint Cursor;
  Points Expected;
};

TEST(ConstructionTools, PointsOnThePerpendicularThroughTheBase) {
  const LPoint base = Pt(0, 0);
  // Points lie 5 from the base along the normal of the line under the cursor, on the side the
  // cases give: above y = 10 the point is (0, 5) and below it (0, -5). For y = x - 10 the result
  // is (-3.535534, 3.535534), which is 5 times the unit normal (-1, 1) / sqrt(2).
  const std::vector<PerpendicularPointCase> cases = {
      {"cursor above a horizontal line", Picks().Line(-20, 10, 20, 10), Pt(3, 10.2), {{0, 5}}},
      {"cursor below it", Picks().Line(-20, 10, 20, 10), Pt(3, 9.8), {{0, -5}}},
      {"cursor on the lower right of y = x - 10",
       Picks().Line(0, -10, 20, 10),
       Pt(10.1, -0.1),
       {{-kHalfRoot, kHalfRoot}}},
      {"cursor right of a vertical line", Picks().Line(10, -20, 10, 20), Pt(10.2, 3), {{5, 0}}},
      {"cursor on the line goes the positive way",
       Picks().Line(10, -20, 10, 20),
       Pt(10, 3),
       {{5, 0}}},
  };
  for (const PerpendicularPointCase& c : cases) {
    EXPECT_EQ(XY(PerpendicularPoints(c.Under.Taken, base, c.Cursor, 5)), c.Expected) << c.Name;
  }
}

TEST(ConstructionTools, PointsAlongALineAtTheCursorOnly) {
  const Picks under = Picks().Line(0, 0, 20, 0);
  const LPoint base = Pt(5, 0);
  // From the base (5, 0) the candidates at distance 3 are (2, 0) and (8, 0); only the one within
  // 0.5 of the cursor is returned.
  EXPECT_EQ(XY(PointsAlongLines(under.Taken, base, Pt(8.1, 0), 3, 0.5)), (Points{{8, 0}}));
  EXPECT_EQ(XY(PointsAlongLines(under.Taken, base, Pt(2, 0.2), 3, 0.5)), (Points{{2, 0}}));
  // At (15, 0) the cursor is near neither candidate, so nothing is returned.
  EXPECT_TRUE(PointsAlongLines(under.Taken, base, Pt(15, 0), 3, 0.5).empty());
  // A candidate beyond the segment's end, where the line was taken whole.
  EXPECT_EQ(XY(PointsAlongLines(under.Taken, base, Pt(-4, 0), 9, 0.5)), (Points{{-4, 0}}));
}

TEST(ConstructionTools, PerpendicularLinesThroughTheBase) {
  const Picks under = Picks().Line(-10, -10, 10, 10).Line(-10, 0, 10, 0);
  const LPoint base = Pt(3, 4);
  // One perpendicular per line under the cursor, each through the base (3, 4) and unbounded.
  const std::vector<LINE> lines = PerpendicularLines(under.Taken, base);
  ASSERT_EQ(lines.size(), 2u);
  for (const LINE& line : lines) {
    EXPECT_EQ(line.Segment, 0);
    EXPECT_TRUE(_Onthisl(&line, &base, 1e-9));
  }
  // Perpendicular to y = x the slope is -1, and perpendicular to the horizontal line the result is
  // vertical.
  EXPECT_EQ(lines[0].Slope, -1);
  EXPECT_EQ(lines[1].Vertical, 1);
}

struct ParallelCase {
  std::string Name;
  Picks Under;
  LPoint Cursor;
  // Expected: the parallel's end points, or the circle's centre x, y and radius.
  std::vector<double> Expected;
};

// Lines come first as four end values each, then circles as centre and radius.
std::vector<double> Shape(const BuiltShapes& built) {
  std::vector<double> values;
  for (const LINE& line : built.Lines) {
    values.insert(values.end(), {line.Ps.x, line.Ps.y, line.Pe.x, line.Pe.y});
  }
  for (const CIRCLE& circle : built.Circles) {
    values.insert(values.end(), {circle.cx, circle.cy, circle.R});
  }
  return values;
}

TEST(ConstructionTools, ParallelsAndConcentricCirclesOnTheCursorSide) {
  // The distance is 2 in every case. The cursor (3.6, 3.6) is about 5.09 from the arc's centre,
  // outside the radius of 5, so a full circle of radius 7 is built. The cursor (5.9, 1) is 4.9
  // from the centre (1, 1), inside the radius of 5, so the radius shrinks to 3. A radius of 1.5
  // cannot shrink by 2, so nothing is built.
  const std::vector<ParallelCase> cases = {
      {"above a horizontal segment", Picks().Line(0, 0, 10, 0), Pt(4, 0.3), {0, 2, 10, 2}},
      {"below it", Picks().Line(0, 0, 10, 0), Pt(4, -0.3), {0, -2, 10, -2}},
      {"left of a vertical segment: the side from x",
       Picks().Line(5, 0, 5, 10),
       Pt(4.8, 7),
       {3, 0, 3, 10}},
      {"outside an arc: a full circle grows",
       Picks().Arc(0, 0, 5, Pt(5, 0), Pt(0, 5)),
       Pt(3.6, 3.6),
       {0, 0, 7}},
      {"inside a circle it shrinks", Picks().Circle(1, 1, 5), Pt(5.9, 1), {1, 1, 3}},
      {"on a line and a circle both",
       Picks().Line(-10, 0, 10, 0).Circle(0, 5, 5),
       Pt(0, 0.1),
       {-10, 2, 10, 2, 0, 5, 3}},
      {"a circle smaller than the distance gives none", Picks().Circle(0, 0, 1.5), Pt(1.4, 0), {}},
  };
  for (const ParallelCase& c : cases) {
    const BuiltShapes built = Parallels(c.Under.Taken, c.Cursor, 2);
    EXPECT_EQ(Shape(built), c.Expected) << c.Name;
    // Every circle built is a full circle, with no arc and no ends set, even when it comes from an
    // arc.
    for (const CIRCLE& circle : built.Circles) {
      EXPECT_EQ(circle.Arc, 0) << c.Name;
      EXPECT_EQ(circle.EndsSet, 0) << c.Name;
    }
  }
}

TEST(ConstructionTools, ParallelOfAnUnboundedLineIsUnbounded) {
  const Picks under = Picks().Line(0, 0, 10, 10, false);
  const BuiltShapes built = Parallels(under.Taken, Pt(0, 1), 1);
  ASSERT_EQ(built.Lines.size(), 1u);
  EXPECT_EQ(built.Lines[0].Segment, 0);
  // The cursor (0, 1) lies above y = x, and the parallel 1 away is y = x + sqrt(2), since a
  // vertical shift of sqrt(2) across a 45 degree line gives a distance of 1.
  EXPECT_NEAR(built.Lines[0].Intercept, std::sqrt(2.0), 1e-12);
}

struct CrossCase {
  std::string Name;
  Picks Under;
  LPoint Cursor;
  Points Expected;
};

TEST(ConstructionTools, OneCrossingPerPair) {
  // Segments are crossed as their extensions. The circles of radius 5 about (0, 0) and (6, 0)
  // cross at (3, ±4); the cursor (3, -3.9) is nearer (3, -4). From (3, 0) both crossings are 4
  // away, and the first found, (3, -4), is kept. The arc from (0, -5) to (0, 5) holds (5, 0) but
  // not (-5, 0), so the crossing at (5, 0) is returned even though the cursor is near (-5, 0).
  const std::vector<CrossCase> cases = {
      {"two segments", Picks().Line(-5, 0, 5, 0).Line(0, -5, 0, 5), Pt(0, 0), {{0, 0}}},
      {"segments whose extensions cross",
       Picks().Line(-5, 0, -0.2, 0).Line(0, 0.2, 0, 5),
       Pt(0, 0),
       {{0, 0}}},
      {"a single line", Picks().Line(-5, 0, 5, 0), Pt(0, 0), {}},
      {"parallel lines", Picks().Line(-5, 0, 5, 0).Line(-5, 0.2, 5, 0.2), Pt(0, 0), {}},
      {"a line cutting a circle twice: the nearer crossing",
       Picks().Line(-10, 0, 10, 0).Circle(0, 0, 5),
       Pt(4.9, 0),
       {{5, 0}}},
      {"two circles crossing twice: the nearer",
       Picks().Circle(0, 0, 5).Circle(6, 0, 5),
       Pt(3, -3.9),
       {{3, -4}}},
      {"two circles, the cursor as far from both crossings: the first",
       Picks().Circle(0, 0, 5).Circle(6, 0, 5),
       Pt(3, 0),
       {{3, -4}}},
      {"a crossing off an arc does not count",
       Picks().Line(-10, 0, 10, 0).Arc(0, 0, 5, Pt(0, -5), Pt(0, 5)),
       Pt(-4.9, 0),
       {{5, 0}}},
  };
  for (const CrossCase& c : cases) {
    EXPECT_EQ(XY(CrossPoints(c.Under.Taken, c.Cursor)), c.Expected) << c.Name;
  }
}

TEST(ConstructionTools, CrossingsWithTheFirstPick) {
  MLine firstLine;
  LineFromPoints(&firstLine, Pt(-10, 0), Pt(10, 0), 1);
  firstLine.Segment = 1;
  MCircle firstCircle;
  CircleFromXY(&firstCircle, 0, 0, 5, 1);
  // A line and a circle it cuts twice: both crossings.
  const Picks circle = Picks().Circle(0, 0, 5);
  // With a line first, both crossings with the circle are returned, (-5, 0) before (5, 0).
  EXPECT_EQ(XY(PickedCrossPoints(kPickedLine, firstLine, firstCircle, circle.Taken)),
            (Points{{-5, 0}, {5, 0}}));
  // Two lines cross as unbounded lines.
  const Picks line = Picks().Line(20, -5, 20, 5);
  // The crossing (20, 0) lies past the first segment's end at (10, 0) yet is returned.
  EXPECT_EQ(XY(PickedCrossPoints(kPickedLine, firstLine, firstCircle, line.Taken)),
            (Points{{20, 0}}));
  // A circle first: the crossings on both entities.
  const Picks segment = Picks().Line(0, -10, 0, 0);
  // The circle meets x = 0 at (0, ±5), and only (0, -5) lies on the segment from (0, -10) to (0,
  // 0).
  EXPECT_EQ(XY(PickedCrossPoints(kPickedCircle, firstLine, firstCircle, segment.Taken)),
            (Points{{0, -5}}));
  // A first-pick kind of 0 yields no crossings.
  EXPECT_TRUE(PickedCrossPoints(0, firstLine, firstCircle, segment.Taken).empty());
}

TEST(ConstructionTools, EndPointsAndCentresKeepTheirNames) {
  TCal cal;
  AddSegment(cal, 0, 0, 10, 0, "line3");
  AddArc(cal, 20, 0, 5, Pt(25, 0), Pt(20, 5), "arc");
  EntityPicks picks;
  picks.Lines[picks.LineCount++] = cal.Lines.Data[0];
  picks.Circles[picks.CircleCount++] = cal.Circles.Data[0];
  // Two ends per line and per arc, in pick order, named after the entity with "Ps" or "Pe"
  // appended.
  const std::vector<LPoint> ends = EndPoints(picks);
  ASSERT_EQ(ends.size(), 4u);
  EXPECT_STREQ(ends[0].Name, "line3Ps");
  EXPECT_STREQ(ends[1].Name, "line3Pe");
  EXPECT_STREQ(ends[3].Name, "arcPe");
  EXPECT_EQ(XY(ends), (Points{{0, 0}, {10, 0}, {25, 0}, {20, 5}}));
  // One centre per circle, named after it with "Org" appended.
  const std::vector<LPoint> centres = CentrePoints(picks);
  ASSERT_EQ(centres.size(), 1u);
  EXPECT_STREQ(centres[0].Name, "arcOrg");
  EXPECT_EQ(XY(centres), (Points{{20, 0}}));
}

TEST(ConstructionTools, PointsAtAnAngle) {
  const Picks under = Picks().Circle(10, 0, 5).Arc(0, 0, 2, Pt(2, 0), Pt(0, 2));
  // At 90 the points are the tops of the circle and of the arc; at 180 they are the leftmost
  // points, and (-2, 0) lies outside the arc's drawn quarter.
  EXPECT_EQ(XY(AnglePoints(under.Taken, 90)), (Points{{10, 5}, {0, 2}}));
  // On an arc the point may lie outside its drawn part.
  EXPECT_EQ(XY(AnglePoints(under.Taken, 180)), (Points{{5, 0}, {-2, 0}}));
}

TEST(ConstructionTools, AxisLines) {
  // AxisLine(true, 7) is the vertical line x = 7 in the form A x + B y + C = 0, with NoDistance
  // standing for its slope and no ends set.
  const LINE x = AxisLine(true, 7);
  EXPECT_EQ(x.A, 1);
  EXPECT_EQ(x.B, 0);
  EXPECT_EQ(x.C, -7);
  EXPECT_EQ(x.Vertical, 1);
  EXPECT_EQ(x.Slope, NoDistance);
  EXPECT_EQ(x.Segment, 0);
  EXPECT_EQ(x.EndsSet, 0);
  EXPECT_EQ(std::vector<double>({x.DeltaX, x.DeltaY, x.RefA, x.RefB}),
            std::vector<double>({0, 1, 0, 0}));
  // AxisLine(false, 3) is the horizontal line y = 3, with slope 0 and intercept 3.
  const LINE y = AxisLine(false, 3);
  EXPECT_EQ(y.A, 0);
  EXPECT_EQ(y.B, 1);
  EXPECT_EQ(y.C, -3);
  EXPECT_EQ(y.Vertical, 0);
  EXPECT_EQ(y.Slope, 0);
  EXPECT_EQ(y.Intercept, 3);
  EXPECT_EQ(std::vector<double>({y.DeltaX, y.DeltaY, y.RefA, y.RefB}),
            std::vector<double>({1, 0, 0, 3}));
}

TEST(ConstructionTools, CrossingsWithTheAxisLine) {
  const Picks origin = Picks().Circle(0, 0, 5);
  // y = 3 crosses the circle of radius 5 at (±4, 3), and the crossing on the cursor's side is
  // returned.
  EXPECT_EQ(XY(AxisLinePoints(AxisLine(false, 3), origin.Taken, Pt(3.9, 3.2))), (Points{{4, 3}}));
  EXPECT_EQ(XY(AxisLinePoints(AxisLine(false, 3), origin.Taken, Pt(-3.9, 3.2))), (Points{{-4, 3}}));
  // x = 0 with two lines and a circle under the cursor; a parallel line gives nothing.
  const Picks three = Picks()
                          .Line(-5, -5, 5, 5)
                          .Line(-5, 1, 5, 1)
                          .Line(0, -5, 0, 5)
                          .Arc(0, 2, 1, Pt(1, 2), Pt(-1, 2));
  // x = 0 meets y = x at (0, 0) and y = 1 at (0, 1), and the arc adds a further (0, 1); the
  // vertical line x = 0 is parallel to it and adds nothing.
  EXPECT_EQ(XY(AxisLinePoints(AxisLine(true, 0), three.Taken, Pt(0.1, 0.9))),
            (Points{{0, 0}, {0, 1}, {0, 1}}));
}

}  // namespace
