// Least distances between curves: where neither end of the nearest pair is an end of its curve,
// the pair lies on a common normal, which for an arc runs through its centre.
#include "curve_gap.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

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

// What GapFloor leaves for the rounding of the measures and the reach of a touch, at which curves
// meet: far above both.
constexpr double kFloorAllowance = 1e-6;
constexpr double kFloorRounding = 1e-9;

// The distance from p to q, without the care of hypot for extreme values: a floor leaves room for
// its rounding.
double Apart(const XY& p, const XY& q) {
  const double dx = p.x - q.x;
  const double dy = p.y - q.y;
  return std::sqrt(dx * dx + dy * dy);
}

// The least and the most distance from centre of the points of c that LeastGap measures: its ends,
// and its segment or the whole circle of its arc.
std::pair<double, double> RadiusRange(const Curve& c, const XY& centre) {
  const double start = Apart(centre, c.Start);
  const double end = Apart(centre, c.End);
  double least = std::min(start, end);
  double most = std::max(start, end);
  if (c.Arc) {
    const double d = Apart(centre, c.Center);
    least = std::min(least, std::fabs(d - c.R));
    most = std::max(most, d + c.R);
  } else {
    const double ex = c.End.x - c.Start.x;
    const double ey = c.End.y - c.Start.y;
    const double squared = ex * ex + ey * ey;
    if (squared > 0) {
      const double t = ((centre.x - c.Start.x) * ex + (centre.y - c.Start.y) * ey) / squared;
      if (t > 0 && t < 1) {
        least = std::min(least, Apart(centre, {c.Start.x + t * ex, c.Start.y + t * ey}));
      }
    }
  }
  return {least, most};
}

// How far the points of c lie at least from the points of arc s: from its circle, whose points
// the ends of s stray from by at most their own stray.
double RadialFloor(const Curve& c, const Curve& s) {
  const auto [least, most] = RadiusRange(c, s.Center);
  const double stray =
      std::max(std::fabs(Apart(s.Start, s.Center) - s.R), std::fabs(Apart(s.End, s.Center) - s.R));
  return std::max({least - (s.R + stray), (s.R - stray) - most, 0.0});
}

// How far straight c lies at least from the line straight s runs on: from its nearer end where
// both ends lie on one side of it, else 0.
double SideFloor(const Curve& c, const Curve& s) {
  if (!(s.Length > 0)) {
    return 0;
  }
  const double ex = (s.End.x - s.Start.x) / s.Length;
  const double ey = (s.End.y - s.Start.y) / s.Length;
  const auto side = [&](const XY& p) { return (p.x - s.Start.x) * ey - (p.y - s.Start.y) * ex; };
  const double start = side(c.Start);
  const double end = side(c.End);
  if (start > 0 && end > 0) {
    return std::min(start, end);
  }
  if (start < 0 && end < 0) {
    return -std::max(start, end);
  }
  return 0;
}

// How far straight c lies from the box: 0 where it meets it, else from the nearest of its ends
// and the box's corners, where the least distance between them is reached.
double BoxFloor(const Curve& c, const Box& box) {
  if (LineMeetsBox(c, box, 0)) {
    return 0;
  }
  const auto fromBox = [&](const XY& p) {
    const double dx = std::max({box.Left - p.x, 0.0, p.x - box.Right});
    const double dy = std::max({box.Bottom - p.y, 0.0, p.y - box.Top});
    return std::sqrt(dx * dx + dy * dy);
  };
  return std::min({fromBox(c.Start), fromBox(c.End), DistanceTo(c, {box.Left, box.Bottom}),
                   DistanceTo(c, {box.Right, box.Bottom}), DistanceTo(c, {box.Left, box.Top}),
                   DistanceTo(c, {box.Right, box.Top})});
}

}  // namespace

double GapFloor(const Curve& a, const Curve& b, const Box& boundsOfB) {
  double floor = 0;
  if (b.Arc) {
    floor = RadialFloor(a, b);
  }
  if (a.Arc) {
    floor = std::max(floor, RadialFloor(b, a));
  }
  if (!a.Arc && !b.Arc) {
    floor = std::max({floor, SideFloor(a, b), SideFloor(b, a)});
  }
  if (!a.Arc && floor <= 0) {
    floor = BoxFloor(a, boundsOfB);
  }
  const double scale =
      std::max({std::fabs(a.Start.x), std::fabs(a.Start.y), std::fabs(a.Center.x),
                std::fabs(a.Center.y), std::fabs(b.Start.x), std::fabs(b.Start.y),
                std::fabs(b.Center.x), std::fabs(b.Center.y), a.R, b.R, a.Length, b.Length});
  const double floorLeft = floor - kFloorAllowance - kFloorRounding * scale;
  return floorLeft > 0 ? floorLeft : 0;
}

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
