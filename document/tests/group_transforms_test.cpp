/*
 * Tests the geometric transforms on groups and their entities: ScaleGroup with separate x, y and z
 * factors, ScaleLine, the spline transforms, MoveOrgGroup and RoundGroup. ScaleGroup recurses into
 * member groups and offsets, scales circle radii by x alone and keeps radii positive and arc sense
 * under mirroring, while text and viewport sizes split between the x and y factors. Scaling,
 * moving or turning a spline moves its control points and discards its generated points.
 * MoveOrgGroup subtracts an origin from entities but leaves offsets, viewports and s-lines where
 * they are, and RoundGroup turns offsets, text angles and entities alike.
 */
#include "document/group_transforms.h"

#include <gtest/gtest.h>

#include <cmath>

#include "document/element_tests.h"
#include "platform/fixed_field.h"
#include "tangrel/tangrel.h"
#include "test_records.h"

namespace {

// Two control points plus two generated points marked Ready, so a transform's discarding of the
// generated ones can be seen.
MSpline SplineWithGeneratedPoints() {
  MSpline spline;
  spline.Spline::Points.Add(LPoint(1, 2));
  spline.Spline::Points.Add(LPoint(3, 4));
  spline.Points.Add(LPoint(1, 2));
  spline.Points.Add(LPoint(2, 3));
  spline.Points.Ready = 1;
  return spline;
}

// Discarding frees the array: no items, no capacity, null Data, Ready cleared, and the growth step
// back at 5.
void ExpectGeneratedPointsDiscarded(const MSpline& spline) {
  EXPECT_EQ(spline.Points.Count, 0);
  EXPECT_EQ(spline.Points.Capacity, 0);
  EXPECT_EQ(spline.Points.Data, nullptr);
  EXPECT_EQ(spline.Points.Ready, 0);
  EXPECT_EQ(spline.Points.Step, 5);
}

TEST(ScaleGroupTest, CircleRadiusByXAndArcEndsPerAxis) {
  MGroup group;
  // An arc centred (1, 1) of radius 5 from (6, 1) to (1, 6); with factors 2 and 3 the radius takes
  // x alone (10), while centre and ends scale per axis: (6, 1) to (12, 3) and (1, 6) to (2, 18).
  group.Circles.Add(MakeArc(1, 1, 5, LPoint(6, 1), LPoint(1, 6)));
  ScaleGroup(group, 2, 3, 1);
  const MCircle& c = group.Circles.Data[0];
  EXPECT_EQ(c.R, 10);
  EXPECT_EQ(c.Org.x, 2);
  EXPECT_EQ(c.Org.y, 3);
  EXPECT_EQ(c.cx, 2);
  EXPECT_EQ(c.cy, 3);
  EXPECT_EQ(c.Ps.x, 12);
  EXPECT_EQ(c.Ps.y, 3);
  EXPECT_EQ(c.Pe.x, 2);
  EXPECT_EQ(c.Pe.y, 18);
  EXPECT_EQ(c.Arc, 1);
}

TEST(ScaleGroupTest, MirroringKeepsRadiusPositiveAndArcSense) {
  // A quarter arc from (10, 0) to (0, 10), mirrored in the y axis: the arc from (0, 10) to
  // (-10, 0) counter-clockwise covers the mirrored quarter.
  MGroup group;
  group.Circles.Add(MakeArc(0, 0, 10, LPoint(10, 0), LPoint(0, 10)));
  ScaleGroup(group, -1, 1, 1);
  const MCircle& c = group.Circles.Data[0];
  EXPECT_EQ(c.R, 10);
  EXPECT_EQ(c.Ps.x, 0);
  EXPECT_EQ(c.Ps.y, 10);
  EXPECT_EQ(c.Pe.x, -10);
  EXPECT_EQ(c.Pe.y, 0);
  LPoint mirroredMid(-10 * std::cos(PI / 4), 10 * std::sin(PI / 4));
  // The mirrored midpoint at 135 degrees lies on the result and the old one at 45 degrees does
  // not, so the mirrored ends were swapped to keep the counter-clockwise sense.
  EXPECT_TRUE(_Onthisc(&c, &mirroredMid, 1e-9));
  LPoint oldMid(10 * std::cos(PI / 4), 10 * std::sin(PI / 4));
  EXPECT_FALSE(_Onthisc(&c, &oldMid, 1e-9));

  // Mirrored in both axes the sense is kept without a swap.
  MGroup both;
  both.Circles.Add(MakeArc(0, 0, 10, LPoint(10, 0), LPoint(0, 10)));
  // The radius takes the magnitude 20, and the start (10, 0) maps to (-20, 0) without trading
  // places with the end.
  ScaleGroup(both, -2, -2, 1);
  EXPECT_EQ(both.Circles.Data[0].R, 20);
  EXPECT_EQ(both.Circles.Data[0].Ps.x, -20);
  EXPECT_EQ(both.Circles.Data[0].Pe.y, -20);
}

TEST(ScaleGroupTest, TextLengthsByXHeightsByY) {
  MGroup group;
  MText text;
  text.x = 1;
  text.y = 2;
  text.z = 4;
  text.Height = 10;
  text.CharWidth = 10;
  text.Length = 40;
  text.Angle = 30;
  group.Texts.Add(text);
  // Adding copies the text, which leaves z at 0, so z is set on the stored item; the factor 5 must
  // still leave it at 4.
  group.Texts.Data[0].z = 4;
  ScaleGroup(group, 2, 3, 5);
  MText& t = group.Texts.Data[0];
  EXPECT_EQ(t.x, 2);
  EXPECT_EQ(t.y, 6);
  EXPECT_EQ(t.z, 4);
  // Length follows x (40 to 80), Height and CharWidth follow y (10 to 30), and Angle stays.
  EXPECT_EQ(t.Length, 80);
  EXPECT_EQ(t.Height, 30);
  EXPECT_EQ(t.CharWidth, 30);
  EXPECT_EQ(t.Angle, 30);

  // Under negative factors x flips to -2, but Length stays 80 and Height halves to 15: lengths
  // take the magnitude of each factor.
  ScaleGroup(group, -1, -0.5, 1);
  EXPECT_EQ(t.x, -2);
  EXPECT_EQ(t.Length, 80);
  EXPECT_EQ(t.Height, 15);
}

TEST(ScaleGroupTest, ViewPortWidthByXHeightByY) {
  MViewPort viewport;
  viewport.x = 5;
  viewport.Width = 100;
  viewport.Height = 50;
  viewport.Scale = 0.5;
  viewport.ViewX = 7;
  MGroup group;
  group.ViewPorts.Add(viewport);
  // Width scales by x (100 to 200) and Height by y (50 to 150), while the viewport's Scale and
  // ViewX stay.
  ScaleGroup(group, 2, 3, 1);
  const MViewPort& v = group.ViewPorts.Data[0];
  EXPECT_EQ(v.x, 10);
  EXPECT_EQ(v.Width, 200);
  EXPECT_EQ(v.Height, 150);
  EXPECT_EQ(v.Scale, 0.5);
  EXPECT_EQ(v.ViewX, 7);
}

TEST(ScaleGroupTest, SLinesStayDimensionRecordsTakeX) {
  MGroup group;
  MSLine sline;
  sline.Pe = LPoint(4, 4);
  group.SLines.Add(sline);
  MMeasure measure;
  measure.DimOffset1 = LPoint(1, 1);
  measure.DimOffset2 = LPoint(0, 2);
  group.Measures.Add(measure);
  MDrew drew;
  drew.LabelOffset = LPoint(1, -1);
  group.Drews.Add(drew);
  MAngle angle;
  angle.Radius = 3;
  group.Angles.Add(angle);
  group.Offset = XYZ{1, 1, 1};
  // S-line ends stay at (4, 4); dimension and label offsets and the angle radius are scaled by x
  // even in y (1 to 2, 2 to 4, -1 to -2, radius 3 to 6), while the group Offset takes each axis's
  // factor.
  ScaleGroup(group, 2, 3, 4);
  EXPECT_EQ(group.SLines.Data[0].Pe.x, 4);
  EXPECT_EQ(group.SLines.Data[0].Pe.y, 4);
  EXPECT_EQ(group.Measures.Data[0].DimOffset1.y, 2);
  EXPECT_EQ(group.Measures.Data[0].DimOffset2.y, 4);
  EXPECT_EQ(group.Drews.Data[0].LabelOffset.y, -2);
  EXPECT_EQ(group.Angles.Data[0].Radius, 6);
  EXPECT_EQ(group.Offset.x, 2);
  EXPECT_EQ(group.Offset.y, 3);
  EXPECT_EQ(group.Offset.z, 4);
}

TEST(ScaleGroupTest, PointsAndMemberGroupsRecursively) {
  MGroup member;
  member.Offset = XYZ{10, 0, 0};
  member.Points.Add(MakePoint("q", 1, 1));
  MGroup group;
  group.Points.Add(MakePoint("p", 2, -2));
  group.Groups.Add(member);
  // The member's Offset x goes 10 to 20 and its point (1, 1) to y 3, and names pass through.
  ScaleGroup(group, 2, 3, 1);
  EXPECT_EQ(group.Points.Data[0].x, 4);
  EXPECT_EQ(group.Points.Data[0].y, -6);
  EXPECT_EQ(FieldText(group.Points.Data[0].Name), "p");
  EXPECT_EQ(group.Groups.Data[0].Offset.x, 20);
  EXPECT_EQ(group.Groups.Data[0].Points.Data[0].y, 3);
}

TEST(ScaleLineTest, SamplePointsAndRebuild) {
  MLine steep;
  LineFromSlope(&steep, 2, 1, 0);
  // With unit factors the steep line y = 2x + 1 is rebuilt unbounded (Segment 0) with sample ends
  // at y 0 and y 100, x = -0.5 at the first, Dir 1 and its slope kept.
  ScaleLine(steep, 1, 1, 1);
  EXPECT_EQ(steep.Segment, 0);
  EXPECT_EQ(steep.EndsSet, 1);
  EXPECT_EQ(steep.Dir, 1);
  EXPECT_DOUBLE_EQ(steep.Ps.y, 0);
  EXPECT_DOUBLE_EQ(steep.Ps.x, -0.5);
  EXPECT_DOUBLE_EQ(steep.Pe.y, 100);
  EXPECT_DOUBLE_EQ(steep.Slope, 2);

  MLine diagonal;
  LineFromSlope(&diagonal, 1, 0, 1);
  // The diagonal's far sample (100, 100) becomes (200, 100) under an x factor of 2.
  ScaleLine(diagonal, 2, 1, 1);
  EXPECT_EQ(diagonal.Ps.x, 0);
  EXPECT_EQ(diagonal.Pe.x, 200);
  EXPECT_EQ(diagonal.Pe.y, 100);

  MLine vertical;
  // Coefficients 1, 0, -3 give the vertical x = 3, which scaled by 2 stays vertical at x = 6.
  LineFromCoefficients(&vertical, 1, 0, -3, 1);
  ScaleLine(vertical, 2, 1, 1);
  EXPECT_EQ(vertical.Vertical, 1);
  EXPECT_EQ(vertical.Ps.x, 6);
  EXPECT_EQ(vertical.Pe.y, 100);
}

TEST(ScaleLineTest, SegmentKeepsNamesAndStaysBounded) {
  MLine line = MakeLine("l", 1, 1, 2, 3);
  CopyField(line.Ps.Name, "lPs");
  line.Dir = 0;
  // A bounded segment stays bounded: end (2, 3) doubles to (4, 6), Dir is reset to 1, and the line
  // and end-point names survive.
  ScaleLine(line, 2, 2, 2);
  EXPECT_EQ(line.Segment, 1);
  EXPECT_EQ(line.Dir, 1);
  EXPECT_EQ(line.Pe.x, 4);
  EXPECT_EQ(line.Pe.y, 6);
  EXPECT_EQ(FieldText(line.Ps.Name), "lPs");
  EXPECT_EQ(FieldText(line.Name), "l");
}

TEST(SplineTransformTest, GeneratedPointsDiscardedControlPointsMoved) {
  MSpline scaled = SplineWithGeneratedPoints();
  // Control point (3, 4) goes to (6, 12).
  ScaleSpline(scaled, 2, 3, 1);
  ExpectGeneratedPointsDiscarded(scaled);
  EXPECT_EQ(scaled.Spline::Points.Data[1].x, 6);
  EXPECT_EQ(scaled.Spline::Points.Data[1].y, 12);

  MSpline moved = SplineWithGeneratedPoints();
  // Moving to origin (1, 1) subtracts it: (1, 2) becomes (0, 1).
  MoveOrgSpline(LPoint(1, 1), moved);
  ExpectGeneratedPointsDiscarded(moved);
  EXPECT_EQ(moved.Spline::Points.Data[0].x, 0);
  EXPECT_EQ(moved.Spline::Points.Data[0].y, 1);

  MSpline turned = SplineWithGeneratedPoints();
  // A turn of 90 degrees about the origin sends (1, 2) to (-2, 1); the tolerance absorbs rounding
  // in cos and sin.
  RoundSpline(LPoint(0, 0), turned, 90);
  ExpectGeneratedPointsDiscarded(turned);
  EXPECT_NEAR(turned.Spline::Points.Data[0].x, -2, 1e-12);
  EXPECT_NEAR(turned.Spline::Points.Data[0].y, 1, 1e-12);
}

TEST(MoveOrgGroupTest, MovesEntitiesButNotOffsetsOrAnnotations) {
  MGroup group;
  group.Offset = XYZ{1, 2, 3};
  MPoint point = MakePoint("p", 7, 3);
  point.z = 4;
  group.Points.Add(point);
  MViewPort viewport;
  viewport.x = 9;
  group.ViewPorts.Add(viewport);
  MSLine sline;
  sline.Ps = LPoint(8, 8);
  group.SLines.Add(sline);
  MBezier curve;
  curve.P4 = LPoint(5, 6);
  group.Beziers.Add(curve);
  MGroup member;
  member.Offset = XYZ{4, 4, 0};
  member.Points.Add(MakePoint("q", 5, 5));
  group.Groups.Add(member);

  // With origin (5, 5) the point (7, 3) becomes (2, -2) with its z of 4 cleared and the Bezier end
  // (5, 6) moves to (0, 1), while the Offset, viewport and s-line stay; the member's point moves
  // though its Offset does not.
  MoveOrgGroup(LPoint(5, 5), group);

  EXPECT_EQ(group.Points.Data[0].x, 2);
  EXPECT_EQ(group.Points.Data[0].y, -2);
  EXPECT_EQ(group.Points.Data[0].z, 0);
  EXPECT_EQ(group.Offset.x, 1);
  EXPECT_EQ(group.ViewPorts.Data[0].x, 9);
  EXPECT_EQ(group.SLines.Data[0].Ps.x, 8);
  EXPECT_EQ(group.Beziers.Data[0].P4.x, 0);
  EXPECT_EQ(group.Beziers.Data[0].P4.y, 1);
  EXPECT_EQ(group.Groups.Data[0].Offset.x, 4);
  EXPECT_EQ(group.Groups.Data[0].Points.Data[0].x, 0);
}

TEST(RoundGroupTest, RotatesOffsetsTextsAndEntities) {
  MGroup member;
  member.Offset = XYZ{10, 0, 0};
  MGroup group;
  group.Groups.Add(member);
  MText text;
  text.x = 1;
  text.Angle = 30;
  group.Texts.Add(text);
  group.Points.Add(MakePoint("p", 2, 0));
  group.Lines.Add(MakeLine("l", 0, 0, 1, 0));
  group.Circles.Add(MakeCircle("c", 3, 0, 1));

  // Turning 90 degrees: member Offset (10, 0) becomes (0, 10), the text at x 1 moves to y 1 with
  // its angle 30 to 120, and point, line end and circle centre turn likewise.
  RoundGroup(LPoint(0, 0), group, 90);

  EXPECT_NEAR(group.Groups.Data[0].Offset.x, 0, 1e-12);
  EXPECT_NEAR(group.Groups.Data[0].Offset.y, 10, 1e-12);
  EXPECT_EQ(group.Texts.Data[0].Angle, 120);
  EXPECT_NEAR(group.Texts.Data[0].y, 1, 1e-12);
  EXPECT_NEAR(group.Points.Data[0].y, 2, 1e-12);
  EXPECT_NEAR(group.Lines.Data[0].Pe.y, 1, 1e-12);
  EXPECT_NEAR(group.Circles.Data[0].Org.y, 3, 1e-12);
}

}  // namespace
