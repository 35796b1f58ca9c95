#include "plotting/cursor_hits.h"

#include <cmath>

#include "document/element_tests.h"
#include "tangrel/tangrel.h"

namespace {

// A point the hit test makes up: no name, a point record, numbers -1, z 0.
LPoint MadePoint(double x, double y) {
  return LPoint(ZeroSnap(x), ZeroSnap(y));
}

// How far from the cursor an entity's box may lie and still hold a hit: the tolerance with room
// for the zero snap of the tests and for rounding in the boxes.
double ReachOf(const HitRequest& r) {
  return std::fabs(r.Tolerance) + 1e-7 +
         1e-9 * (std::fabs(r.Tolerance) + std::fabs(r.Cursor.x) + std::fabs(r.Cursor.y));
}

// The cursor Now of an array whose candidates were all tried without a hit: the last index.
template <typename T>
void LeaveAfterFullScan(MARRY<T>& items) {
  if (items.Count > 0) {
    items.Now = items.Count - 1;
  }
}

int HitPoints(MARRY<MPoint>& points, const std::vector<int>& candidates, const HitRequest& r,
              LPoint& point) {
  for (int i : candidates) {
    points.Now = i;
    const MPoint& p = points.Data[i];
    if (p.Visible != 0 && _Onthisp(&p, &r.Cursor, r.Tolerance)) {
      CopyPoint(&point, &p);
      return kHitPoint;
    }
  }
  LeaveAfterFullScan(points);
  return 0;
}

// -1 when the circles are all passed by; else the answer, 0 included.
int HitCircles(MARRY<MCircle>& circles, const std::vector<int>& candidates, const HitRequest& r,
               LPoint& point) {
  for (int i : candidates) {
    circles.Now = i;
    const MCircle& c = circles.Data[i];
    if (c.Visible == 0) {
      continue;
    }
    if (r.CircleCentres && _Onthisp(&c.Org, &r.Cursor, r.Tolerance)) {
      CopyPoint(&point, &c.Org);
      return kHitPoint;
    }
    if (!_Onthisc(&c, &r.Cursor, r.Tolerance)) {
      continue;
    }
    LINE ray;
    LineFromPoints(&ray, c.Org, r.Cursor, 1);
    LPoint first;
    LPoint second;
    if (_sr(&first, &second, &ray, &c)) {
      for (const LPoint* on : {&first, &second}) {
        if (_Onthisp(on, &r.Cursor, r.Tolerance)) {
          point = MadePoint(on->x, on->y);
          return kHitCircle;
        }
      }
    }
    return 0;
  }
  LeaveAfterFullScan(circles);
  return -1;
}

int HitLines(MARRY<MLine>& lines, const std::vector<int>& candidates, const HitRequest& r,
             LPoint& point) {
  for (int i : candidates) {
    lines.Now = i;
    const MLine& l = lines.Data[i];
    if (l.Visible == 0 || !_Onthisl(&l, &r.Cursor, r.Tolerance)) {
      continue;
    }
    if (l.Segment != 0) {
      const LPoint middle =
          MadePoint(l.Ps.x + (l.Pe.x - l.Ps.x) * 0.5, l.Ps.y + (l.Pe.y - l.Ps.y) * 0.5);
      if (_Onthisp(&middle, &r.Cursor, r.Tolerance)) {
        point = middle;
        return kHitPoint;
      }
    }
    LPoint foot;
    _sr2(&foot, &l, &r.Cursor);
    point = MadePoint(foot.x, foot.y);
    return kHitLine;
  }
  LeaveAfterFullScan(lines);
  return 0;
}

template <typename T, typename Test>
int FirstIndex(MARRY<T>& items, Test test) {
  for (int i = 0; i < items.Count; ++i) {
    if (test(items.Data[i])) {
      return i;
    }
  }
  return -1;
}

}  // namespace

double PickApertureOf(int clipwidth, double zoom) {
  return clipwidth / zoom;
}

int HitTest(TCal& cal, HitIndex& index, const HitRequest& r, LPoint& point) {
  point.x = r.Cursor.x;
  point.y = r.Cursor.y;
  if (_Onthisp(&r.Start, &r.Cursor, r.Tolerance)) {
    CopyPoint(&point, &r.Start);
    return kHitPoint;
  }
  HitCandidates candidates;
  index.Collect(cal, r.Cursor, ReachOf(r), candidates);
  LPoint found;
  if (HitPoints(cal.Points, candidates.Points, r, found) != 0) {
    point = found;
    return kHitPoint;
  }
  const int circle = HitCircles(cal.Circles, candidates.Circles, r, found);
  if (circle < 0) {
    const int line = HitLines(cal.Lines, candidates.Lines, r, found);
    if (line != 0) {
      point = found;
    }
    return line;
  }
  if (circle != 0) {
    point = found;
  }
  return circle;
}

bool SnapToGrid(LPoint& point, double step) {
  if (!(step > 0) || !std::isfinite(step)) {
    return false;
  }
  point.x = std::ceil(point.x / step) * step;
  point.y = std::ceil(point.y / step) * step;
  return true;
}

bool SnapCursor(TCal& cal, HitIndex& index, const SnapRequest& request, LPoint& point) {
  LPoint kept = MadePoint(point.x, point.y);
  if (request.OnObjects && HitTest(cal, index, request.Hit, point) != 0) {
    return true;
  }
  if (request.Grid && SnapToGrid(kept, request.Step)) {
    point.x = kept.x;
    point.y = kept.y;
  }
  return false;
}

InfoEntity FindInfoEntity(TCal& cal, const LPoint& cursor, double tolerance) {
  int i = FirstIndex(cal.Points, [&](const MPoint& p) { return _Onthisp(&p, &cursor, tolerance); });
  if (i >= 0) {
    return {kHitPoint, i};
  }
  i = FirstIndex(cal.Circles, [&](const MCircle& c) { return _Onthisc(&c, &cursor, tolerance); });
  if (i >= 0) {
    return {kHitCircle, i};
  }
  i = FirstIndex(cal.Lines, [&](const MLine& l) { return _Onthisl(&l, &cursor, tolerance); });
  if (i >= 0) {
    return {kHitLine, i};
  }
  i = FirstIndex(cal.Splines, [&](MSpline& s) { return IsPointOnSpline(s, cursor, tolerance); });
  if (i >= 0) {
    return {kSplineCode, i};
  }
  return {};
}
