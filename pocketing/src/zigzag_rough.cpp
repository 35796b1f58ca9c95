// Zigzag roughing.
#include "pocketing/zigzag_rough.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "curve_math.h"
#include "loop_walk.h"
#include "platform/fixed_field.h"
#include "platform/number_text.h"
#include "pocketing/steps.h"

using namespace pocketing;

namespace {

// How far a link may stray beyond the band between its two scan lines.
constexpr double kBandSlack = 1e-6;

double Across(const XY& p, bool vertical) {
  return vertical ? p.x : p.y;
}

double Along(const XY& p, bool vertical) {
  return vertical ? p.y : p.x;
}

bool Scanned(const TRIMLINE& e) {
  return e.G == kFeedMotion || IsArcCode(e.G);
}

void AddCrossing(std::vector<LineCrossing>& out, int element, double t, const XY& p) {
  LineCrossing c;
  c.Element = element;
  c.T = t;
  c.Point = ToPoint(p);
  out.push_back(c);
}

// Position t, or 1 where t is the start of a whole circle and the stretch from t0 on cannot begin
// there.
double OrEnd(double t, bool whole, double t0) {
  return whole && t == 0 && t0 > 0 ? 1 : t;
}

// The crossing of a stretch t0 to t1 of a curve on which the across coordinate runs one way only,
// from a to b.
void MonotoneCrossing(const Curve& c, int element, double t0, double t1, double a, double b,
                      bool vertical, double value, std::vector<LineCrossing>& out) {
  if (a == b || value < std::min(a, b) || value >= std::max(a, b)) {
    return;
  }
  double t = t0 + (t1 - t0) * (value - a) / (b - a);
  if (c.Arc) {
    // The angles whose point lies on the line; the one inside the stretch is the crossing.
    const double q = std::clamp((value - (vertical ? c.Center.x : c.Center.y)) / c.R, -1.0, 1.0);
    const double first = vertical ? std::acos(q) : std::asin(q);
    const double second = vertical ? -first : std::numbers::pi - first;
    // A whole circle's start is its end too, where its last stretch ends.
    const bool whole = Near(c.Start, c.End);
    const double ta = OrEnd(PositionAtAngle(c, first), whole, t0);
    const double tb = OrEnd(PositionAtAngle(c, second), whole, t0);
    const double slack = kPointTolerance / c.Length;
    t = ta >= t0 - slack && ta <= t1 + slack ? ta : tb;
    t = std::clamp(t, t0, t1);
  }
  XY p = PointAt(c, t);
  if (vertical) {
    p.x = value;
  } else {
    p.y = value;
  }
  AddCrossing(out, element, t, p);
}

// Positions where an arc turns in the across direction, with its ends.
std::vector<double> MonotoneBreaks(const Curve& c, bool vertical) {
  std::vector<double> breaks = {0};
  if (c.Arc) {
    const double base = vertical ? 0 : std::numbers::pi / 2;
    for (double angle : {base, base + std::numbers::pi}) {
      const double t = PositionAtAngle(c, angle);
      if (t > 0 && t < 1) {
        breaks.push_back(t);
      }
    }
    std::sort(breaks.begin(), breaks.end());
  }
  breaks.push_back(1);
  return breaks;
}

// A loop made ready for the crossings of many scan lines of one direction: its elements' curves,
// cut where the coordinate across the lines turns, are made once.
class LoopScan {
 public:
  LoopScan(const TrimLines& loop, bool vertical) : Vertical(vertical) {
    for (int i = 0; i < loop.Lines.Count; ++i) {
      const TRIMLINE& e = loop.Lines.Data[i];
      if (!Scanned(e)) {
        continue;
      }
      Curves.push_back(CurveOf(e));
      const Curve& c = Curves.back();
      const std::vector<double> breaks = MonotoneBreaks(c, vertical);
      for (size_t k = 0; k + 1 < breaks.size(); ++k) {
        Stretches.push_back({Curves.size() - 1, i, breaks[k], breaks[k + 1],
                             Across(PointAt(c, breaks[k]), vertical),
                             Across(PointAt(c, breaks[k + 1]), vertical)});
      }
    }
  }

  // FindLineCrossings of the loop for the line at value.
  std::vector<LineCrossing> Crossings(double value) const {
    std::vector<LineCrossing> out;
    for (const Stretch& s : Stretches) {
      MonotoneCrossing(Curves[s.Curve], s.Element, s.T0, s.T1, s.A, s.B, Vertical, value, out);
    }
    return out;
  }

 private:
  // A stretch of an element's curve on which the coordinate across the lines runs one way only:
  // from A at position T0 to B at T1.
  struct Stretch {
    size_t Curve;
    int Element;
    double T0;
    double T1;
    double A;
    double B;
  };
  bool Vertical;
  std::vector<Curve> Curves;
  std::vector<Stretch> Stretches;
};

// The bounds of the loop: its elements exactly, other codes by their start point.
Box LoopBounds(const TrimLines& loop) {
  const LPoint& first = loop.Lines.Data[0].Start;
  Box box{first.x, first.x, first.y, first.y};
  for (int i = 0; i < loop.Lines.Count; ++i) {
    const TRIMLINE& e = loop.Lines.Data[i];
    if (Scanned(e)) {
      box.Include(BoundsOf(CurveOf(e)));
    } else {
      box.Include(ToXY(e.Start));
    }
  }
  return box;
}

// The scan lines of one direction code, in the order they are cut.
class ScanLines {
 public:
  ScanLines(const Box& box, double step, int direction) : Step(step), Direction(direction) {
    VerticalLines = direction == 2 || direction == 3 || direction == 4;
    Low = VerticalLines ? box.Left : box.Bottom;
    High = VerticalLines ? box.Right : box.Top;
    Middle = Low + (High - Low) * 0.5;
    Sign = direction == 4 ? -1.0 : 1.0;
  }

  bool Vertical() const { return VerticalLines; }

  // The place of line k; false when scanning stops there.
  bool Line(int k, double& value) {
    Sign = -Sign;
    switch (Direction) {
      case 0:
      case 2:
        value = Low + Step * (k + 1);
        return value < High;
      case 1:
      case 3:
        value = High - Step * (k + 1);
        return value > Low;
      default:
        Middle += Sign * Step * k;
        value = Middle;
        return value > Low && value < High;
    }
  }

 private:
  double Step;
  int Direction;
  bool VerticalLines = false;
  double Low = 0;
  double High = 0;
  double Middle = 0;
  double Sign = 1;
};

LoopPlace PlaceOf(const LineCrossing& c) {
  return {c.Element, c.T, ToXY(c.Point)};
}

// One path of cuts and links being built.
struct ZigzagPath {
  TrimLines Path;
  LineCrossing End;  // where its last cut ends
  double Line = 0;   // the scan line of its last cut
  bool Open = true;
};

// A stretch of a scan line inside the loop, from crossing First to crossing Second.
struct Stretch {
  LineCrossing First;
  LineCrossing Second;
  bool Taken = false;
};

class Zigzag {
 public:
  Zigzag(const std::vector<const TrimLines*>& loops, const char* prefix, bool vertical)
      : Loops(loops), Prefix(prefix), Vertical(vertical) {}

  // Cuts every stretch of scan line k at value, joining each to a path where the loop allows.
  void Scan(int k, double value, std::vector<Stretch>& stretches) {
    for (ZigzagPath& path : Paths) {
      if (path.Open) {
        path.Open = Continue(path, k, value, stretches);
      }
    }
    for (Stretch& s : stretches) {
      if (!s.Taken) {
        ZigzagPath path;
        AddCut(path, k, s.First, s.Second, value);
        Paths.push_back(path);
      }
    }
  }

  void Hand(MARRY<TrimLines>& result) const {
    for (const ZigzagPath& path : Paths) {
      result.Add(path.Path);
    }
  }

 private:
  // Joins the nearest stretch the path's end can reach along the loop; false when none.
  bool Continue(ZigzagPath& path, int k, double value, std::vector<Stretch>& stretches) {
    Stretch* best = nullptr;
    bool bestFromFirst = true;
    bool bestForward = true;
    double bestLength = 0;
    for (Stretch& s : stretches) {
      if (s.Taken) {
        continue;
      }
      for (bool fromFirst : {true, false}) {
        const LineCrossing& to = fromFirst ? s.First : s.Second;
        if (to.Loop != path.End.Loop) {
          continue;
        }
        for (bool forward : {true, false}) {
          double length = 0;
          if (StaysInBand(*Loops[to.Loop], PlaceOf(path.End), PlaceOf(to), forward, path.Line,
                          value, length) &&
              (best == nullptr || length < bestLength)) {
            best = &s;
            bestFromFirst = fromFirst;
            bestForward = forward;
            bestLength = length;
          }
        }
      }
    }
    if (best == nullptr) {
      return false;
    }
    best->Taken = true;
    const LineCrossing& from = bestFromFirst ? best->First : best->Second;
    const LineCrossing& to = bestFromFirst ? best->Second : best->First;
    int piece = 0;
    for (TRIMLINE& e : LoopWalk(*Loops[from.Loop], PlaceOf(path.End), PlaceOf(from), bestForward)) {
      CopyField(e.Label, FormatText("%s%dlink%d", Prefix, k, piece++));
      path.Path.Lines.Add(e);
    }
    AddCut(path, k, from, to, value);
    return true;
  }

  // Whether the loop from a to b (forward or against its direction) stays between the scan lines
  // at u and v; length receives its length.
  bool StaysInBand(const TrimLines& loop, const LoopPlace& a, const LoopPlace& b, bool forward,
                   double u, double v, double& length) const {
    const double low = std::min(u, v) - kBandSlack;
    const double high = std::max(u, v) + kBandSlack;
    const int n = loop.Lines.Count;
    const int axis = Vertical ? 0 : 1;
    length = 0;
    int i = a.Element;
    double t = a.T;
    for (int visited = 0; visited <= n; ++visited) {
      const Curve c = CurveOf(loop.Lines.Data[i]);
      const bool last = i == b.Element && (forward ? b.T >= t : b.T <= t);
      const double t0 = forward ? t : (last ? b.T : 0);
      const double t1 = forward ? (last ? b.T : 1) : t;
      double lo = 0;
      double hi = 0;
      RangeAlong(c, axis, t0, t1, lo, hi);
      if (lo < low || hi > high) {
        return false;
      }
      length += (t1 - t0) * c.Length;
      if (last) {
        return true;
      }
      i = forward ? (i + 1) % n : (i + n - 1) % n;
      t = forward ? 0 : 1;
    }
    return false;
  }

  void AddCut(ZigzagPath& path, int k, const LineCrossing& from, const LineCrossing& to,
              double value) {
    TRIMLINE cut;
    cut.Start = from.Point;
    cut.End = to.Point;
    cut.G = kFeedMotion;
    CopyField(cut.Label, FormatText("%s%d", Prefix, k));
    path.Path.Lines.Add(cut);
    path.End = to;
    path.Line = value;
  }

  std::vector<const TrimLines*> Loops;
  const char* Prefix;
  bool Vertical;
  std::vector<ZigzagPath> Paths;
};

}  // namespace

std::vector<LineCrossing> FindLineCrossings(const TrimLines& loop, bool vertical, double value) {
  return LoopScan(loop, vertical).Crossings(value);
}

int ZigzagRough(MARRY<TrimLines>& result, TrimLines& loop, double step, const char* prefix,
                int lineLimit, int direction) {
  return ZigzagRough(result, loop, MARRY<TrimLines>{}, step, prefix, lineLimit, direction);
}

int ZigzagRough(MARRY<TrimLines>& result, TrimLines& loop, const MARRY<TrimLines>& islands,
                double step, const char* prefix, int lineLimit, int direction) {
  result.Clear();
  if (loop.Failed || loop.Lines.Count == 0 || !IsUsableStep(step) || direction < 0 ||
      direction >= kZigzagDirections) {
    return 0;
  }
  const char* name = prefix != nullptr ? prefix : "";
  std::vector<const TrimLines*> loops = {&loop};
  for (int i = 0; i < islands.Count; ++i) {
    loops.push_back(&islands.Data[i]);
  }
  ScanLines lines(LoopBounds(loop), step, direction);
  const bool vertical = lines.Vertical();
  Zigzag zigzag(loops, name, vertical);
  std::vector<LoopScan> scans;
  for (const TrimLines* l : loops) {
    scans.emplace_back(*l, vertical);
  }
  bool ascending = true;
  for (int k = 0; k < lineLimit; ++k) {
    double value = 0;
    if (!lines.Line(k, value)) {
      break;
    }
    std::vector<LineCrossing> crossings;
    for (size_t l = 0; l < loops.size(); ++l) {
      for (LineCrossing& c : scans[l].Crossings(value)) {
        c.Loop = static_cast<int>(l);
        crossings.push_back(c);
      }
    }
    if (crossings.size() < 2) {
      continue;
    }
    std::stable_sort(crossings.begin(), crossings.end(),
                     [&](const LineCrossing& a, const LineCrossing& b) {
                       const double ka = Along(ToXY(a.Point), vertical);
                       const double kb = Along(ToXY(b.Point), vertical);
                       return ascending ? ka < kb : ka > kb;
                     });
    ascending = !ascending;
    std::vector<Stretch> stretches;
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      if (!SamePoint(crossings[i].Point, crossings[i + 1].Point)) {
        stretches.push_back({crossings[i], crossings[i + 1], false});
      }
    }
    zigzag.Scan(k, value, stretches);
  }
  loop.Failed = 1;
  zigzag.Hand(result);
  return 1;
}
