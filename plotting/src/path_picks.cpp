#include "plotting/path_picks.h"

#include "document/element_tests.h"
#include "tangrel/tangrel.h"

namespace {

LPoint Copy(const LPoint& source) {
  LPoint copy;
  CopyPoint(&copy, &source);
  return copy;
}

}  // namespace

int FindPathPointAt(const TPlot& plot, const LPoint& cursor, double tolerance) {
  return FindPointWithin(plot.Points, cursor, tolerance);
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
  for (int i = 0; i < cal.Points.Count; ++i) {
    if (_Onthisp(&cal.Points.Data[i], &r.Cursor, r.Tolerance)) {
      out = Copy(cal.Points.Data[i]);
      return true;
    }
  }
  if (r.CircleCentres) {
    for (int i = 0; i < cal.Circles.Count; ++i) {
      if (_Onthisc(&cal.Circles.Data[i], &r.Cursor, r.Tolerance)) {
        out = NamedCentre(cal.Circles.Data[i]);
        return true;
      }
    }
  }
  if (r.Approach && (_Onthisp(&r.ApproachMarker, &r.Cursor, r.Tolerance) ||
                     _Onthisp(&r.ApproachCursor, &r.Cursor, r.Tolerance))) {
    out = Copy(r.ApproachPoint);
    return true;
  }
  return false;
}
