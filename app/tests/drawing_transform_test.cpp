/*
 * Tests the whole-drawing transforms (origin move, rotation about (0, 0), mirror) and the
 * drawing's extent box. Each transform case starts from (3, 4) with a text at 30 degrees, and
 * states where the point and the text angle must land. One test puts an entity of every kind at
 * that point. Another compares where a group member is drawn with a loose point placed at the same
 * spot, and the point-list test also applies the inverse. The extent tests grow one drawing step
 * by step and check which entities widen the box.
 */
#include "app/drawing_transform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "document/element_tests.h"
#include "platform/fixed_field.h"

namespace {

struct XY {
  double x;
  double y;
};

// The three transforms applied to (3, 4) and what becomes of it.
struct KindCase {
  int Kind;
  int MirrorMode;
  LPoint Origin;
  double Angle;
  XY Expected;
  double ExpectedTextAngle;  // for a text at 30 degrees
};

// Worked values: moving the origin to (10, 5) gives (3-10, 4-5) = (-7, -1) and keeps the angle.
// Rotating by 90 gives (3cos90-4sin90, 3sin90+4cos90) = (-4, 3) and an angle of 30+90 = 120.
// Mirror mode 0 negates y, giving (3, -4) and -30. Mode 1 negates x, giving (-3, 4) and 180-30 =
// 150. Mode 2 negates both, giving (-3, -4) and 30+180 = 210.
const KindCase kKinds[] = {
    {kMoveOrigin, 0, LPoint(10, 5), 0, {-7, -1}, 30}, {kRotate, 0, LPoint(), 90, {-4, 3}, 120},
    {kMirror, 0, LPoint(), 0, {3, -4}, -30},          {kMirror, 1, LPoint(), 0, {-3, 4}, 150},
    {kMirror, 2, LPoint(), 0, {-3, -4}, 210},
};

// The tolerance absorbs rounding from the sine and cosine, and the message names the entity that
// failed.
void ExpectAt(const LPoint& p, XY expected, const char* what) {
  EXPECT_NEAR(p.x, expected.x, 1e-9) << what;
  EXPECT_NEAR(p.y, expected.y, 1e-9) << what;
}

DrawingTransform TransformOf(const KindCase& c) {
  return {c.Kind, c.MirrorMode, c.Origin, c.Angle};
}

void Apply(TCal& cal, const KindCase& c) {
  TransformDrawing(cal, TransformOf(c));
}

TEST(TransformDrawing, EveryEntityKindMoves) {
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(testing::Message() << "kind " << c.Kind << " mode " << c.MirrorMode);
    TCal cal;
    MPoint point;
    point.x = 3;
    point.y = 4;
    point.z = 2;
    cal.AddPoint(point);
    MText text;
    text.x = 3;
    text.y = 4;
    text.Angle = 30;
    cal.AddText(text);
    MSLine sline;
    sline.Ps = LPoint(3, 4);
    sline.Pe = LPoint(3, 4);
    cal.AddSLine(sline);
    MBezier curve;
    curve.P1 = curve.P2 = curve.P3 = curve.P4 = LPoint(3, 4);
    cal.AddBezier(curve);
    MLine line;
    // The second point lies 1e-3 above the first, so the line is vertical through (3, 4); after
    // the transform only its start Ps is checked.
    LineThroughPoints(line, LPoint(3, 4), LPoint(3, 4 + 1e-3));
    line.Segment = 1;
    cal.AddLine(line);
    MCircle circle;
    circle.Org = LPoint(3, 4);
    circle.cx = 3;
    circle.cy = 4;
    circle.R = 1;
    cal.AddCircle(circle);
    MSpline spline;
    // The base Spline's Points are the control points that must move. MSpline's own Points list is
    // filled and marked Ready here so that the test can expect the transform to empty it (Ready
    // and Count back to 0).
    spline.Spline::Points.Add(LPoint(3, 4));
    spline.Points.Add(LPoint(3, 4));
    spline.Points.Ready = 1;
    cal.AddSpline(spline);

    Apply(cal, c);

    ExpectAt(cal.Points.Data[0], c.Expected, "point");
    ExpectAt(LPoint(cal.Texts.Data[0].x, cal.Texts.Data[0].y), c.Expected, "text");
    EXPECT_NEAR(cal.Texts.Data[0].Angle, c.ExpectedTextAngle, 1e-9);
    ExpectAt(cal.SLines.Data[0].Ps, c.Expected, "sline start");
    ExpectAt(cal.SLines.Data[0].Pe, c.Expected, "sline end");
    for (const LPoint* p : {&cal.Beziers.Data[0].P1, &cal.Beziers.Data[0].P4}) {
      ExpectAt(*p, c.Expected, "bezier");
    }
    ExpectAt(cal.Lines.Data[0].Ps, c.Expected, "line");
    ExpectAt(cal.Circles.Data[0].Org, c.Expected, "circle");
    // None of the transforms scales, so the radius must stay 1.
    EXPECT_NEAR(cal.Circles.Data[0].R, 1, 1e-12);
    ExpectAt(cal.Splines.Data[0].Spline::Points.Data[0], c.Expected, "spline control point");
    EXPECT_EQ(cal.Splines.Data[0].Points.Ready, 0);
    EXPECT_EQ(cal.Splines.Data[0].Points.Count, 0);
    // The z of 2 is expected to be reset to 0 by the move and the rotation; the mirror cases leave
    // z unchecked.
    if (c.Kind != kMirror) {
      EXPECT_EQ(cal.Points.Data[0].z, 0);
    }
  }
}

TEST(TransformDrawing, DimensionOffsetsTurnButDoNotMove) {
  for (const KindCase& c : kKinds) {
    TCal cal;
    MDrew drew;
    drew.LabelOffset = LPoint(3, 4);
    cal.Drews.Add(drew);
    MMeasure measure;
    measure.TextOffset = LPoint(3, 4);
    measure.DimOffset1 = LPoint(3, 4);
    cal.Measures.Add(measure);
    Apply(cal, c);
    // The offsets are relative vectors, so moving the origin leaves them at (3, 4). Rotation and
    // mirror act about (0, 0), so they turn an offset exactly as they turn the point, and kKinds'
    // expected values apply.
    const XY expected = c.Kind == kMoveOrigin ? XY{3, 4} : c.Expected;
    ExpectAt(cal.Drews.Data[0].LabelOffset, expected, "label offset");
    ExpectAt(cal.Measures.Data[0].TextOffset, expected, "text offset");
    ExpectAt(cal.Measures.Data[0].DimOffset1, expected, "dimension offset");
  }
}

// Where the view draws a member's point: scaled, shifted by the offset, rotated.
XY DrawnAt(const MGroup& group, const LPoint& p) {
  // Example: with Scale 2, Offset (1, 2) and member (1, 1), the point comes to (3, 4) before the
  // group rotation turns it about (0, 0).
  const double x = group.Scale * p.x + group.Offset.x;
  const double y = group.Scale * p.y + group.Offset.y;
  const double a = group.Rotation * PI / 180.0;
  return {std::cos(a) * x - std::sin(a) * y, std::sin(a) * x + std::cos(a) * y};
}

// The check reads the group's scale, offset and rotation after the transform, so whichever of them
// the transform changes, the member must be drawn where a loose point at its old drawn place ends
// up. This is tested for each kind, with the group unrotated and rotated by 30 degrees.
TEST(TransformDrawing, MemberGroupsMoveAsTheyAreDrawn) {
  for (const double rotation : {0.0, 30.0}) {
    for (const KindCase& c : kKinds) {
      SCOPED_TRACE(testing::Message() << "kind " << c.Kind << " mode " << c.MirrorMode
                                      << " group rotation " << rotation);
      TCal cal;
      MGroup group;
      group.Offset = XYZ{1, 2, 0};
      group.Scale = 2.0;
      group.Rotation = rotation;
      MPoint point;
      point.x = 1;
      point.y = 1;
      group.AddPoint(point);
      cal.AddGroup(group);
      const XY before = DrawnAt(cal.Groups.Data[0], cal.Groups.Data[0].Points.Data[0]);
      TCal single;
      MPoint at;
      at.x = before.x;
      at.y = before.y;
      single.AddPoint(at);

      Apply(cal, c);
      Apply(single, c);

      const XY after = DrawnAt(cal.Groups.Data[0], cal.Groups.Data[0].Points.Data[0]);
      EXPECT_NEAR(after.x, single.Points.Data[0].x, 1e-9);
      EXPECT_NEAR(after.y, single.Points.Data[0].y, 1e-9);
    }
  }
}

TEST(TransformPoints, PositionsMoveLikeDrawingPointsAndBackByTheInverse) {
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(testing::Message() << "kind " << c.Kind << " mode " << c.MirrorMode);
    MARRY<LPoint> positions;
    LPoint picked(3, 4, 2);
    CopyField(picked.Name, "hole1");
    positions.Add(picked);

    // The Name field must survive the move, and the inverse must bring the position back to (3,
    // 4).
    TransformPoints(positions, TransformOf(c));
    ExpectAt(positions.Data[0], c.Expected, "moved");
    EXPECT_EQ(FieldText(positions.Data[0].Name), "hole1");

    TransformPoints(positions, InverseOf(TransformOf(c)));
    ExpectAt(positions.Data[0], {3, 4}, "moved back");
  }
}

TEST(TransformPoints, CoordinatesNearZeroBecomeZero) {
  MARRY<LPoint> positions;
  positions.Add(LPoint(1, 0));
  // cos 90 in doubles is about 6e-17, not 0, so the exact comparison shows that coordinates this
  // close to zero are rounded to 0.
  TransformPoints(positions, {kRotate, 0, LPoint(), 90});
  EXPECT_EQ(positions.Data[0].x, 0);
  EXPECT_EQ(positions.Data[0].y, 1);
}

TEST(CalExtent, BoxOfTheContributingCoordinates) {
  TCal cal;
  // The box starts at -1 everywhere so that any output left unwritten stays visible; an empty
  // drawing gives 0.
  double box[4] = {-1, -1, -1, -1};
  EXPECT_EQ(CalExtent(cal, box[0], box[1], box[2], box[3]), 0);

  MCircle circle;
  circle.Org = LPoint(0, 0);
  circle.R = 50;
  cal.AddCircle(circle);
  EXPECT_EQ(CalExtent(cal, box[0], box[1], box[2], box[3]), 0);  // a full circle: its centre
  // A result of 0 writes nothing: the circle's centre alone is a flat box.
  EXPECT_EQ(box[0], -1);

  MLine unbounded;
  LineThroughPoints(unbounded, LPoint(-5, -5), LPoint(100, 100));
  cal.AddLine(unbounded);
  // The unbounded line adds no point to the box, so the result is still 0.
  EXPECT_EQ(CalExtent(cal, box[0], box[1], box[2], box[3]), 0);

  MPoint point;
  point.x = 10;
  point.y = 10;
  cal.AddPoint(point);
  // The point (10, 10) together with the circle centre (0, 0) spans the box (0, 0) to (10, 10), so
  // the result is 1.
  ASSERT_EQ(CalExtent(cal, box[0], box[1], box[2], box[3]), 1);
  EXPECT_EQ(box[0], 0);
  EXPECT_EQ(box[1], 0);
  EXPECT_EQ(box[2], 10);
  EXPECT_EQ(box[3], 10);
}

TEST(CalExtent, MemberGroupsCountWhereTheyAreDrawn) {
  TCal cal;
  MPoint origin;
  cal.AddPoint(origin);
  MGroup group;
  group.Offset = XYZ{5, 5, 0};
  MPoint point;
  point.x = 15;
  point.y = 25;
  group.AddPoint(point);
  cal.AddGroup(group);
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  // The origin point sits at (0, 0); the member (15, 25), shifted by the group offset (5, 5),
  // counts at (20, 30).
  ASSERT_EQ(CalExtent(cal, minX, minY, maxX, maxY), 1);
  EXPECT_EQ(maxX, 20);
  EXPECT_EQ(maxY, 30);
  EXPECT_EQ(minX, 0);
  EXPECT_EQ(minY, 0);
}

TEST(CalExtent, ArcEndsSegmentsTextsAndSplinesCount) {
  TCal cal;
  MCircle arc;
  arc.Org = LPoint(0, 0);
  arc.R = 1;
  arc.Ps = LPoint(1, 0);
  arc.Pe = LPoint(0, 1);
  arc.Arc = 1;
  arc.EndsSet = 1;
  cal.AddCircle(arc);
  MText text;
  text.x = -4;
  text.y = 2;
  cal.AddText(text);
  MSpline spline;
  spline.Spline::Points.Add(LPoint(3, -6));
  cal.AddSpline(spline);
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  // The arc's ends (1, 0) and (0, 1) lie inside the box. The text at (-4, 2) and the spline
  // control point (3, -6) set the box to (-4, -6) through (3, 2).
  ASSERT_EQ(CalExtent(cal, minX, minY, maxX, maxY), 1);
  EXPECT_EQ(minX, -4);
  EXPECT_EQ(minY, -6);
  EXPECT_EQ(maxX, 3);
  EXPECT_EQ(maxY, 2);
}

}  // namespace
