// Trochoidal grooves along lines and arcs.
#include "pocketing/trochoid.h"

#include <cmath>
#include <cstdio>

#include "curve_math.h"
#include "platform/write_failure.h"
#include "pocketing/steps.h"

namespace {

using pocketing::Curve;
using pocketing::XY;

// The element as a curve, when it is a line or an arc with length.
bool GrooveCurve(const TRIMLINE& e, Curve& curve) {
  if (e.G != kFeedMotion && !IsArcCode(e.G)) {
    return false;
  }
  curve = pocketing::CurveOf(e);
  return std::isfinite(curve.Length) && curve.Length > pocketing::kPointTolerance &&
         (curve.Arc || e.G == kFeedMotion);
}

// Regular loops of an element this many pitches long: one at every whole multiple of the pitch
// short of its end. A rounding error of the division adds no loop at the end itself.
double RegularLoops(double pitches) {
  return pitches > 0 ? std::ceil(pitches - 1e-9) : 0;
}

// Loops the element takes, its end loop included.
double LoopsOf(const TRIMLINE& e, double pitch) {
  Curve curve;
  return GrooveCurve(e, curve) ? RegularLoops(curve.Length / pitch) + 1 : 0;
}

LPoint PlanePoint(const XY& p) {
  return LPoint(ZeroSnap(p.x), ZeroSnap(p.y), 0);
}

// Writes the loops into a path, each entered from where the last one was entered.
class LoopWriter {
 public:
  LoopWriter(TrimLines& out, const LPoint& start, double r, int pattern)
      : Out(out), At(PlanePoint(pocketing::ToXY(start))), Radius(r), Pattern(pattern) {}

  void Element(const Curve& curve, int index, double pitch) {
    const int count = static_cast<int>(RegularLoops(curve.Length / pitch));
    for (int k = 0; k < count; ++k) {
      Loop(curve, k * pitch / curve.Length, index, k);
    }
    Loop(curve, 1, index, -1);
  }

 private:
  // The move to the entry point of the loop centred at position t of the curve, and the loop;
  // k -1 labels the end loop.
  void Loop(const Curve& curve, double t, int index, int k) {
    const XY centre = pocketing::PointAt(curve, t);
    const XY u = pocketing::TangentAt(curve, t);
    const XY side = Pattern == 0 ? XY{-u.x, -u.y} : XY{u.y, -u.x};
    const LPoint entry = PlanePoint({centre.x + Radius * side.x, centre.y + Radius * side.y});
    TRIMLINE move;
    move.Start = At;
    move.End = entry;
    move.G = kFeedMotion;
    Label(move, "lin", index, k);
    Out.Lines.Add(move);
    At = entry;
    if (Radius > 0) {
      TRIMLINE loop;
      loop.Start = entry;
      loop.End = entry;
      loop.Center = PlanePoint(centre);
      loop.R = Radius;
      loop.G = kCounterClockwiseArc;
      Label(loop, "cir", index, k);
      Out.Lines.Add(loop);
    }
  }

  static void Label(TRIMLINE& e, const char* kind, int index, int k) {
    if (k < 0) {
      std::snprintf(e.Label, sizeof e.Label, "%s%d_end", kind, index);
    } else {
      std::snprintf(e.Label, sizeof e.Label, "%s%d_%d", kind, index, k);
    }
  }

  TrimLines& Out;
  LPoint At;
  double Radius;
  int Pattern;
};

}  // namespace

bool MakeTrochoidPlot(TrimLines& result, const TrimLines& source, double r, double pitch,
                      int pattern, std::string* reason) {
  if (!IsUsableStep(pitch)) {
    return Fail(reason, "the pitch must be greater than 0");
  }
  if (!(r >= 0) || !std::isfinite(r)) {
    return Fail(reason, "the loop radius must not be negative");
  }
  double loops = 0;
  for (int i = 0; i < source.Lines.Count; ++i) {
    loops += LoopsOf(source.Lines.Data[i], pitch);
  }
  if (!(loops <= kMaxTrochoidLoops)) {
    return Fail(reason, "the groove would take too many loops");
  }
  TrimLines local;
  if (source.Lines.Count > 0) {
    local.Lines.GrowBy(2 * static_cast<int>(loops));
    LoopWriter writer(local, source.Lines.Data[0].Start, r, pattern);
    for (int i = 0; i < source.Lines.Count; ++i) {
      Curve curve;
      if (GrooveCurve(source.Lines.Data[i], curve)) {
        writer.Element(curve, i, pitch);
      }
    }
  }
  result.Lines.Assign(local.Lines);
  result.Mark = 0;
  result.Failed = 0;
  return true;
}
