// Sharp corners of a moved ring.
#include "sharp_corners.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "curve_math.h"

namespace pocketing {

namespace {

// A corner arc's centre lies this close to its corner.
constexpr double kCornerTolerance = 1e-6;

bool IsCornerOf(const XY& p, const TrimLines& source) {
  for (int i = 0; i < source.Lines.Count; ++i) {
    if (Distance(ToXY(source.Lines.Data[i].End), p) <= kCornerTolerance) {
      return true;
    }
  }
  return false;
}

// Where the curves before and after a corner arc about corner, carried on, meet ahead of their
// ends: their crossing nearest the corner. False when they meet nowhere there.
bool CrossingAhead(const Curve& before, const Curve& after, const XY& corner, XY& at) {
  CurveHit hits[2];
  const int n = LineCircleHits(before, after, hits);
  bool found = false;
  for (int k = 0; k < n; ++k) {
    const double pastBefore = 1 - kCornerTolerance / std::max(before.Length, 1.0);
    const double shortOfAfter = kCornerTolerance / std::max(after.Length, 1.0);
    if (hits[k].Ta >= pastBefore && hits[k].Tb <= shortOfAfter &&
        (!found || Distance(hits[k].Point, corner) < Distance(at, corner))) {
      at = hits[k].Point;
      found = true;
    }
  }
  return found;
}

}  // namespace

void SharpenCorners(TrimLines& moved, const TrimLines& source, double distance) {
  const int n = moved.Lines.Count;
  if (n < 3) {
    return;
  }
  std::vector<char> dropped(n, 0);
  for (int k = 0; k < n; ++k) {
    const TRIMLINE& arc = moved.Lines.Data[k];
    const Curve c = CurveOf(arc);
    const int before = (k + n - 1) % n;
    const int after = (k + 1) % n;
    if (!c.Arc || std::fabs(c.R - distance) > kCornerTolerance || !IsCornerOf(c.Center, source) ||
        dropped[before] || dropped[after]) {
      continue;
    }
    XY at;
    TRIMLINE& b = moved.Lines.Data[before];
    TRIMLINE& a = moved.Lines.Data[after];
    if (CrossingAhead(CurveOf(b), CurveOf(a), c.Center, at)) {
      b.End = ToPoint(at);
      a.Start = ToPoint(at);
      dropped[k] = 1;
    }
  }
  TrimLines kept;
  for (int k = 0; k < n; ++k) {
    if (!dropped[k]) {
      kept.Lines.Add(moved.Lines.Data[k]);
    }
  }
  moved.Lines.Swap(kept.Lines);
}

}  // namespace pocketing
