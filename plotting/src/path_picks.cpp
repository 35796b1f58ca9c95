/*
 * Turns a cursor pick made while editing a path into a point. The nearest point under the cursor
 * comes first, then a circle's centre, then the approach point.
 */
#include "plotting/path_picks.h"

#include "document/element_tests.h"
#include "document/nearest_pick.h"
#include "tangrel/tangrel.h"

namespace {

LPoint Copy(const LPoint& source) {
  LPoint copy;
  CopyPoint(&copy, &source);
  return copy;
}

// The nearest of the start point, the path's points and the document's points, the first in that
// order of equally near ones; nullptr when none is under the cursor.
const LPoint* NearestPoint(const TCal& cal, const TPlot& plot, const PathPickRequest& r) {
  NearestPick pick;
  const LPoint* nearest = nullptr;
  const auto offer = [&](const LPoint& p) {
    // Every point is offered under index 0, so only the returned pointer tells which point won.
    if (pick.Offer(0, PointPickDistance(p, r.Cursor, r.Tolerance))) {
      nearest = &p;
    }
  };
  offer(plot.StarPoint);
  for (int i = 0; i < plot.Points.Count; ++i) {
    offer(plot.Points.Data[i]);
  }
  for (int i = 0; i < cal.Points.Count; ++i) {
    offer(cal.Points.Data[i]);
  }
  return nearest;
}

}  // namespace

// Returns the index of the nearest path point within tolerance, as NearestPointIn finds it.
int FindPathPointAt(const TPlot& plot, const LPoint& cursor, double tolerance) {
  return NearestPointIn(plot.Points, cursor, tolerance);
}

bool FindPathPick(const TCal& cal, const TPlot& plot, const PathPickRequest& r, LPoint& out) {
  if (const LPoint* point = NearestPoint(cal, plot, r)) {
    out = Copy(*point);
    return true;
  }
  // Circle centres are tried only when the request asks for them; otherwise circle is -1.
  const int circle = !r.CircleCentres ? -1 : NearestOf(cal.Circles.Count, [&](int i) {
    return CirclePickDistance(cal.Circles.Data[i], r.Cursor, r.Tolerance);
  });
  if (circle >= 0) {
    out = NamedCentre(cal.Circles.Data[circle]);
    return true;
  }
  // The approach point is taken when the cursor lies near either its marker or the approach
  // cursor.
  if (r.Approach && (_Onthisp(&r.ApproachMarker, &r.Cursor, r.Tolerance) ||
                     _Onthisp(&r.ApproachCursor, &r.Cursor, r.Tolerance))) {
    out = Copy(r.ApproachPoint);
    return true;
  }
  return false;
}
