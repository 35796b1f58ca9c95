// The parallel at a distance and the circles through two or three points.
#include <cmath>

#include "construction_helpers.h"
#include "finite_records.h"
#include "numeric.h"
#include "tangrel/tangrel.h"

using tangrel::IsFiniteLine;
using tangrel::IsVertical;
using tangrel::RootOf;

namespace {

// A copy of p moved by (dx, dy); name and type come along.
LPoint Moved(const LPoint* p, double dx, double dy) {
  LPoint q;
  CopyPoint(&q, p);
  q.x += dx;
  q.y += dy;
  return q;
}

// The segment moved by d along its normal that points to +y (+x when vertical).
void ShiftSegment(LINE* out, const LINE* l, double d) {
  double dx = d;
  double dy = 0;
  if (!IsVertical(l)) {
    const double a = std::atan(l->Slope);
    dx = -ZeroSnap(d * std::sin(a));
    dy = ZeroSnap(d * std::cos(a));
  }
  LineFromPoints(out, Moved(&l->Ps, dx, dy), Moved(&l->Pe, dx, dy), 1);
  SetLineSegment(out, 1);
}

// Centre of the circle of radius |r| through two points with equal y, or false.
bool CentreOnLevelChord(const LPoint* p1, const LPoint* p2, double r, double* cx, double* cy) {
  const double half = (p2->x - p1->x) * 0.5;
  double h = 0;
  if (!RootOf(static_cast<double>(Square(r) - Square(half)), &h)) {
    return false;
  }
  if (r < 0) {
    h = -h;
  }
  *cx = p1->x + half;
  *cy = p1->x < p2->x ? p1->y + h : p1->y - h;
  return true;
}

// Centre of the circle of radius |r| through two points with different y, found on their
// perpendicular bisector y = m*x + k, or false.
bool CentreOnBisector(const LPoint* p1, const LPoint* p2, double r, double* cx, double* cy) {
  const double dy = p1->y - p2->y;
  const double m = (p2->x - p1->x) / dy;
  const double k =
      static_cast<double>(Square(p1->x) - Square(p2->x) + Square(p1->y) - Square(p2->y)) / (2 * dy);
  const long double a = Square(m) + 1;
  const double b = p1->x - m * k + m * p1->y;
  const long double c = Square(k) - 2 * static_cast<long double>(p1->y) * k + Square(p1->x) +
                        Square(p1->y) - Square(r);
  double root = 0;
  if (!RootOf(static_cast<double>(Square(b) - a * c), &root)) {
    return false;
  }
  const bool smallerX = (p1->y < p2->y) == (r > 0);
  *cx = static_cast<double>((smallerX ? b - root : b + root) / a);
  *cy = m * *cx + k;
  return true;
}

}  // namespace

bool _sd(LINE* out, const LINE* l, double d) {
  if (!tangrel::HasEquation(l)) {
    return false;
  }
  if (l->Segment) {
    ShiftSegment(out, l, d);
  } else if (IsVertical(l)) {
    const double a = l->A;
    const double x = tangrel::LineX(l) + d;
    LineFromCoefficients(out, a, 0, -a * x, 1);
  } else {
    const double slope = l->Slope;
    const double k = ZeroSnap(d / std::cos(std::atan(tangrel::LineM(l))) + tangrel::LineK(l));
    LineFromSlope(out, slope, k, 1);
  }
  return IsFiniteLine(*out);
}

bool _ppp(CIRCLE* out, const LPoint* p1, const LPoint* p2, const LPoint* p3) {
  // The centre solves a1*x + b1*y + c1 = 0 and a2*x + b2*y + c2 = 0.
  const double a1 = -2 * (p1->x - p2->x);
  const double b1 = -2 * (p1->y - p2->y);
  const double c1 =
      static_cast<double>(Square(p1->x) - Square(p2->x) + Square(p1->y) - Square(p2->y));
  const double a2 = -2 * (p1->x - p3->x);
  const double b2 = -2 * (p1->y - p3->y);
  const double c2 =
      static_cast<double>(Square(p1->x) - Square(p3->x) + Square(p1->y) - Square(p3->y));
  const double det = b1 * a2 - b2 * a1;
  if (det == 0) {
    return false;
  }
  const double cx = ZeroSnap((b2 * c1 - b1 * c2) / det);
  const double cy = b1 != 0 ? ZeroSnap(-(a1 * cx + c1) / b1) : ZeroSnap(-(a2 * cx + c2) / b2);
  const long double r2 = Square(cx) - 2 * static_cast<long double>(cx) * p1->x + Square(p1->x) +
                         Square(cy) - 2 * static_cast<long double>(cy) * p1->y + Square(p1->y);
  double r = 0;
  if (!RootOf(static_cast<double>(r2), &r) || !tangrel::AllFinite(cx, cy, r)) {
    return false;
  }
  CircleFromXY(out, cx, cy, ZeroSnap(r), 1);
  return true;
}

bool _prpr(CIRCLE* out, const LPoint* p1, const LPoint* p2, double r) {
  if (r == 0 || (p1->x == p2->x && p1->y == p2->y)) {
    return false;
  }
  double cx = 0;
  double cy = 0;
  const bool found = p1->y == p2->y ? CentreOnLevelChord(p1, p2, r, &cx, &cy)
                                    : CentreOnBisector(p1, p2, r, &cx, &cy);
  if (!found || !tangrel::AllFinite(cx, cy, r)) {
    return false;
  }
  CircleFromCentre(out, LPoint(cx, cy), r, 1);
  return true;
}
