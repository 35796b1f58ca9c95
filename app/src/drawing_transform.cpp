/*
 * Moves every entity of a group, and recursively its member groups, by one DrawingTransform,
 * choosing per kind between the origin-move, rotate-about-(0, 0) and mirror helpers.
 * TransformDrawing and TransformPoints pass the origin through AssignPoint once, so every entity
 * is moved by the same snapped origin. CalExtent separately gathers a bounding box over the same
 * entity kinds. For member groups it works on copies placed as they are drawn.
 */
#include "app/drawing_transform.h"

#include <cmath>

#include "document/group_transforms.h"
#include "document/record_copy.h"
#include "tangrel/tangrel.h"

namespace {

// Now follows the index, so it is left at Count - 1 after a non-empty array.
template <typename T, typename F>
void ForEach(MARRY<T>& array, F f) {
  for (int i = 0; i < array.Count; ++i) {
    array.Now = i;
    f(array.Data[i]);
  }
}

void MovePoint(const DrawingTransform& t, LPoint& p) {
  const LPoint centre;
  switch (t.Kind) {
    case kMoveOrigin:
      _moveorgp(&t.Origin, &p);
      break;
    case kRotate:
      _roundp(&centre, &p, t.Angle);
      break;
    default:
      // Any Kind other than kMoveOrigin and kRotate is treated as a mirror.
      _pmirror(&p, t.MirrorMode);
      break;
  }
}

// A point read and stored back through the zero snap.
void MoveSnapped(const DrawingTransform& t, LPoint& p) {
  LPoint work;
  AssignPoint(work, p);
  MovePoint(t, work);
  AssignPoint(p, work);
}

// An offset relative to another position: turned or mirrored with the drawing, never moved.
void MoveVector(const DrawingTransform& t, LPoint& v) {
  if (t.Kind == kMoveOrigin) {
    return;
  }
  // z is saved and restored, so whatever MovePoint does to it, the offset's z stays as it was.
  const double z = v.z;
  MovePoint(t, v);
  v.z = z;
}

double MovedTextAngle(const DrawingTransform& t, double angle) {
  switch (t.Kind) {
    case kMoveOrigin:
      return angle;
    case kRotate:
      return angle + t.Angle;
    default:
      break;
  }
  // Mode 0 reflects the baseline to -angle. Mode 1 gives 180 - angle, so 30 becomes 150. Mode 2 is
  // a half turn, so 30 becomes 210.
  switch (t.MirrorMode) {
    case 1:
      return 180.0 - angle;
    case 2:
      return angle + 180.0;
    default:
      return -angle;
  }
}

void MoveCircle(const DrawingTransform& t, MCircle& circle) {
  const LPoint centre;
  switch (t.Kind) {
    case kMoveOrigin:
      _moveorgc(&t.Origin, &circle);
      break;
    case kRotate:
      _roundc(&centre, &circle, t.Angle);
      break;
    default:
      _cmirror(&circle, t.MirrorMode);
      break;
  }
}

void MoveLine(const DrawingTransform& t, MLine& line) {
  const LPoint centre;
  switch (t.Kind) {
    case kMoveOrigin:
      _moveorgl(&t.Origin, &line);
      break;
    case kRotate:
      _roundl(&centre, &line, t.Angle);
      break;
    default:
      _lmirror(&line, t.MirrorMode);
      break;
  }
}

// The anchor moves (its z stays), the baseline turns with the drawing.
void MoveText(const DrawingTransform& t, MText& text) {
  LPoint anchor(text.x, text.y, 0);
  MovePoint(t, anchor);
  text.x = anchor.x;
  text.y = anchor.y;
  text.Angle = MovedTextAngle(t, text.Angle);
}

// Control points move; the curve is built again from them at the next redraw.
void MoveSpline(const DrawingTransform& t, MSpline& spline) {
  ForEach(spline.Spline::Points, [&](LPoint& point) { MoveSnapped(t, point); });
  // MSpline's own Points hold the built curve, apart from the control points in Spline::Points
  // moved above.
  spline.Points.Clear();
  spline.Points.Ready = 0;
}

void MoveMeasure(const DrawingTransform& t, MMeasure& measure) {
  MoveVector(t, measure.TextOffset);
  MoveVector(t, measure.DimOffset1);
  MoveVector(t, measure.DimOffset2);
  // The foot and auxiliary points are absolute positions and move fully, unlike the three offsets.
  MovePoint(t, measure.FootPoint);
  MovePoint(t, measure.AuxPoint);
}

// Declared ahead because member groups and contents recurse into each other.
void MoveContents(const DrawingTransform& t, MGroup& group);

// A member group is drawn at its offset after its scale and rotation: an origin move shifts
// the offset; a rotation or mirror applies to the offset and the contents, and a mirror
// reverses the group's own rotation.
void MoveMemberGroup(const DrawingTransform& t, MGroup& group) {
  LPoint offset(group.Offset.x, group.Offset.y, group.Offset.z);
  if (t.Kind == kMoveOrigin) {
    // The contents stay put. The group is rotated after its shift, so subtracting the origin
    // turned back by the group's rotation moves the drawn group by -Origin. Example: Rotation 90
    // and Origin (10, 0) give a turn of -90°; offset.x changes by 0 and offset.y grows by 10.
    const double turn = -group.Rotation * PI / 180.0;
    offset.x -= std::cos(turn) * t.Origin.x - std::sin(turn) * t.Origin.y;
    offset.y -= std::sin(turn) * t.Origin.x + std::cos(turn) * t.Origin.y;
  } else {
    MoveVector(t, offset);
    MoveContents(t, group);
    // A single-axis mirror flips handedness, so the group's rotation changes sign. Mode 2 is a
    // half turn and leaves it.
    if (t.Kind == kMirror && t.MirrorMode != 2) {
      group.Rotation = -group.Rotation;
    }
  }
  // The offset went through an LPoint copy because the helpers take LPoint, and is written back as
  // XYZ.
  group.Offset = XYZ{offset.x, offset.y, offset.z};
}

void MoveContents(const DrawingTransform& t, MGroup& group) {
  ForEach(group.Points, [&](MPoint& point) { MovePoint(t, point); });
  ForEach(group.Circles, [&](MCircle& circle) { MoveCircle(t, circle); });
  ForEach(group.Lines, [&](MLine& line) { MoveLine(t, line); });
  ForEach(group.SLines, [&](MSLine& line) {
    MovePoint(t, line.Ps);
    MovePoint(t, line.Pe);
  });
  ForEach(group.Texts, [&](MText& text) { MoveText(t, text); });
  ForEach(group.Splines, [&](MSpline& spline) { MoveSpline(t, spline); });
  ForEach(group.Beziers, [&](MBezier& curve) {
    for (LPoint* point : {&curve.P1, &curve.P2, &curve.P3, &curve.P4}) {
      MovePoint(t, *point);
    }
  });
  ForEach(group.Drews, [&](MDrew& drew) { MoveVector(t, drew.LabelOffset); });
  ForEach(group.Measures, [&](MMeasure& measure) { MoveMeasure(t, measure); });
  // MoveMemberGroup moves a member's contents only for rotations and mirrors; an origin move
  // changes only its offset.
  ForEach(group.Groups, [&](MGroup& member) { MoveMemberGroup(t, member); });
}

// The first point added sets all four bounds, so a box of a single point has zero width and
// height.
class ExtentBox {
 public:
  void Add(double x, double y) {
    if (Empty) {
      MinX = MaxX = x;
      MinY = MaxY = y;
      Empty = false;
      return;
    }
    if (MinX > x)
      MinX = x;
    if (MinY > y)
      MinY = y;
    if (MaxX < x)
      MaxX = x;
    if (MaxY < y)
      MaxY = y;
  }
  void Add(const LPoint& p) { Add(p.x, p.y); }

  bool Empty = true;
  double MinX = 0;
  double MinY = 0;
  double MaxX = 0;
  double MaxY = 0;
};

void AddOwnEntities(const MGroup& group, ExtentBox& box) {
  for (int i = 0; i < group.Points.Count; ++i) {
    box.Add(group.Points.Data[i]);
  }
  for (int i = 0; i < group.Circles.Count; ++i) {
    const MCircle& circle = group.Circles.Data[i];
    box.Add(circle.Org);
    // An arc adds its end points besides its centre; a full circle adds only its centre.
    if (circle.Arc) {
      box.Add(circle.Ps);
      box.Add(circle.Pe);
    }
  }
  for (int i = 0; i < group.Lines.Count; ++i) {
    const MLine& line = group.Lines.Data[i];
    // Only lines flagged Segment add to the box.
    if (line.Segment) {
      box.Add(line.Ps);
      box.Add(line.Pe);
    }
  }
  for (int i = 0; i < group.Texts.Count; ++i) {
    box.Add(group.Texts.Data[i].x, group.Texts.Data[i].y);
  }
  for (int i = 0; i < group.Splines.Count; ++i) {
    const MARRY<LPoint>& points = group.Splines.Data[i].Spline::Points;
    for (int k = 0; k < points.Count; ++k) {
      box.Add(points.Data[k]);
    }
  }
}

// Member groups counted where the view draws them: scaled, shifted by the offset, rotated.
void AddMemberGroups(const MGroup& group, ExtentBox& box) {
  for (int i = 0; i < group.Groups.Count; ++i) {
    const MGroup& member = group.Groups.Data[i];
    // Placement works on a copy, so the drawing's member group keeps its stored contents.
    MGroup placed;
    placed.Assign(member);
    ScaleGroup(placed, member.Scale, member.Scale, member.Scale);
    // Moving the origin to minus the offset shifts the copy by plus the offset.
    MoveOrgGroup(LPoint(-member.Offset.x, -member.Offset.y, member.Offset.z), placed);
    RoundGroup(LPoint(0, 0, 0), placed, member.Rotation);
    AddOwnEntities(placed, box);
    // Nested members are placed from the already placed copy, so each level's placement applies on
    // top of its parent's.
    AddMemberGroups(placed, box);
  }
}

// Snapping the origin once means the points and the group-offset arithmetic all use the same
// value.
DrawingTransform WithSnappedOrigin(const DrawingTransform& t) {
  DrawingTransform snapped = t;
  AssignPoint(snapped.Origin, t.Origin);
  return snapped;
}

}  // namespace

DrawingTransform InverseOf(const DrawingTransform& t) {
  DrawingTransform inverse = t;
  // A mirror is its own inverse, so a kMirror transform comes back unchanged.
  if (t.Kind == kMoveOrigin) {
    inverse.Origin = LPoint(-t.Origin.x, -t.Origin.y, -t.Origin.z);
  } else if (t.Kind == kRotate) {
    inverse.Angle = -t.Angle;
  }
  return inverse;
}

void TransformDrawing(TCal& cal, const DrawingTransform& t) {
  MoveContents(WithSnappedOrigin(t), cal);
}

void TransformPoints(MARRY<LPoint>& points, const DrawingTransform& t) {
  const DrawingTransform snapped = WithSnappedOrigin(t);
  ForEach(points, [&](LPoint& point) { MoveSnapped(snapped, point); });
}

int CalExtent(const TCal& cal, double& minX, double& minY, double& maxX, double& maxY) {
  ExtentBox box;
  AddOwnEntities(cal, box);
  AddMemberGroups(cal, box);
  // An empty drawing leaves every bound at 0 and is rejected here. So is a single point, or points
  // all on one horizontal or vertical line.
  if (box.MinX == box.MaxX || box.MinY == box.MaxY) {
    return 0;
  }
  minX = box.MinX;
  minY = box.MinY;
  maxX = box.MaxX;
  maxY = box.MaxY;
  return 1;
}
