/*
 * Tests the entity records: the ZeroSnap rounding of tiny magnitudes, the angle constants, the
 * defaults of each record, and how copy construction and assignment carry fields over. Point, line
 * and circle copies pass coordinates through ZeroSnap, while text copies move values unsnapped and
 * leave z behind. Fixed character fields are cut to fit their arrays when copied. Spline copies
 * take their own storage for control points, weights, knots, arcs and generated points, so a
 * change to a copy never reaches the source, and MARRY::Assign relies on that for each element.
 */
#include "document/entities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "platform/fixed_field.h"

namespace {

TEST(EntitiesTest, ZeroSnapBounds) {
  struct Case {
    double in;
    double out;
  };
  // Values below 1e-8 in magnitude snap to zero and 1e-8 itself is kept, so the bound is strict:
  // 9.99e-9 gives 0.0 while -1e-8 stays -1e-8.
  Case cases[] = {{9.99e-9, 0.0}, {-9.99e-9, 0.0}, {1e-8, 1e-8}, {-1e-8, -1e-8}, {2.5, 2.5}};
  for (const Case& c : cases) {
    EXPECT_EQ(ZeroSnap(c.in), c.out) << c.in;
  }
  // Snapping must give positive zero; EXPECT_EQ alone could not tell, since -0.0 == 0.0 compares
  // true.
  EXPECT_FALSE(std::signbit(ZeroSnap(-0.0)));
}

TEST(EntitiesTest, AngleConstants) {
  // Exact equality, not a tolerance: DEG times 180 must reproduce PI, and 90 * DEG the double
  // nearest a right angle.
  EXPECT_EQ(DEG * 180, PI);
  EXPECT_EQ(90 * DEG, 1.5707963267948966);
}

TEST(EntitiesTest, Defaults) {
  MLine line;
  EXPECT_EQ(line.ObjType, 1002);
  // A default line has A = 0, B = 1 and C = 0 with Slope 0 and DeltaX 1, and -1 in No and SubNo.
  EXPECT_EQ(line.A, 0);
  EXPECT_EQ(line.B, 1);
  EXPECT_EQ(line.C, 0);
  EXPECT_EQ(line.Slope, 0);
  EXPECT_EQ(line.DeltaX, 1.0);
  EXPECT_EQ(line.Vertical, 0);
  EXPECT_EQ(line.Dir, 1);
  EXPECT_EQ(line.No, -1);
  EXPECT_EQ(line.SubNo, -1);
  EXPECT_EQ(line.Width, 1);
  EXPECT_EQ(line.Visible, 1);

  MCircle circle;
  EXPECT_EQ(circle.ObjType, 1001);
  EXPECT_EQ(circle.R, 0);
  EXPECT_EQ(circle.Dir, 1);
  // The circle's Org is itself a point record and carries the same type code as MPoint.
  EXPECT_EQ(circle.Org.ObjType, 1000);

  MText text;
  EXPECT_EQ(text.ObjType, 1003);
  EXPECT_EQ(text.Height, 10.0);
  EXPECT_EQ(text.CharWidth, 10.0);
  EXPECT_EQ(text.Length, 1.0);
  EXPECT_EQ(text.Font[0], 0);

  MSpline spline;
  EXPECT_EQ(spline.ObjType, 1009);
  EXPECT_EQ(spline.Kind, 1);
  EXPECT_EQ(spline.Degree, 3.0);
  EXPECT_EQ(spline.BDegree, 3.0);
  EXPECT_EQ(spline.Pitch, 0.2);
  EXPECT_EQ(spline.LineTol, 0.01);
  EXPECT_EQ(spline.ArcTol, 0.01);
  // Ready starts at 0, the state the transforms leave after discarding generated points.
  EXPECT_EQ(spline.Points.Ready, 0);

  EXPECT_EQ(MPoint().ObjType, 1000);
  EXPECT_EQ(MSLine().ObjType, 1014);
  EXPECT_EQ(MBezier().ObjType, 1024);
  MViewPort viewport;
  EXPECT_EQ(viewport.ObjType, 1022);
  EXPECT_EQ(viewport.Scale, 1.0);
  EXPECT_EQ(viewport.Width, 0);
}

TEST(EntitiesTest, PointCopySnapsAndCopiesTheHead) {
  MPoint source;
  CopyField(source.Name, "p1");
  source.No = 7;
  source.SubNo = 3;
  source.x = 3e-9;
  source.y = 2.5;
  source.z = -4e-9;
  source.Color = 255;
  source.Layer = 17000;
  source.Select = 1;
  source.Width = 4;  // not part of a point's attribute copy
  MPoint copy;
  copy = source;
  EXPECT_STREQ(copy.Name, "p1");
  EXPECT_EQ(copy.ObjType, 1000);
  EXPECT_EQ(copy.No, 7);
  EXPECT_EQ(copy.SubNo, 3);
  // x = 3e-9 and z = -4e-9 are under the 1e-8 bound and arrive as 0; y = 2.5 passes unchanged.
  EXPECT_EQ(copy.x, 0.0);
  EXPECT_EQ(copy.y, 2.5);
  EXPECT_EQ(copy.z, 0.0);
  EXPECT_EQ(copy.Color, 255);
  EXPECT_EQ(copy.Layer, 17000);
  EXPECT_EQ(copy.Select, 1);
  // The target keeps its own default Width of 1, not the source's 4.
  EXPECT_EQ(copy.Width, 1);
}

TEST(EntitiesTest, LineAndCircleCopiesSnapButKeepAVerticalSlope) {
  MLine line;
  // Both points have x = 1, so the line is vertical: Slope holds NoDistance and Vertical is 1, and
  // the copy must keep both rather than snap them.
  LineFromPoints(&line, LPoint(1, 0), LPoint(1, 5), 1);
  line.C = 4e-9;
  line.Width = 3;
  line.LineType = 2;
  MLine lineCopy(line);
  EXPECT_EQ(lineCopy.Slope, NoDistance);
  EXPECT_EQ(lineCopy.Vertical, 1);
  // C = 4e-9 snaps to 0, while Width and LineType pass through.
  EXPECT_EQ(lineCopy.C, 0.0);
  EXPECT_EQ(lineCopy.Pe.y, 5);
  EXPECT_EQ(lineCopy.Width, 3);
  EXPECT_EQ(lineCopy.LineType, 2);

  MCircle circle;
  // Direction 0 must survive the copy instead of the default 1, and the 6e-9 start x snaps to 0.
  CircleFromXY(&circle, 10, 10, 5, 0);
  circle.Ps.x = 6e-9;
  circle.EndsSet = 1;
  circle.Arc = 1;
  MCircle circleCopy(circle);
  EXPECT_EQ(circleCopy.cx, 10);
  EXPECT_EQ(circleCopy.R, 5);
  EXPECT_EQ(circleCopy.Dir, 0);
  EXPECT_EQ(circleCopy.Ps.x, 0.0);
  EXPECT_EQ(circleCopy.Arc, 1);
}

TEST(EntitiesTest, TextCopyKeepsValuesUnsnappedAndLeavesZ) {
  MText source;
  CopyField(source.Name, "t");
  source.x = 3e-9;
  source.z = 8;
  source.Angle = 30;
  source.Flag = 2;
  CopyField(source.Text, "hello");
  CopyField(source.AltText, "mm");
  CopyField(source.Font, "font");
  MText copy;
  copy = source;
  // No snapping for text, so 3e-9 survives; z is not copied, and the target keeps 0 though the
  // source has 8.
  EXPECT_EQ(copy.x, 3e-9);
  EXPECT_EQ(copy.z, 0);
  EXPECT_EQ(copy.Angle, 30);
  EXPECT_EQ(copy.Flag, 2);
  EXPECT_STREQ(copy.Text, "hello");
  EXPECT_STREQ(copy.AltText, "mm");
  EXPECT_STREQ(copy.Font, "font");
}

// A field filled to its last byte without a terminating zero is cut, never read past.
TEST(EntitiesTest, CopiesOfUnterminatedFieldsStayInsideTheirFields) {
  MText source;
  memset(source.Name, 'n', sizeof source.Name);
  memset(source.Text, 't', sizeof source.Text);
  MText copy;
  copy = source;
  // A field filled to its last byte is cut one short so a terminating zero fits: 99 characters for
  // Name, 255 for Text.
  EXPECT_EQ(strlen(copy.Name), 99u);
  EXPECT_EQ(strlen(copy.Text), 255u);
}

TEST(EntitiesTest, BezierAndSLineCopies) {
  MBezier curve;
  CopyField(curve.Name, "b");
  curve.P1 = LPoint(1, 2);
  curve.P2 = LPoint(3, 4);
  curve.P3 = LPoint(5, 6);
  curve.P4 = LPoint(7, 8);
  // All four control points, P1 to P4, must reach the copy.
  MBezier curveCopy(curve);
  EXPECT_EQ(curveCopy.P1.x, 1);
  EXPECT_EQ(curveCopy.P2.x, 3);
  EXPECT_EQ(curveCopy.P3.x, 5);
  EXPECT_EQ(curveCopy.P4.y, 8);

  MSLine line;
  CopyField(line.Name, "s1");
  line.No = 2001;
  line.Ps = LPoint(1, 1);
  line.Pe = LPoint(2, 3);
  MSLine lineCopy(line);
  EXPECT_STREQ(lineCopy.Name, "s1");
  EXPECT_EQ(lineCopy.ObjType, 1014);
  EXPECT_EQ(lineCopy.No, 2001);
  EXPECT_EQ(lineCopy.Pe.y, 3);
}

TEST(EntitiesTest, SplineCopyIsDeep) {
  MSpline source;
  for (int i = 0; i < 7; ++i) {
    // Spline::Points are the control points of the base Spline; the unqualified Points is the
    // MSpline's own array of generated points with its Ready flag, and both must be copied.
    source.Spline::Points.Add(LPoint(i, i * 2));
  }
  source.Weights.Add(0.5);
  source.Knots.Add(1.0);
  source.Arcs.Add(CIRCLE(1, 1, 2));
  source.Points.Add(LPoint(9, 9));
  source.Points.Ready = 1;
  source.Kind = 5;
  source.Pitch = 0.5;

  MSpline copy;
  copy.Spline::Points.Add(LPoint(100, 100));  // storage of the target is replaced, not mixed
  copy = source;
  ASSERT_EQ(copy.Spline::Points.Count, 7);
  EXPECT_EQ(copy.Spline::Points.Capacity, 8);
  // Distinct Data pointers show the copy owns its storage; the write at index 3 below checks the
  // same from the other side.
  EXPECT_NE(copy.Spline::Points.Data, source.Spline::Points.Data);
  EXPECT_EQ(copy.Spline::Points.Data[0].x, 0);
  EXPECT_EQ(copy.Weights.Count, 1);
  EXPECT_EQ(copy.Knots.Data[0], 1.0);
  EXPECT_EQ(copy.Arcs.Data[0].R, 2);
  EXPECT_EQ(copy.Points.Count, 1);
  EXPECT_EQ(copy.Points.Ready, 1);
  EXPECT_EQ(copy.Kind, 5);
  EXPECT_EQ(copy.Pitch, 0.5);

  copy.Spline::Points.Data[3].x = 42;
  EXPECT_EQ(source.Spline::Points.Data[3].x, 3);

  // Self-assignment must leave the seven control points in place.
  copy = copy;  // copying a spline onto itself keeps it
  EXPECT_EQ(copy.Spline::Points.Count, 7);
}

TEST(EntitiesTest, ArraysOfSplinesCopyEachSpline) {
  MARRY<MSpline> splines;
  MSpline spline;
  spline.Spline::Points.Add(LPoint(1, 1));
  for (int i = 0; i < 6; ++i) {
    splines.Add(spline);
  }
  MARRY<MSpline> copy;
  // Assign copies each MSpline through its own copy, so element 5's control points are separate
  // from the source's.
  copy.Assign(splines);
  copy.Data[5].Spline::Points.Data[0].x = 5;
  EXPECT_EQ(splines.Data[5].Spline::Points.Data[0].x, 1);
}

}  // namespace
