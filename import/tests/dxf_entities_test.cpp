// ARC, CIRCLE, LINE, POINT, TEXT, POLYLINE and LWPOLYLINE entities.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "document/document.h"
#include "dxf_test_util.h"
#include "import/dxf_file.h"
#include "platform/encoding.h"
#include "platform/fixed_field.h"

namespace {

// Wraps the pairs in an entities section, checks that the read returns 1, and returns the document
// by value; option is passed through unchanged.
TCal ReadEntities(const std::string& pairs, int option = 0) {
  TCal doc;
  EXPECT_EQ(ReadDxfString(doc, DxfEntities(pairs), option), 1);
  return doc;
}

// The first arc has centre (5, 5), radius 10 and angles 0 to 90, so it starts at (15, 5) and ends
// at (5, 15), and its height of 3 is dropped. The second arc runs from 350 to 10 degrees, crossing
// 0, so its start y is sin(-10°) and its end y is sin(10°).
TEST(DxfEntities, ArcsRunCounterClockwiseFromTheStartAngle) {
  TCal doc = ReadEntities(
      DxfPairs({{0, "ARC"},
                {10, "5.0"},
                {20, "5.0"},
                {30, "3.0"},
                {40, "10.0"},
                {50, "0.0"},
                {51, "90.0"}}) +
      DxfPairs({{0, "ARC"}, {10, "0.0"}, {20, "0.0"}, {40, "1.0"}, {50, "350.0"}, {51, "10.0"}}));
  ASSERT_EQ(doc.Circles.Count, 2);
  const MCircle& quarter = doc.Circles.Data[0];
  EXPECT_DOUBLE_EQ(quarter.Ps.x, 15.0);
  EXPECT_DOUBLE_EQ(quarter.Ps.y, 5.0);
  EXPECT_DOUBLE_EQ(quarter.Pe.x, 5.0);  // the cosine of 90 degrees is snapped to 0
  EXPECT_DOUBLE_EQ(quarter.Pe.y, 15.0);
  EXPECT_DOUBLE_EQ(quarter.Org.z, 0.0);
  EXPECT_DOUBLE_EQ(quarter.cx, 5.0);
  EXPECT_DOUBLE_EQ(quarter.R, 10.0);
  EXPECT_EQ(quarter.Arc, 1);
  EXPECT_EQ(quarter.EndsSet, 1);
  EXPECT_EQ(quarter.Dir, 1);
  const MCircle& wrapped = doc.Circles.Data[1];
  EXPECT_NEAR(wrapped.Ps.y, std::sin(-10 * PI / 180), 1e-12);
  EXPECT_NEAR(wrapped.Pe.y, std::sin(10 * PI / 180), 1e-12);
}

// The CIRCLE follows an ARC in the same pair list, so the arc's angles must not carry over: the
// circle gets Arc and EndsSet of 0, and its value under code 39 (2) lands in Width.
TEST(DxfEntities, CirclesHaveNoEnds) {
  TCal doc = ReadEntities(DxfPairs({{0, "ARC"},
                                    {10, "0"},
                                    {20, "0"},
                                    {40, "1"},
                                    {50, "0"},
                                    {51, "90"},
                                    {0, "CIRCLE"},
                                    {10, "2.5"},
                                    {20, "-1.5"},
                                    {40, "4.0"},
                                    {39, "2"}}));
  ASSERT_EQ(doc.Circles.Count, 2);
  const MCircle& circle = doc.Circles.Data[1];
  EXPECT_EQ(circle.Arc, 0);
  EXPECT_EQ(circle.EndsSet, 0);
  EXPECT_DOUBLE_EQ(circle.Org.x, 2.5);
  EXPECT_DOUBLE_EQ(circle.cy, -1.5);
  EXPECT_DOUBLE_EQ(circle.R, 4.0);
  EXPECT_EQ(circle.Width, 2);
}

// Each row gives the expected Vertical flag, A and C. Swapping the ends of the vertical line, from
// (3,5)-(3,1) to (3,1)-(3,5), flips both signs, from -1 and 3 to 1 and -3; the sloped line from
// (0,0) to (4,2) gives 0, 2 and 0.
TEST(DxfEntities, LinesAreSegments) {
  struct Case {
    double sx, sy, ex, ey;
    int vertical;
    double a, c;
  } cases[] = {{3, 5, 3, 1, 1, -1, 3}, {3, 1, 3, 5, 1, 1, -3}, {0, 0, 4, 2, 0, 2, 0}};
  for (const Case& c : cases) {
    // The heights 5 and 7 are given only to show that both ends are stored with z of 0.
    TCal doc = ReadEntities(DxfPairs({{0, "LINE"},
                                      {10, std::to_string(c.sx)},
                                      {20, std::to_string(c.sy)},
                                      {30, "5.0"},
                                      {11, std::to_string(c.ex)},
                                      {21, std::to_string(c.ey)},
                                      {31, "7.0"}}));
    ASSERT_EQ(doc.Lines.Count, 1);
    const MLine& line = doc.Lines.Data[0];
    EXPECT_EQ(line.Vertical, c.vertical);
    EXPECT_DOUBLE_EQ(line.A, c.a);
    EXPECT_DOUBLE_EQ(line.C, c.c);
    EXPECT_EQ(line.Segment, 1);
    EXPECT_EQ(line.EndsSet, 1);
    EXPECT_DOUBLE_EQ(line.Ps.z, 0.0);
    EXPECT_DOUBLE_EQ(line.Pe.z, 0.0);
    EXPECT_DOUBLE_EQ(line.Pe.y, c.ey);
  }
}

TEST(DxfEntities, PointsDropTheirHeight) {
  // The point's height of 3.5 is dropped, and only x and y are kept.
  TCal doc = ReadEntities(DxfPairs({{0, "POINT"}, {10, "1.5"}, {20, "2.5"}, {30, "3.5"}}));
  ASSERT_EQ(doc.Points.Count, 1);
  EXPECT_DOUBLE_EQ(doc.Points.Data[0].x, 1.5);
  EXPECT_DOUBLE_EQ(doc.Points.Data[0].y, 2.5);
  EXPECT_DOUBLE_EQ(doc.Points.Data[0].z, 0.0);
}

// The first text's alignment flag and second point at (40, 50) do not move it from (10, 20). Its
// CP932 bytes, including "%%d", are kept as given, and it gets a default font. The second text,
// which has only a string, takes the defaults: position 0, height 10 and angle 0.
TEST(DxfEntities, TextsStandAtTheirFirstAlignmentPoint) {
  TCal doc = ReadEntities(DxfPairs({{0, "TEXT"},
                                    {10, "10.0"},
                                    {20, "20.0"},
                                    {40, "3.5"},
                                    {50, "30.0"},
                                    {72, "1"},
                                    {11, "40.0"},
                                    {21, "50.0"},
                                    {1, Utf8ToCp932("表示ソフト %%d")}}) +
                          DxfPairs({{0, "TEXT"}, {1, "second"}}));
  ASSERT_EQ(doc.Texts.Count, 2);
  const MText& text = doc.Texts.Data[0];
  EXPECT_DOUBLE_EQ(text.x, 10.0);
  EXPECT_DOUBLE_EQ(text.y, 20.0);
  EXPECT_DOUBLE_EQ(text.Height, 3.5);
  EXPECT_DOUBLE_EQ(text.Angle, 30.0);
  EXPECT_EQ(FieldText(text.Text), Utf8ToCp932("表示ソフト %%d"));
  EXPECT_EQ(FieldText(text.Font), Utf8ToCp932("ＭＳ Ｐゴシック"));
  const MText& second = doc.Texts.Data[1];
  EXPECT_DOUBLE_EQ(second.x, 0.0);
  EXPECT_DOUBLE_EQ(second.Height, 10.0);
  EXPECT_DOUBLE_EQ(second.Angle, 0.0);
}

// The qualified name selects the point array declared in Spline.
const MARRY<LPoint>& ControlPoints(const TCal& doc, int index) {
  return doc.Splines.Data[index].Spline::Points;
}

// A closed polyline repeats its first vertex at the end, so 3 vertices become 4 points. With no
// vertices, nothing is repeated. A POLYLINE without SEQEND is ended by the LINE that follows it:
// its single vertex, closed, gives 2 points.
TEST(DxfEntities, PolylinesCloseWhenTheirFlagSaysSo) {
  std::string vertices = DxfPairs({{0, "VERTEX"},
                                   {10, "0"},
                                   {20, "0"},
                                   {0, "VERTEX"},
                                   {10, "10"},
                                   {20, "0"},
                                   {0, "VERTEX"},
                                   {10, "10"},
                                   {20, "5"},
                                   {0, "SEQEND"}});
  struct Case {
    const char* name;
    std::string pairs;
    int count;
  } cases[] = {
      {"open POLYLINE", DxfPairs({{0, "POLYLINE"}, {66, "1"}, {70, "0"}}) + vertices, 3},
      {"closed POLYLINE", DxfPairs({{0, "POLYLINE"}, {66, "1"}, {70, "1"}}) + vertices, 4},
      {"closed LWPOLYLINE",
       DxfPairs({{0, "LWPOLYLINE"},
                 {90, "3"},
                 {70, "1"},
                 {10, "0"},
                 {20, "0"},
                 {10, "10"},
                 {20, "0"},
                 {10, "10"},
                 {20, "5"}}),
       4},
      {"closed without vertices", DxfPairs({{0, "LWPOLYLINE"}, {70, "1"}}), 0},
      {"POLYLINE without SEQEND",
       DxfPairs({{0, "POLYLINE"}, {70, "1"}, {0, "VERTEX"}, {10, "1"}, {20, "1"}}), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TCal doc = ReadEntities(c.pairs + DxfPairs({{0, "LINE"}}));
    ASSERT_EQ(doc.Splines.Count, 1);
    ASSERT_EQ(ControlPoints(doc, 0).Count, c.count);
    EXPECT_EQ(doc.Splines.Data[0].Kind, 6);
    EXPECT_EQ(doc.Lines.Count, 1);  // the entity after it is read
    // In the closed cases, point 3 repeats the first vertex (x = 0), and point 2 is the third
    // vertex (y = 5).
    if (c.count == 4) {
      EXPECT_DOUBLE_EQ(ControlPoints(doc, 0).Data[3].x, 0.0);
      EXPECT_DOUBLE_EQ(ControlPoints(doc, 0).Data[2].y, 5.0);
    }
  }
}

// The second code 20, with no code 10 before it, starts a new vertex that reuses the previous x of
// 4.
TEST(DxfEntities, LightweightPolylineVertexWithoutXKeepsThePreviousX) {
  TCal doc = ReadEntities(DxfPairs({{0, "LWPOLYLINE"}, {10, "4"}, {20, "1"}, {20, "2"}}));
  ASSERT_EQ(ControlPoints(doc, 0).Count, 2);
  EXPECT_DOUBLE_EQ(ControlPoints(doc, 0).Data[1].x, 4.0);
  EXPECT_DOUBLE_EQ(ControlPoints(doc, 0).Data[1].y, 2.0);
}

// The points of a bulged segment from (0, 0) to (20, 0) lie on its arc, the segments between
// them stay within 0.01 of it, and the arc bulges to the side its sign gives.
void ExpectArc(const MARRY<LPoint>& points, double cx, double cy, double r, double farY) {
  // More than 3 points are needed, so a segment left straight cannot pass.
  ASSERT_GT(points.Count, 3);
  double reached = 0;
  for (int i = 0; i < points.Count; ++i) {
    const LPoint& p = points.Data[i];
    EXPECT_NEAR(std::hypot(p.x - cx, p.y - cy), r, 1e-9);
    // reached keeps the y that lies farthest from the chord, with its sign, so the side of the
    // bulge is checked as well as its size.
    if (std::fabs(p.y) > std::fabs(reached)) {
      reached = p.y;
    }
    if (i > 0) {
      const LPoint& q = points.Data[i - 1];
      // The midpoint of each chord between neighbouring points must lie within 0.01 of the circle.
      double middle = std::hypot((p.x + q.x) / 2 - cx, (p.y + q.y) / 2 - cy);
      EXPECT_LE(r - middle, 0.01);
    }
  }
  EXPECT_NEAR(reached, farY, 0.01);
}

TEST(DxfEntities, BulgesBecomeArcs) {
  struct Case {
    const char* name;
    std::string pairs;
    double cx, cy, r, farY;
  } cases[] = {
      {"half circle to the right of the way",
       DxfPairs({{0, "LWPOLYLINE"}, {10, "0"}, {20, "0"}, {42, "1"}, {10, "20"}, {20, "0"}}), 10, 0,
       10, -10},
      {"half circle to the left",
       DxfPairs({{0, "LWPOLYLINE"}, {10, "0"}, {20, "0"}, {42, "-1"}, {10, "20"}, {20, "0"}}), 10,
       0, 10, 10},
      {"quarter of a circle on a VERTEX",
       DxfPairs({{0, "POLYLINE"},
                 {0, "VERTEX"},
                 {10, "0"},
                 {20, "0"},
                 {42, "0.41421356237309505"},
                 {0, "VERTEX"},
                 {10, "20"},
                 {20, "0"},
                 {0, "SEQEND"}}),
       10, 10, std::sqrt(200.0), 10 - std::sqrt(200.0)},
      {"large arc",
       DxfPairs({{0, "LWPOLYLINE"}, {10, "0"}, {20, "0"}, {42, "2"}, {10, "20"}, {20, "0"}}), 10,
       -7.5, 12.5, -20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TCal doc = ReadEntities(c.pairs);
    ASSERT_EQ(doc.Splines.Count, 1);
    const MARRY<LPoint>& points = ControlPoints(doc, 0);
    ExpectArc(points, c.cx, c.cy, c.r, c.farY);
    // The last point must land exactly on the end vertex, x = 20.
    EXPECT_DOUBLE_EQ(points.Data[points.Count - 1].x, 20.0);
  }
}

// A zero-length segment and a NaN bulge keep only the 2 vertices, while huge radii are limited to
// at most 4098 points instead of growing without bound.
TEST(DxfEntities, HugeOrDegenerateBulgesStayBounded) {
  struct Case {
    const char* name;
    std::string bulge;
    std::string endX;
    int most;
  } cases[] = {
      {"on a segment without length", "1", "0", 2},
      {"almost a full circle of a huge radius", "1e300", "1e-300", 4098},
      {"huge radius", "1e-9", "1e9", 4098},
      {"not a number", "nan", "20", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TCal doc = ReadEntities(DxfPairs(
        {{0, "LWPOLYLINE"}, {10, "0"}, {20, "0"}, {42, c.bulge}, {10, c.endX}, {20, "0"}}));
    ASSERT_EQ(doc.Splines.Count, 1);
    EXPECT_GE(ControlPoints(doc, 0).Count, 2);
    EXPECT_LE(ControlPoints(doc, 0).Count, c.most);
  }
}

}  // namespace
