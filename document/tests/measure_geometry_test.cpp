/*
 * Checks ComputeMeasureGeometry for measure kinds 0 to 3: point to point, line length, circle and
 * point to line. From the references and the text point, it sets two dimension offsets, a text
 * offset measured from the first dimension point, and work lines. For kind 3 it also makes a named
 * foot point, which becomes the second reference. Each test builds its own group, fills the
 * measure's references with FindRef, then runs the computation and compares coordinates within
 * 1e-12.
 */
#include "document/measure_geometry.h"

#include <gtest/gtest.h>

#include "document/dimension_refs.h"
#include "platform/fixed_field.h"
#include "test_records.h"

namespace {

// A measure of Kind 0 between A = (0, 0) and B = (10, 0), references set as the reader sets them.
MMeasure PointToPoint(MGroup& group, int textDir, double textX, double textY) {
  MPoint a = MakePoint("A", 0, 0);
  MPoint b = MakePoint("B", 10, 0);
  group.AddPoint(a);
  group.AddPoint(b);
  MMeasure measure = MakeMeasure(0, "A", "B");
  measure.TextDir = textDir;
  measure.TextOffset.x = textX;
  measure.TextOffset.y = textY;
  measure.Ref1 = FindRef(group, RefKind::Point, "A");
  measure.Ref2 = FindRef(group, RefKind::Point, "B");
  return measure;
}

void ExpectXY(const LPoint& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-12);
  EXPECT_NEAR(p.y, y, 1e-12);
}

TEST(MeasureGeometryTest, PointToPointByTextDirection) {
  struct Case {
    int textDir;
    double d1x, d1y, d2x, d2y, tx, ty;
  };
  // With the text point at (5, 8), direction 2 draws a vertical dimension line at x = 5, so A
  // moves by (5, 0), B by (-5, 0), and the text sits (0, 8) from that line's first point.
  // Direction 7 puts both dimension points on A, since B + (-10, 0) = (0, 0), and leaves the text
  // at (5, 8) from there.
  Case cases[] = {
      // aligned with AB, through the text point
      {.textDir = 0, .d1x = 0, .d1y = 8, .d2x = 0, .d2y = 8, .tx = 5, .ty = 0},
      // horizontal dimension line
      {.textDir = 1, .d1x = 0, .d1y = 8, .d2x = 0, .d2y = 8, .tx = 5, .ty = 0},
      // vertical dimension line
      {.textDir = 2, .d1x = 5, .d1y = 0, .d2x = -5, .d2y = 0, .tx = 0, .ty = 8},
      // other directions only make the offsets relative
      {.textDir = 7, .d1x = 0, .d1y = 0, .d2x = -10, .d2y = 0, .tx = 5, .ty = 8},
  };
  for (const Case& c : cases) {
    MGroup group;
    MMeasure measure = PointToPoint(group, c.textDir, 5, 8);
    ComputeMeasureGeometry(group, measure);
    SCOPED_TRACE(c.textDir);
    ExpectXY(measure.DimOffset1, c.d1x, c.d1y);
    ExpectXY(measure.DimOffset2, c.d2x, c.d2y);
    ExpectXY(measure.TextOffset, c.tx, c.ty);
    // The helper leaves RefEntity unset; the computation sets it to A, the first stored point.
    EXPECT_EQ(FollowPoint(group, measure.RefEntity), &group.Points.Data[0]);
  }
}

TEST(MeasureGeometryTest, WorkLinesArePerpendicularsThroughTheMeasuredPoints) {
  MGroup group;
  MMeasure measure = PointToPoint(group, 0, 5, 8);
  ComputeMeasureGeometry(group, measure);
  EXPECT_EQ(measure.WorkLine1.Vertical, 1);
  // A vertical line Ax + C = 0 crosses the x axis at -C/A, which is 0 for the line through A and
  // 10 for the line through B.
  EXPECT_NEAR(-measure.WorkLine1.C / measure.WorkLine1.A, 0, 1e-12);
  EXPECT_NEAR(-measure.WorkLine2.C / measure.WorkLine2.A, 10, 1e-12);
}

TEST(MeasureGeometryTest, CircleUsesTheDiameterThroughTheTextPoint) {
  MGroup group;
  MCircle circle = MakeCircle("c", 10, 10, 5);
  group.AddCircle(circle);
  MMeasure measure = MakeMeasure(2, "c", "");
  measure.TextOffset.x = 0;
  measure.TextOffset.y = 7;
  measure.Ref1 = measure.RefEntity = FindRef(group, RefKind::Circle, "c");
  // The center (10, 10) plus (0, 7) puts the text point at (10, 17). The vertical diameter through
  // it ends at (10, 15) and (10, 5), which are offsets (0, 5) and (0, -5), and the text lies (0,
  // 2) past the first end.
  ComputeMeasureGeometry(group, measure);
  ExpectXY(measure.DimOffset1, 0, 5);
  ExpectXY(measure.DimOffset2, 0, -5);
  ExpectXY(measure.TextOffset, 0, 2);
}

TEST(MeasureGeometryTest, LineLengthSplitsTheLineReference) {
  MGroup group;
  MLine line = MakeLine("line0", 0, 0, 0, 6);
  group.AddLine(line);
  MMeasure measure = MakeMeasure(1, "line0", "");
  measure.TextDir = 2;
  measure.TextOffset.x = -3;
  measure.Ref1 = measure.RefEntity = FindRef(group, RefKind::Line, "line0");
  // Only Ref1 names the line; the computation copies the name into RefName2 and ties the two
  // references to the line's start and end points.
  ComputeMeasureGeometry(group, measure);
  EXPECT_STREQ(measure.RefName2, "line0");
  EXPECT_EQ(FollowPoint(group, measure.Ref1), &group.Lines.Data[0].Ps);
  EXPECT_EQ(FollowPoint(group, measure.Ref2), &group.Lines.Data[0].Pe);
  // Direction 2, with the text 3 to the left of Ps, gives a vertical dimension line at x = -3 for
  // both ends, so the text point is the first dimension point itself.
  ExpectXY(measure.DimOffset1, -3, 0);
  ExpectXY(measure.DimOffset2, -3, 0);
  ExpectXY(measure.TextOffset, 0, 0);
}

TEST(MeasureGeometryTest, PointToLineMakesANamedFootPoint) {
  MGroup group;
  MPoint point = MakePoint("pt1", 3, 4);
  group.AddPoint(point);
  MLine line = MakeLine("ln2", 0, 0, 10, 0);
  group.AddLine(line);
  MMeasure measure = MakeMeasure(3, "pt1", "ln2");
  measure.TextDir = 1;
  measure.TextOffset.y = -2;
  measure.Ref1 = FindRef(group, RefKind::Point, "pt1");
  measure.Ref2 = measure.RefEntity = FindRef(group, RefKind::Line, "ln2");
  ComputeMeasureGeometry(group, measure);
  // The foot of the perpendicular from (3, 4) to y = 0 is (3, 0); its name is Point_ followed by
  // the point's name and the line's name.
  EXPECT_STREQ(measure.FootPoint.Name, "Point_pt1ln2");
  ExpectXY(measure.FootPoint, 3, 0);
  EXPECT_EQ(measure.Ref2.Kind, RefKind::FootPoint);
  // Horizontal dimension line through the text point (3, 2).
  ExpectXY(measure.DimOffset1, 0, -2);
  ExpectXY(measure.DimOffset2, 0, 2);
  ExpectXY(measure.TextOffset, 0, 0);
}

TEST(MeasureGeometryTest, FootPointNameOfLongNamesStaysInItsField) {
  MGroup group;
  std::string longName(99, 'p');
  MPoint point = MakePoint(longName.c_str(), 3, 4);
  group.AddPoint(point);
  MLine line = MakeLine(std::string(99, 'l').c_str(), 0, 0, 10, 0);
  group.AddLine(line);
  // Passes the line's name as stored in the group rather than the 99-character string.
  MMeasure measure = MakeMeasure(3, longName.c_str(), group.Lines.Data[0].Name);
  measure.Ref1 = FindRef(group, RefKind::Point, FieldText(measure.RefName1));
  measure.RefEntity = FindRef(group, RefKind::Line, FieldText(measure.RefName2));
  ComputeMeasureGeometry(group, measure);
  // The joined name is cut to 99 characters, so only 93 characters of the point name remain and
  // none of the line name.
  EXPECT_EQ(FieldText(measure.FootPoint.Name), "Point_" + std::string(93, 'p'));
}

// References that lead nowhere (names not found, kinds outside 0 to 3) are not followed.
TEST(MeasureGeometryTest, UnresolvedReferencesLeaveTheFiledTextPoint) {
  // The group is empty, so no name resolves, and kinds 4 and -1 lie outside 0 to 3. The text
  // offset keeps (5, 8) and the first dimension offset stays at 0.
  for (int kind : {0, 1, 2, 3, 4, -1}) {
    MGroup group;
    MMeasure measure = MakeMeasure(kind, "missing", "gone");
    measure.TextOffset.x = 5;
    measure.TextOffset.y = 8;
    ComputeMeasureGeometry(group, measure);
    SCOPED_TRACE(kind);
    ExpectXY(measure.TextOffset, 5, 8);
    ExpectXY(measure.DimOffset1, 0, 0);
  }
}

}  // namespace
