// Scaling, origin moves and rotations of groups and their entities.
#include "document/group_transforms.h"

#include <cmath>
#include <utility>

#include "document/element_tests.h"
#include "document/record_copy.h"
#include "tangrel/tangrel.h"

namespace {

// The generated points go, so that the drawing frame builds them again from the control points.
void DiscardGeneratedPoints(MSpline& spline) {
  spline.Points.Clear();
  spline.Points.Ready = 0;
}

// Each control point read snapped, changed by f and stored back snapped; then the generated
// points are discarded.
template <typename F>
void TransformControlPoints(MSpline& spline, F f) {
  MARRY<LPoint>& points = spline.Spline::Points;
  for (int i = 0; i < points.Count; ++i) {
    // Now follows the item being changed and ends on the last one.
    points.Now = i;
    LPoint point;
    AssignPoint(point, points.Data[i]);
    f(point);
    AssignPoint(points.Data[i], point);
  }
  DiscardGeneratedPoints(spline);
}

template <typename F>
void TransformBezier(MBezier& curve, F f) {
  // The four Bezier points are changed in place, with no snapping and nothing to discard.
  f(curve.P1);
  f(curve.P2);
  f(curve.P3);
  f(curve.P4);
}

// Calls f on a working copy of each item and stores the copy back through the element copy.
template <typename T, typename F>
void ForEachCopy(MARRY<T>& array, F f) {
  for (int i = 0; i < array.Count; ++i) {
    array.Now = i;
    // Only the fields the type's operator= copies go into the working copy and back into the
    // array.
    T copy;
    copy = array.Data[i];
    f(copy);
    array.Data[i] = copy;
  }
}

template <typename T, typename F>
void ForEach(MARRY<T>& array, F f) {
  for (int i = 0; i < array.Count; ++i) {
    array.Now = i;
    f(array.Data[i]);
  }
}

// Used when a scale mirrors a circle, to exchange its start and end.
void SwapCoordinates(LPoint& a, LPoint& b) {
  std::swap(a.x, b.x);
  std::swap(a.y, b.y);
  std::swap(a.z, b.z);
}

LPoint OffsetPoint(const MGroup& group) {
  return LPoint(group.Offset.x, group.Offset.y, group.Offset.z);
}

void SetOffset(MGroup& group, const LPoint& point) {
  group.Offset = XYZ{point.x, point.y, point.z};
}

// Two points that fix an unbounded line: at y 0 and 100 for a steep line, else at x 0 and 100.
void UnboundedLinePoints(const LINE& line, LPoint& p, LPoint& q) {
  if (line.Vertical) {
    // The x where A·x + C is 0. Example: A 1 and C -3 give x0 3, so the points are (3,0) and
    // (3,100).
    double x0 = -line.C / line.A;
    p = LPoint(x0, 0);
    q = LPoint(x0, 100);
  } else if (line.Slope > 1 || line.Slope < -1) {
    _spy(&p, &line, 0);
    _spy(&q, &line, 100);
  } else {
    // For a shallow line y = slope·x + intercept; slope 0.5 and intercept 2 give (0,2) and
    // (100,52).
    p = LPoint(0, line.Intercept);
    q = LPoint(100, 100 * line.Slope + line.Intercept);
  }
}

}  // namespace

LPoint& ScalePoint(LPoint& point, double sx, double sy, double sz) {
  point.x *= sx;
  point.y *= sy;
  point.z *= sz;
  return point;
}

void ScaleText(MText& text, double sx, double sy, double sz) {
  text.x *= sx;
  text.y *= sy;
  text.z *= sz;
  // Sizes take the factors' absolute values, so a mirroring scale moves the text without making
  // its height, width or length negative.
  text.Height *= std::fabs(sy);
  text.CharWidth *= std::fabs(sy);
  text.Length *= std::fabs(sx);
}

void ScaleCircle(MCircle& circle, double sx, double sy, double sz) {
  ScalePoint(circle.Org, sx, sy, sz);
  ScalePoint(circle.Ps, sx, sy, sz);
  ScalePoint(circle.Pe, sx, sy, sz);
  // The radius follows |sx| alone, so a circle stays a circle when sx and sy differ; cx, cy and
  // Reserved are kept equal to Org.
  circle.R *= std::fabs(sx);
  circle.cx = circle.Org.x;
  circle.cy = circle.Org.y;
  circle.Reserved = circle.Org.z;
  // A product below zero means exactly one axis was mirrored, and the start and end are exchanged.
  // With sx -1 and sy 1 they swap; with both -1 the product is 1 and they stay.
  if (sx * sy < 0) {
    SwapCoordinates(circle.Ps, circle.Pe);
  }
}

void ScaleLine(MLine& line, double sx, double sy, double sz) {
  LPoint p;
  LPoint q;
  // LineThroughPoints rebuilds the whole record from two points, so the segment flag is saved
  // first and restored afterwards; an unbounded line gets two points on it from
  // UnboundedLinePoints.
  const bool segment = line.Segment;
  if (segment) {
    p = line.Ps;
    q = line.Pe;
  } else {
    UnboundedLinePoints(line, p, q);
  }
  ScalePoint(p, sx, sy, sz);
  ScalePoint(q, sx, sy, sz);
  LineThroughPoints(line, p, q);
  line.Segment = segment ? 1 : 0;
}

void ScaleSpline(MSpline& spline, double sx, double sy, double sz) {
  TransformControlPoints(spline, [&](LPoint& point) { ScalePoint(point, sx, sy, sz); });
}

void ScaleBezier(MBezier& curve, double sx, double sy, double sz) {
  TransformBezier(curve, [&](LPoint& point) { ScalePoint(point, sx, sy, sz); });
}

// Dimension records take one factor; ScaleGroup passes sx for all three kinds.
void ScaleDrew(MDrew& record, double s) {
  ScalePoint(record.LabelOffset, s, s, s);
}

void ScaleMeasure(MMeasure& record, double s) {
  ScalePoint(record.DimOffset1, s, s, s);
  ScalePoint(record.DimOffset2, s, s, s);
}

void ScaleAngle(MAngle& record, double s) {
  // An angle record only has its radius scaled, by the absolute factor.
  record.Radius *= std::fabs(s);
}

void ScaleViewPort(MViewPort& viewport, double sx, double sy, double sz) {
  viewport.x *= sx;
  viewport.y *= sy;
  viewport.z *= sz;
  viewport.Width *= std::fabs(sx);
  viewport.Height *= std::fabs(sy);
}

// Example with sx 2 and sy -1: a circle's radius doubles and its ends swap, a text's height stays
// the same while its length doubles, and nested groups are scaled the same way recursively. SLines
// are not touched.
void ScaleGroup(MGroup& group, double sx, double sy, double sz) {
  LPoint offset = OffsetPoint(group);
  SetOffset(group, ScalePoint(offset, sx, sy, sz));
  ForEach(group.Points, [&](MPoint& point) {
    LPoint scaled;
    AssignPoint(scaled, point);
    ScalePoint(scaled, sx, sy, sz);
    // Each scaled coordinate goes through ZeroSnap before it is stored.
    point.x = ZeroSnap(scaled.x);
    point.y = ZeroSnap(scaled.y);
    point.z = ZeroSnap(scaled.z);
  });
  ForEachCopy(group.Texts, [&](MText& text) { ScaleText(text, sx, sy, sz); });
  ForEachCopy(group.Circles, [&](MCircle& circle) { ScaleCircle(circle, sx, sy, sz); });
  ForEachCopy(group.Lines, [&](MLine& line) { ScaleLine(line, sx, sy, sz); });
  ForEach(group.Splines, [&](MSpline& spline) { ScaleSpline(spline, sx, sy, sz); });
  ForEach(group.Beziers, [&](MBezier& curve) { ScaleBezier(curve, sx, sy, sz); });
  ForEach(group.Drews, [&](MDrew& record) { ScaleDrew(record, sx); });
  ForEach(group.Measures, [&](MMeasure& record) { ScaleMeasure(record, sx); });
  ForEach(group.Angles, [&](MAngle& record) { ScaleAngle(record, sx); });
  ForEach(group.Groups, [&](MGroup& member) { ScaleGroup(member, sx, sy, sz); });
  ForEach(group.ViewPorts, [&](MViewPort& viewport) { ScaleViewPort(viewport, sx, sy, sz); });
}

void MoveOrgText(LPoint origin, MText& text) {
  // The text position is put into an LPoint so that _moveorgp can move it, then written back.
  LPoint position(text.x, text.y, text.z);
  _moveorgp(&origin, &position);
  text.x = position.x;
  text.y = position.y;
  text.z = position.z;
}

void MoveOrgSpline(LPoint origin, MSpline& spline) {
  TransformControlPoints(spline, [&](LPoint& point) { _moveorgp(&origin, &point); });
}

void MoveOrgBezier(LPoint origin, MBezier& curve) {
  TransformBezier(curve, [&](LPoint& point) { _moveorgp(&origin, &point); });
}

// The group's Offset, its SLines, dimension records and viewports stay as they are; nested groups
// move with the same origin.
void MoveOrgGroup(LPoint origin, MGroup& group) {
  ForEach(group.Points, [&](MPoint& point) { _moveorgp(&origin, &point); });
  ForEach(group.Texts, [&](MText& text) { MoveOrgText(origin, text); });
  ForEach(group.Circles, [&](MCircle& circle) { _moveorgc(&origin, &circle); });
  ForEach(group.Lines, [&](MLine& line) { _moveorgl(&origin, &line); });
  ForEach(group.Splines, [&](MSpline& spline) { MoveOrgSpline(origin, spline); });
  ForEach(group.Beziers, [&](MBezier& curve) { MoveOrgBezier(origin, curve); });
  ForEach(group.Groups, [&](MGroup& member) { MoveOrgGroup(origin, member); });
}

void RoundText(LPoint centre, MText& text, double deg) {
  LPoint position(text.x, text.y, text.z);
  _roundp(&centre, &position, deg);
  text.x = position.x;
  text.y = position.y;
  text.z = position.z;
  // Adding the same deg given to _roundp turns the text along with its position.
  text.Angle += deg;
}

void RoundSpline(LPoint centre, MSpline& spline, double deg) {
  TransformControlPoints(spline, [&](LPoint& point) { _roundp(&centre, &point, deg); });
}

void RoundBezier(LPoint centre, MBezier& curve, double deg) {
  TransformBezier(curve, [&](LPoint& point) { _roundp(&centre, &point, deg); });
}

// The offset is turned about the centre too; SLines, dimension records and viewports are not
// turned.
void RoundGroup(LPoint centre, MGroup& group, double deg) {
  LPoint offset = OffsetPoint(group);
  _roundp(&centre, &offset, deg);
  SetOffset(group, offset);
  ForEach(group.Points, [&](MPoint& point) { _roundp(&centre, &point, deg); });
  ForEach(group.Circles, [&](MCircle& circle) { _roundc(&centre, &circle, deg); });
  ForEach(group.Lines, [&](MLine& line) { _roundl(&centre, &line, deg); });
  ForEach(group.Texts, [&](MText& text) { RoundText(centre, text, deg); });
  ForEach(group.Splines, [&](MSpline& spline) { RoundSpline(centre, spline, deg); });
  ForEach(group.Beziers, [&](MBezier& curve) { RoundBezier(centre, curve, deg); });
  ForEach(group.Groups, [&](MGroup& member) { RoundGroup(centre, member, deg); });
}
