#include "plotting/cursor_hits.h"

#include <cmath>

#include "document/element_tests.h"
#include "document/nearest_pick.h"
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

// Leaves the array's cursor Now at the entity hit, else at the last index, as a scan of every
// entity that ends without a hit would; true on a hit.
template <typename T>
bool SettleCursor(MARRY<T>& items, const NearestPick& pick) {
  if (pick.Found()) {
    items.Now = pick.Index;
  } else if (items.Count > 0) {
    items.Now = items.Count - 1;
  }
  return pick.Found();
}

// The nearest of the start point and the visible points; the start point of equally near ones.
int HitPoints(MARRY<MPoint>& points, const std::vector<int>& candidates, const HitRequest& r,
              LPoint& point) {
  NearestPick pick;
  for (int i : candidates) {
    const MPoint& p = points.Data[i];
    if (p.Visible != 0) {
      pick.Offer(i, PointPickDistance(p, r.Cursor, r.Tolerance));
    }
  }
  const std::optional<double> toStart = PointPickDistance(r.Start, r.Cursor, r.Tolerance);
  if (toStart && !(pick.Found() && pick.Distance < *toStart)) {
    CopyPoint(&point, &r.Start);
    return kHitPoint;
  }
  if (!SettleCursor(points, pick)) {
    return 0;
  }
  CopyPoint(&point, &points.Data[pick.Index]);
  return kHitPoint;
}

// The nearest of the circles' centres (when asked) and outline points, each outline at the cut of
// the ray from its centre nearer to the cursor; a circle's centre is tried before its outline.
int HitCircles(MARRY<MCircle>& circles, const std::vector<int>& candidates, const HitRequest& r,
               LPoint& point) {
  NearestPick pick;
  bool centre = false;
  LPoint outline;
  for (int i : candidates) {
    const MCircle& c = circles.Data[i];
    if (c.Visible == 0) {
      continue;
    }
    if (r.CircleCentres && pick.Offer(i, PointPickDistance(c.Org, r.Cursor, r.Tolerance))) {
      centre = true;
    }
    if (!_Onthisc(&c, &r.Cursor, r.Tolerance)) {
      continue;
    }
    const std::optional<LPoint> on = OutlinePointNear(c, r.Cursor, r.Tolerance);
    if (on && pick.Offer(i, _pplength(&*on, &r.Cursor))) {
      centre = false;
      outline = *on;
    }
  }
  if (!SettleCursor(circles, pick)) {
    return 0;
  }
  if (centre) {
    CopyPoint(&point, &circles.Data[pick.Index].Org);
    return kHitPoint;
  }
  point = outline;
  return kHitCircle;
}

// The nearest line; on a segment its midpoint when that lies within the tolerance, else the foot.
int HitLines(MARRY<MLine>& lines, const std::vector<int>& candidates, const HitRequest& r,
             LPoint& point) {
  NearestPick pick;
  for (int i : candidates) {
    const MLine& l = lines.Data[i];
    if (l.Visible != 0) {
      pick.Offer(i, LinePickDistance(l, r.Cursor, r.Tolerance));
    }
  }
  if (!SettleCursor(lines, pick)) {
    return 0;
  }
  const MLine& l = lines.Data[pick.Index];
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

}  // namespace

double PickApertureOf(int clipwidth, double zoom) {
  return clipwidth / zoom;
}

int HitTest(TCal& cal, HitIndex& index, const HitRequest& r, LPoint& point) {
  point.x = r.Cursor.x;
  point.y = r.Cursor.y;
  HitCandidates candidates;
  index.Collect(cal, r.Cursor, ReachOf(r), candidates);
  LPoint found;
  int hit = HitPoints(cal.Points, candidates.Points, r, found);
  if (hit == 0) {
    hit = HitCircles(cal.Circles, candidates.Circles, r, found);
  }
  if (hit == 0) {
    hit = HitLines(cal.Lines, candidates.Lines, r, found);
  }
  if (hit != 0) {
    point = found;
  }
  return hit;
}

int NearestVisibleLine(const TCal& cal, const LPoint& cursor, double tolerance) {
  return NearestOf(cal.Lines.Count, [&](int i) {
    const MLine& line = cal.Lines.Data[i];
    return line.Visible != 0 ? LinePickDistance(line, cursor, tolerance) : std::nullopt;
  });
}

int NearestVisibleCircle(const TCal& cal, const LPoint& cursor, double tolerance) {
  return NearestOf(cal.Circles.Count, [&](int i) {
    const MCircle& circle = cal.Circles.Data[i];
    return circle.Visible != 0 ? CirclePickDistance(circle, cursor, tolerance) : std::nullopt;
  });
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

InfoEntity FindInfoEntity(const TCal& cal, const LPoint& cursor, double tolerance) {
  int i = NearestPointIn(cal.Points, cursor, tolerance);
  if (i >= 0) {
    return {kHitPoint, i};
  }
  i = NearestOf(cal.Circles.Count,
                [&](int k) { return CirclePickDistance(cal.Circles.Data[k], cursor, tolerance); });
  if (i >= 0) {
    return {kHitCircle, i};
  }
  i = NearestOf(cal.Lines.Count,
                [&](int k) { return LinePickDistance(cal.Lines.Data[k], cursor, tolerance); });
  if (i >= 0) {
    return {kHitLine, i};
  }
  i = NearestOf(cal.Splines.Count,
                [&](int k) { return SplinePickDistance(cal.Splines.Data[k], cursor, tolerance); });
  if (i >= 0) {
    return {kSplineCode, i};
  }
  return {};
}
