#include "plotting/approach_previews.h"

#include "document/element_tests.h"
#include "document/nearest_pick.h"
#include "plotting/approach_geometry.h"
#include "plotting/cursor_hits.h"
#include "tangrel/tangrel.h"

namespace {

// The path point, or else the drawing point, nearest to the cursor within the tolerance that lies
// exactly on the element; null when there is none.
template <typename OnElement>
const LPoint* PickedOnElement(const TCal& cal, const TPlot& plot, const LPoint& cursor,
                              double tolerance, OnElement onElement) {
  const int onPath = NearestPointIn(plot.Points, cursor, tolerance, onElement);
  if (onPath >= 0) {
    return &plot.Points.Data[onPath];
  }
  const int onDrawing = NearestPointIn(cal.Points, cursor, tolerance, onElement);
  return onDrawing >= 0 ? &cal.Points.Data[onDrawing] : nullptr;
}

// The point of the circle under the cursor: on the ray from the centre, snapped to the circle's
// 30- and 45-degree points unless a drawing or path point on the circle lies near the cursor.
bool CirclePoint(const TCal& cal, const TPlot& plot, const CIRCLE& circle, const LPoint& cursor,
                 double tolerance, LPoint& point) {
  LINE ray;
  LineFromPoints(&ray, circle.Org, cursor, 1);
  LPoint first;
  LPoint second;
  if (!_sr(&first, &second, &ray, &circle)) {
    return false;
  }
  NearerPoint(point, cursor, first, second);
  SnapToCircleAngle(circle, point);
  const LPoint* picked = PickedOnElement(
      cal, plot, cursor, tolerance, [&](const LPoint& p) { return _Onthisc(&circle, &p, 0.0); });
  if (picked != nullptr) {
    CopyPoint(&point, picked);
  }
  return true;
}

// The foot on the line of the cursor, of a segment's midpoint near it, or of a drawing or path
// point on the line near it; a nameless point.
bool LineFoot(const TCal& cal, const TPlot& plot, const LINE& line, const LPoint& cursor,
              double tolerance, LPoint& foot) {
  LPoint at = cursor;
  if (line.Segment != 0) {
    const LPoint middle((line.Ps.x + line.Pe.x) * 0.5, (line.Ps.y + line.Pe.y) * 0.5);
    if (_Onthisp(&middle, &cursor, tolerance)) {
      at = middle;
    }
  }
  const LPoint* picked = PickedOnElement(cal, plot, cursor, tolerance,
                                         [&](const LPoint& p) { return _Onthisl(&line, &p, 0.0); });
  if (picked != nullptr) {
    at = *picked;
  }
  LINE normal;
  LPoint made;
  if (!_sl(&normal, &line, &at) || !_ss(&made, &normal, &line)) {
    return false;
  }
  foot = made;
  return true;
}

// -1 when the cursor lies below the line's foot (left of it on a vertical line, or left of it
// when it lies level with the foot), else +1.
int LineSide(const LINE& line, const LPoint& cursor, const LPoint& foot) {
  double d = ZeroSnap(cursor.x - foot.x);
  if (line.B != 0) {
    const double dy = ZeroSnap(cursor.y - foot.y);
    d = dy != 0 ? dy : d;
  }
  return d < 0 ? -1 : 1;
}

// The two arcs of the dialog's first two choices, drawn counter-clockwise: into the point and out
// of it.
void AddArcs(const TCal& cal, ApproachPreview& preview, double radius) {
  ApproachTarget target;
  target.Kind = preview.Kind;
  if (preview.Kind == 0) {
    target.Line = cal.Lines.Data[preview.Index];
  } else {
    target.Circle = cal.Circles.Data[preview.Index];
  }
  target.Side = preview.Side;
  for (int choice = 0; choice < 2; ++choice) {
    LPoint centre;
    LPoint end;
    if (!ArcApproachPoints(target, preview.Point, radius, choice, centre, end)) {
      return;
    }
    CIRCLE& arc = preview.Arcs[choice];
    CircleFromCentre(&arc, centre, radius, 1);
    if (choice == 0) {
      SetCircleEnds(&arc, end, preview.Point);
    } else {
      SetCircleEnds(&arc, preview.Point, end);
    }
    SetCircleArc(&arc, 1);
    preview.ArcCount = choice + 1;
  }
}

}  // namespace

ApproachPreview FindArcApproach(const TCal& cal, const TPlot& plot, const LPoint& cursor,
                                double tolerance, std::optional<double> radius) {
  ApproachPreview preview;
  preview.Index = NearestVisibleLine(cal, cursor, tolerance);
  preview.Kind = preview.Index >= 0 ? 0 : -1;
  if (preview.Kind < 0) {
    preview.Index = NearestVisibleCircle(cal, cursor, tolerance);
    preview.Kind = preview.Index >= 0 ? 1 : -1;
  }
  if (preview.Kind < 0 || !radius) {
    return preview;
  }
  if (preview.Kind == 1) {
    const CIRCLE& circle = cal.Circles.Data[preview.Index];
    preview.HasPoint = CirclePoint(cal, plot, circle, cursor, tolerance, preview.Point);
    if (preview.HasPoint && _pplength(&cursor, &circle.Org) > circle.R) {
      preview.Side = -1;
    }
  } else {
    const LINE& line = cal.Lines.Data[preview.Index];
    preview.HasPoint = LineFoot(cal, plot, line, cursor, tolerance, preview.Point);
    if (preview.HasPoint) {
      preview.Side = LineSide(line, cursor, preview.Point);
    }
  }
  if (preview.HasPoint) {
    preview.Marker = preview.Point;
    AddArcs(cal, preview, *radius);
  }
  return preview;
}

namespace {

// The ends of the range of the distance on both sides of p along the line; false when they do
// not hold p between them.
bool RangeAround(const LINE& line, const LPoint& p, double distance, LPoint& ahead,
                 LPoint& behind) {
  if (!_spp(&ahead, &line, &p, distance) || !_spp(&behind, &line, &p, -distance)) {
    return false;
  }
  LINE range;
  LineFromPoints(&range, ahead, behind, 1);
  range.Segment = 1;
  return _Onthisl(&range, &p, 0.0);
}

// The drawing point on the line nearest to the cursor within the distance of it: the point and
// the range of the distance on both sides along the line.
bool LineTarget(const TCal& cal, const LINE& line, const LPoint& cursor, double distance,
                ApproachPreview& preview) {
  LPoint ahead;
  LPoint behind;
  const int nearest = NearestPointIn(cal.Points, cursor, distance, [&](const LPoint& p) {
    return _Onthisl(&line, &p, 0.0) && RangeAround(line, p, distance, ahead, behind);
  });
  if (nearest < 0) {
    return false;
  }
  const LPoint& p = cal.Points.Data[nearest];
  RangeAround(line, p, distance, ahead, behind);
  CopyPoint(&preview.Point, &p);
  preview.RangeFrom = ahead;
  preview.RangeTo = behind;
  const bool behindNearer = _pplength(&behind, &cursor) < _pplength(&ahead, &cursor);
  preview.Marker = behindNearer ? behind : ahead;
  preview.HasPoint = true;
  return true;
}

}  // namespace

ApproachPreview FindLineApproach(const TCal& cal, const TPlot& plot, const LPoint& cursor,
                                 double tolerance, double distance) {
  NearestPick nearest;
  ApproachPreview preview;
  for (int i = 0; i < cal.Lines.Count; ++i) {
    if (cal.Lines.Data[i].Visible == 0) {
      continue;
    }
    LINE line = cal.Lines.Data[i];
    if (line.EndsSet != 0) {
      line.Segment = 0;
    }
    const std::optional<double> under = LinePickDistance(line, cursor, tolerance);
    ApproachPreview target;
    if (under && LineTarget(cal, line, cursor, distance, target) && nearest.Offer(i, under)) {
      preview = target;
    }
  }
  if (nearest.Found()) {
    preview.Kind = 0;
    preview.Index = nearest.Index;
    return preview;
  }
  preview.Index = NearestVisibleCircle(cal, cursor, tolerance);
  if (preview.Index < 0) {
    return preview;
  }
  preview.Kind = 1;
  const CIRCLE& circle = cal.Circles.Data[preview.Index];
  LPoint q;
  if (!CirclePoint(cal, plot, circle, cursor, tolerance, q)) {
    return preview;
  }
  preview.Point = q;
  preview.Marker = q;
  preview.HasPoint = true;
  LINE radial;
  LineFromPoints(&radial, circle.Org, q, 1);
  LINE tangent;
  if (_sl(&tangent, &radial, &q)) {
    _spp(&preview.RangeFrom, &tangent, &q, distance);
    _spp(&preview.RangeTo, &tangent, &q, -distance);
  }
  return preview;
}
