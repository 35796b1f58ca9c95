// Least distances between curves: where neither end of the nearest pair is an end of its curve,
// the pair lies on a common normal, which for an arc runs through its centre.
#include "curve_gap.h"

#include <cmath>
#include <numbers>

namespace pocketing {

namespace {

// The direction from arc s's centre along which it may face other: the normal of a line, the way
// to an arc's centre; false where there is none (concentric arcs, a line without length).
bool FacingDirection(const Curve& s, const Curve& other, XY& u) {
  u = other.Arc ? XY{other.Center.x - s.Center.x, other.Center.y - s.Center.y}
                : XY{-(other.End.y - other.Start.y), other.End.x - other.Start.x};
  return u.x != 0 || u.y != 0;
}

// Calls visit with the positions along arc s where it faces other.
template <typename Visit>
void VisitFacingPositions(const Curve& s, const Curve& other, Visit visit) {
  XY u;
  if (!s.Arc || !FacingDirection(s, other, u)) {
    return;
  }
  const double a = std::atan2(u.y, u.x);
  for (const double angle : {a, a + std::numbers::pi}) {
    const double t = PositionAtAngle(s, angle);
    if (t <= 1) {
      visit(t);
    }
  }
}

}  // namespace

CurveGap LeastGap(const Curve& a, const Curve& b) {
  CurveHit hits[2];
  const int n = CurveHits(a, b, hits);
  if (n > 0) {
    const CurveHit& first = n > 1 && hits[1].Ta < hits[0].Ta ? hits[1] : hits[0];
    return {0, first.Point, first.Ta};
  }
  CurveGap least{DistanceTo(b, a.Start), a.Start, 0};
  const auto keep = [&least](const CurveGap& gap) {
    if (gap.Before(least)) {
      least = gap;
    }
  };
  // A point of a at position t, measured to b.
  const auto fromA = [&](double t) {
    const XY p = PointAt(a, t);
    keep({DistanceTo(b, p), p, t});
  };
  // A point of b, measured to a.
  const auto fromB = [&](const XY& q) {
    const double t = NearestPosition(a, q);
    keep({DistanceTo(a, q), PointAt(a, t), t});
  };
  fromA(1);
  fromB(b.Start);
  fromB(b.End);
  VisitFacingPositions(a, b, fromA);
  VisitFacingPositions(b, a, [&](double t) { fromB(PointAt(b, t)); });
  return least;
}

}  // namespace pocketing
