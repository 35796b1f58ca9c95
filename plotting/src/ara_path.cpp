#include "plotting/ara_path.h"

#include <cmath>
#include <string>

#include "document/element_tests.h"
#include "document/record_copy.h"
#include "platform/fixed_field.h"
#include "tangrel/tangrel.h"

namespace {

// Tangent points this much beyond their stretch still count as on it.
constexpr double kOnStretch = 1e-9;
// A fillet whose tangent points lie farther than this from its circle (a radius below what the
// geometry resolves) is not built.
constexpr double kOnCircle = 1e-6;

void SetXY(LPoint& p, const LPoint& from) {
  p.x = ZeroSnap(from.x);
  p.y = ZeroSnap(from.y);
  p.z = ZeroSnap(from.z);
}

LINE SegmentFrom(const LPoint& a, const LPoint& b) {
  LINE line;
  LineFromPoints(&line, a, b, 1);
  line.Segment = 1;
  return line;
}

// What the build carries from corner to corner.
struct Rounding {
  TPlot& Plot;
  double R;
  LPoint Cur;
  LPoint Centre;
  double LineR = 0;

  void AddLine(const LPoint& to) {
    TRIMLINE line;
    SetXY(line.Start, Cur);
    SetXY(line.End, to);
    SetXY(line.Center, Centre);
    line.R = LineR;
    Plot.AddTrimLine(line);
    Cur = to;
  }

  // The fillet of the corner at b between a-b and b-c, when it fits on what is left of a-b after
  // Cur and on b-c.
  bool AddFillet(const LPoint& a, const LPoint& b, const LPoint& c) {
    if (!(R > 0)) {
      return false;
    }
    const LINE l1 = SegmentFrom(a, b);
    const LINE l2 = SegmentFrom(b, c);
    CIRCLE fillet;
    LPoint t1;
    LPoint t2;
    if (!_rchanf(&fillet, &t1, &t2, &l1, &l2, R) ||
        _pplength(&b, &t1) > _pplength(&b, &Cur) + kOnStretch ||
        _pplength(&b, &t2) > _pplength(&b, &c) + kOnStretch) {
      return false;
    }
    const LPoint centre(ZeroSnap(fillet.cx), ZeroSnap(fillet.cy));
    if (std::fabs(_pplength(&centre, &t1) - R) > kOnCircle ||
        std::fabs(_pplength(&centre, &t2) - R) > kOnCircle) {
      return false;
    }
    AddLine(t1);
    TRIMLINE arc;
    SetXY(arc.Start, t1);
    SetXY(arc.End, t2);
    arc.Center = centre;
    arc.R = R;
    arc.G = ShortTurnArcCode(arc.Center, t1, t2);
    Plot.AddTrimLine(arc);
    Centre = arc.Center;
    LineR = R;
    Cur = t2;
    return true;
  }
};

}  // namespace

const LPoint& AppendAraPoint(TPlot& plot, const LPoint& centre, PathListAdditions& lists) {
  LPoint point;
  AssignPoint(point, centre);
  CopyField(point.Name, "Ara" + std::to_string(plot.Points.Count));
  AppendPathPoint(plot, point, lists);
  return plot.Points.Data[plot.Points.Count - 1];
}

bool AraRoundBuild(TPlot& plot, double r) {
  const MARRY<LPoint>& points = plot.Points;
  if (points.Count < 3 || !std::isfinite(r)) {
    return false;
  }
  plot.Path.Lines.Clear();
  plot.Path.Failed = 0;
  Rounding rounding{plot, r, points.Data[0], LPoint()};
  // The corners of the polyline with repeated points passed over: a, b, c in turn.
  int a = 0;
  int b = 1;
  while (b < points.Count && SamePointXY(points.Data[b], points.Data[a])) {
    ++b;
  }
  for (int c = b + 1; c < points.Count; ++c) {
    if (SamePointXY(points.Data[c], points.Data[b])) {
      continue;
    }
    if (!rounding.AddFillet(points.Data[a], points.Data[b], points.Data[c])) {
      rounding.AddLine(points.Data[b]);
    }
    a = b;
    b = c;
  }
  rounding.AddLine(points.Data[points.Count - 1]);
  plot.Mode = PlotModeAraR;
  plot.AraR = r;
  return true;
}
