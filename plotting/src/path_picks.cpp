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

}  // namespace

int FindPathPointAt(const TPlot& plot, const LPoint& cursor, double tolerance) {
  return NearestPointIn(plot.Points, cursor, tolerance);
}

bool FindPathPick(const TCal& cal, const TPlot& plot, const PathPickRequest& r, LPoint& out) {
  if (_Onthisp(&plot.StarPoint, &r.Cursor, r.Tolerance)) {
    out = Copy(plot.StarPoint);
    return true;
  }
  const int onPath = FindPathPointAt(plot, r.Cursor, r.Tolerance);
  if (onPath >= 0) {
    out = Copy(plot.Points.Data[onPath]);
    return true;
  }
  const int point = NearestPointIn(cal.Points, r.Cursor, r.Tolerance);
  if (point >= 0) {
    out = Copy(cal.Points.Data[point]);
    return true;
  }
  const int circle = !r.CircleCentres ? -1 : NearestOf(cal.Circles.Count, [&](int i) {
    return CirclePickDistance(cal.Circles.Data[i], r.Cursor, r.Tolerance);
  });
  if (circle >= 0) {
    out = NamedCentre(cal.Circles.Data[circle]);
    return true;
  }
  if (r.Approach && (_Onthisp(&r.ApproachMarker, &r.Cursor, r.Tolerance) ||
                     _Onthisp(&r.ApproachCursor, &r.Cursor, r.Tolerance))) {
    out = Copy(r.ApproachPoint);
    return true;
  }
  return false;
}
