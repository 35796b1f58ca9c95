// Whether entities lie inside an axis-parallel rectangle given by two corners.
#include <algorithm>

#include "document/element_tests.h"

namespace {

// Every item of the array passes test; an empty array passes.
template <typename T, typename Test>
bool AllInside(MARRY<T>& array, Test test) {
  for (int i = 0; i < array.Count; ++i) {
    // Now is left on the first item that fails, or on the last item when all pass.
    array.Now = i;
    if (!test(array.Data[i])) {
      return false;
    }
  }
  return true;
}

// Some item of the array passes test.
template <typename T, typename Test>
bool AnyInside(MARRY<T>& array, Test test) {
  for (int i = 0; i < array.Count; ++i) {
    array.Now = i;
    if (test(array.Data[i])) {
      return true;
    }
  }
  return false;
}

LPoint Moved(const LPoint& p, double dx, double dy) {
  return LPoint(p.x + dx, p.y + dy, p.z);
}

}  // namespace

// Corners a and b may come in either order; points on an edge count as inside.
bool IsPointInRect(const LPoint& a, const LPoint& b, const LPoint& p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

bool IsCircleInRect(const LPoint& a, const LPoint& b, const CIRCLE& circle) {
  // For an arc, only its two ends are tested, not the curve between them.
  if (circle.Arc) {
    return IsPointInRect(a, b, circle.Ps) && IsPointInRect(a, b, circle.Pe);
  }
  // A full circle is inside when its bounding square is, so centre (0, 0) with R 2 needs (-2, -2)
  // through (2, 2) within the rectangle.
  const double x = circle.Org.x;
  const double y = circle.Org.y;
  const double r = circle.R;
  return IsPointInRect(a, b, LPoint(x - r, y + r)) && IsPointInRect(a, b, LPoint(x + r, y + r)) &&
         IsPointInRect(a, b, LPoint(x + r, y - r)) && IsPointInRect(a, b, LPoint(x - r, y - r));
}

bool IsLineInRect(const LPoint& a, const LPoint& b, const LINE& line) {
  // A line not flagged as a segment never counts as inside.
  return line.Segment && IsPointInRect(a, b, line.Ps) && IsPointInRect(a, b, line.Pe);
}

bool IsSplineInRect(const LPoint& a, const LPoint& b, MSpline& spline) {
  // Only the control points are tested; a spline with none counts as inside.
  return AllInside(spline.Spline::Points, [&](const LPoint& p) { return IsPointInRect(a, b, p); });
}

bool IsBezierInRect(const LPoint& a, const LPoint& b, const MBezier& curve) {
  // Only P1 and P2 are tested.
  return IsPointInRect(a, b, curve.P1) && IsPointInRect(a, b, curve.P2);
}

bool IsTextInRect(const LPoint& a, const LPoint& b, const MText& text) {
  // Tests the base point and the base moved by (Length, Height); the text's Angle plays no part.
  return IsPointInRect(a, b, LPoint(text.x, text.y)) &&
         IsPointInRect(a, b, LPoint(text.x + text.Length, text.y + text.Height));
}

bool IsGroupInRect(const LPoint& a, const LPoint& b, MGroup& group) {
  // The rectangle is moved back by the group offset instead of moving each member, so members are
  // tested in group coordinates. Nested groups repeat this with their own offsets.
  const LPoint ma = Moved(a, -group.Offset.x, -group.Offset.y);
  const LPoint mb = Moved(b, -group.Offset.x, -group.Offset.y);
  // A group counts as inside when any one member is, and the search stops at the first hit. A
  // group with no members never counts as inside.
  return AnyInside(group.Points, [&](const MPoint& p) { return IsPointInRect(ma, mb, p); }) ||
         AnyInside(group.Lines, [&](const MLine& l) { return IsLineInRect(ma, mb, l); }) ||
         AnyInside(group.Circles, [&](const MCircle& c) { return IsCircleInRect(ma, mb, c); }) ||
         AnyInside(group.Splines, [&](MSpline& s) { return IsSplineInRect(ma, mb, s); }) ||
         AnyInside(group.Beziers, [&](const MBezier& c) { return IsBezierInRect(ma, mb, c); }) ||
         AnyInside(group.Texts, [&](const MText& t) { return IsTextInRect(ma, mb, t); }) ||
         AnyInside(group.Groups, [&](MGroup& g) { return IsGroupInRect(ma, mb, g); });
}
