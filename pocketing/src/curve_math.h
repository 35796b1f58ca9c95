// Path elements as curves: points and positions along them, bounds, distances and the points
// where two of them meet. Positions run from 0 at an element's start to 1 at its end.
#pragma once

#include "path/trimline.h"

namespace pocketing {

// Points closer than this (millimetres) are one point: far below any machining accuracy and far
// above the rounding of coordinates of a few metres.
inline constexpr double kPointTolerance = 1e-7;

// Curves touch where they pass within this of each other without crossing, and the points where
// two loops touch lie within kTouchSpread of each other, as do the ends of runs moved onto them:
// well within the reach of the contour library's point tests (ZeroSnap, 1e-8), so that a line
// whose end is so moved still reads as level or upright to them when it did before.
inline constexpr double kTouchReach = 4e-9;
inline constexpr double kTouchSpread = 2 * kTouchReach;

// Curves that cross by no more than this touch, and a run of a loop that lies within it of another
// loop all along runs along it, where coordinates are of a few metres (TouchTolerance elsewhere):
// far above their rounding, far below the reach of the point tests, so that curves that overlap
// by more are told apart by the side they lie on and meet where they cross.
inline constexpr double kTouchTolerance = 1e-10;

struct XY {
  double x = 0;
  double y = 0;
};

// How far curves near p may cross and still touch (kTouchTolerance where coordinates are of a few
// metres): the tolerance of touching grows with the coordinates, whose rounding grows with them,
// so that what touches near the origin touches moved a kilometre away. It stays below half the
// touching reach (coordinates beyond a kilometre are rounded more coarsely than it then allows).
double TouchTolerance(const XY& p);

XY ToXY(const LPoint& p);
LPoint ToPoint(const XY& p);
double Distance(const XY& a, const XY& b);
bool Near(const XY& a, const XY& b);

struct Box {
  double Left = 0;
  double Right = 0;
  double Bottom = 0;
  double Top = 0;

  void Include(const XY& p);
  void Include(const Box& b);
  bool Meets(const Box& b, double margin) const;
};

// A straight element, or an arc when Arc is set (G 2 or 3 with a positive radius).
struct Curve {
  bool Arc = false;
  XY Start;
  XY End;
  XY Center;
  double R = 0;
  int Sense = 1;     // arcs: 1 counter-clockwise (G 3), -1 clockwise (G 2)
  double A0 = 0;     // arcs: angle of the start about the centre
  double Sweep = 0;  // arcs: angle run, in (0, 2pi]; a whole turn when start and end coincide
  double Length = 0;
};

Curve CurveOf(const TRIMLINE& e);

XY PointAt(const Curve& c, double t);
// Unit direction of travel at position t.
XY TangentAt(const Curve& c, double t);

// Position of p measured along the curve's line or circle, p taken to lie on it: beyond the ends
// of a line it runs below 0 or above 1; on an arc's circle beyond its ends, to whichever end is
// nearer in angle.
double PositionOf(const Curve& c, const XY& p);

// Position along an arc of the point of its circle in direction angle (radians) from the centre:
// above 1 when that point lies beyond the arc's end.
double PositionAtAngle(const Curve& c, double angle);

// Position of the curve's own point nearest to p.
double NearestPosition(const Curve& c, const XY& p);
double DistanceTo(const Curve& c, const XY& p);
// Whether DistanceTo(c, p) < limit (limit above 0), with the square root taken only where the
// squared distance leaves the answer in doubt.
bool CloserThan(const Curve& c, const XY& p, double limit);

Box BoundsOf(const Curve& c);
// Whether the straight curve line comes into box grown by margin on every side; true where a
// coordinate is no number.
bool LineMeetsBox(const Curve& line, const Box& box, double margin);
// Least and greatest x (axis 0) or y (axis 1) of the curve between positions t0 < t1.
void RangeAlong(const Curve& c, int axis, double t0, double t1, double& low, double& high);

// One point where two curves meet, with its positions on both.
struct CurveHit {
  double Ta = 0;
  double Tb = 0;
  XY Point;
};

// Where the whole lines and circles of a and b meet, a touching pair once: up to two hits,
// returned in hits; positions are not limited to the curves' own ranges.
int LineCircleHits(const Curve& a, const Curve& b, CurveHit hits[2]);
// The hits that lie on both curves themselves (ends included), positions clamped to [0, 1]; none
// for straight curves that part by no more than two spreads of a touch over their length.
int CurveHits(const Curve& a, const Curve& b, CurveHit hits[2]);

// The part of element e (with curve c) from position t0 to t1.
TRIMLINE ElementPiece(const TRIMLINE& e, const Curve& c, double t0, double t1);
// The element run the other way: ends exchanged, arcs with the other sense.
TRIMLINE Reversed(const TRIMLINE& e);

}  // namespace pocketing
