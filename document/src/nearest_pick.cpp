/*
 * Computes pick distances. Each test first asks the matching tangrel check whether the cursor is
 * within tol of the element, then returns the distance to it, or nothing when it is not.
 */
#include "document/nearest_pick.h"

#include "document/element_tests.h"
#include "tangrel/tangrel.h"

std::optional<double> PointPickDistance(const LPoint& point, const LPoint& cursor, double tol) {
  if (!_Onthisp(&point, &cursor, tol)) {
    return std::nullopt;
  }
  return _pplength(&point, &cursor);
}

std::optional<double> LinePickDistance(const LINE& line, const LPoint& cursor, double tol) {
  if (!_Onthisl(&line, &cursor, tol)) {
    return std::nullopt;
  }
  return PointLineDistance(cursor, line);
}

std::optional<double> CirclePickDistance(const CIRCLE& circle, const LPoint& cursor, double tol) {
  if (!_Onthisc(&circle, &cursor, tol)) {
    return std::nullopt;
  }
  return PointCircleDistance(cursor, circle);
}

// Casts a ray from the centre through the cursor and keeps the nearer of its two crossings. It
// returns that point only within tol of the cursor, with near-zero coordinates snapped.
std::optional<LPoint> OutlinePointNear(const CIRCLE& circle, const LPoint& cursor, double tol) {
  LINE ray;
  LineFromPoints(&ray, circle.Org, cursor, 1);
  LPoint first;
  LPoint second;
  if (!_sr(&first, &second, &ray, &circle)) {
    return std::nullopt;
  }
  LPoint nearer;
  NearerPoint(nearer, cursor, first, second);
  if (!_Onthisp(&nearer, &cursor, tol)) {
    return std::nullopt;
  }
  return LPoint(ZeroSnap(nearer.x), ZeroSnap(nearer.y));
}
