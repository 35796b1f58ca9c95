// What a click picks among the candidates under the cursor: the one nearest to it, and of equally
// near ones the first in the order the candidates are tried.
#pragma once

#include <cmath>
#include <optional>

#include "document/marry.h"
#include "tangrel/records.h"

// How far the cursor lies from a point, a line or segment, a circle or arc, when it lies within
// the tolerance of it as _Onthisp, _Onthisl and _Onthisc decide; no value otherwise. A segment
// or arc is measured to its drawn part, to the nearer end beyond it.
std::optional<double> PointPickDistance(const LPoint& point, const LPoint& cursor, double tol);
std::optional<double> LinePickDistance(const LINE& line, const LPoint& cursor, double tol);
std::optional<double> CirclePickDistance(const CIRCLE& circle, const LPoint& cursor, double tol);

// Of the two points where the line from the circle's centre through the cursor cuts the circle,
// the one nearer to the cursor (the first in _sr's order of equally near ones), as a nameless
// point, when it lies within the tolerance of the cursor; no value otherwise.
std::optional<LPoint> OutlinePointNear(const CIRCLE& circle, const LPoint& cursor, double tol);

// Keeps the nearest of the candidates offered to it, in the order that settles ties.
class NearestPick {
 public:
  // Takes the candidate when it lies under the cursor (the distance has a value that is a
  // number) and strictly nearer than the one held; true when taken.
  bool Offer(int index, std::optional<double> distance) {
    if (!distance || std::isnan(*distance) || (Found() && !(*distance < Distance))) {
      return false;
    }
    Index = index;
    Distance = *distance;
    return true;
  }
  bool Found() const { return Index >= 0; }
  std::optional<double> NearestDistance() const {
    return Found() ? std::optional<double>(Distance) : std::nullopt;
  }

  int Index = -1;  // the candidate held, -1 for none
  double Distance = 0;
};

// Of the candidates 0 .. count - 1, the index of the nearest under the cursor, -1 when none is:
// distance(i) gives candidate i's distance from the cursor, no value when it is not under it.
template <typename Distance>
int NearestOf(int count, Distance distance) {
  NearestPick pick;
  for (int i = 0; i < count; ++i) {
    pick.Offer(i, distance(i));
  }
  return pick.Index;
}

// Of the points of the list that accept takes, the index of the nearest within the tolerance of
// the cursor; -1 when none is.
template <typename Point, typename Accept>
int NearestPointIn(const MARRY<Point>& points, const LPoint& cursor, double tol, Accept accept) {
  return NearestOf(points.Count, [&](int i) {
    const Point& p = points.Data[i];
    return accept(p) ? PointPickDistance(p, cursor, tol) : std::nullopt;
  });
}

template <typename Point>
int NearestPointIn(const MARRY<Point>& points, const LPoint& cursor, double tol) {
  return NearestPointIn(points, cursor, tol, [](const Point&) { return true; });
}
