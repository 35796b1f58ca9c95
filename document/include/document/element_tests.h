// Point, element and rectangle tests over the drawing's entity records.
#pragma once

#include <cmath>
#include <optional>

#include "document/entities.h"
#include "document/group.h"
#include "document/marry.h"
#include "tangrel/records.h"

// The four corners of a text's box: top of the start, end of the baseline, start of the baseline,
// top of the end. Only x and y are written.
struct CornerPoints {
  LPoint Corner[4];
};

// An axis-parallel box.
struct BoxExtent {
  double Top = 0;
  double Bottom = 0;
  double Left = 0;
  double Right = 0;
};

// The line through p and q with Dir 1 and both ends set (Segment 0); a vertical line runs with
// A -1 when q lies below p.
void LineThroughPoints(LINE& line, const LPoint& p, const LPoint& q);

// x and y are finite numbers.
inline bool IsFinitePoint(const LPoint& p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// Two points are the same in the plane when their zero-snapped x and y differences are 0.
inline bool SamePointXY(const LPoint& a, const LPoint& b) {
  return ZeroSnap(a.x - b.x) == 0 && ZeroSnap(a.y - b.y) == 0;
}

// Quadrant of the direction from one point to another: 1 to 4 counter-clockwise from +x (each
// takes the axis at its start), 0 when they coincide in x and y.
int DirectionQuadrant(const LPoint& from, const LPoint& to);

// Direction class of a segment: 1 to 4 for the quadrant of Pe - Ps, 0 for a zero-length
// segment, -1 for an unbounded line.
int LineQuadrant(const LINE& line);

// The circle's centre record with zero-snapped coordinates, named after the circle with "Org"
// appended (cut to the name field).
LPoint NamedCentre(const CIRCLE& circle);

// Copies whichever of a and b lies nearer to ref into out (a on a tie); returns out.
LPoint& NearerPoint(LPoint& out, const LPoint& ref, const LPoint& a, const LPoint& b);

// Distance from p to the line, or to the nearer end when the foot lies beyond a segment's ends.
double PointLineDistance(const LPoint& p, const LINE& line);
// Distance from p to the circle or arc.
double PointCircleDistance(const LPoint& p, const CIRCLE& circle);
// Distance from p to a line (ObjType kLineCode) or a circle record.
double ElementDistance(const LPoint& p, const ObjList* element);

// 1 when e1 is nearer to p, 2 when e2 is, 0 on an exact tie (out then receives 0).
int PointElementDistance(const LPoint& p, const ObjList* e1, const ObjList* e2, double* out);
// Index of the element of a chain nearest to p, walking consecutive pairs; -1 when the first
// pair ties and no later pair is nearer, or when the chain is empty.
int NearestElementInChain(const LPoint& p, const ObjList* const* elements, int n, double* out);
// The same walk over a packed array of lines.
int NearestLineInArray(const LPoint& p, const LINE* lines, int n, double* out);

// Crossings of two circles, or of a line and a circle; with onElement only crossings on both
// drawn parts count. Returns how many were written (0, 1 or 2).
int GetCircleCircleCross(LPoint& first, LPoint& second, const CIRCLE& c1, const CIRCLE& c2,
                         bool onElement);
int GetLineCircleCross(LPoint& first, LPoint& second, const LINE& line, const CIRCLE& circle,
                       bool onElement);

// Rectangle tests; a and b are two opposite corners in any order, bounds included.
bool IsPointInRect(const LPoint& a, const LPoint& b, const LPoint& p);
bool IsCircleInRect(const LPoint& a, const LPoint& b, const CIRCLE& circle);
bool IsLineInRect(const LPoint& a, const LPoint& b, const LINE& line);
bool IsSplineInRect(const LPoint& a, const LPoint& b, MSpline& spline);
bool IsBezierInRect(const LPoint& a, const LPoint& b, const MBezier& curve);
bool IsTextInRect(const LPoint& a, const LPoint& b, const MText& text);
// True when one point, line, circle, spline, Bézier, text or member group lies inside; the
// corners are taken relative to the group's offset.
bool IsGroupInRect(const LPoint& a, const LPoint& b, MGroup& group);

// Whether p lies in the bounding box of the four corners; box (may be null) receives it.
bool IsPointInBox(const CornerPoints& corners, const LPoint& p, BoxExtent* box);
// Whether p lies in the bounding box of the rotated text box; corners and box may be null.
bool IsPointInText(const MText& text, const LPoint& p, CornerPoints* corners, BoxExtent* box);

// How far p lies from the spline when it lies within tol of it: of its segments (kind 6), its
// pieces (kinds 7 and 8) or its generated points (the other kinds), the nearest; no value when
// p lies within tol of none.
std::optional<double> SplinePickDistance(const MSpline& spline, const LPoint& p, double tol);

// Whether p lies within tol of an item of the list, the first included; the list's cursor Now
// is left at the item hit, else at the last item.
bool IsPointOnPointList(MARRY<LPoint>& list, const LPoint& p, double tol);
// Whether p lies within tol of the spline as SplinePickDistance measures it.
bool IsPointOnSpline(const MSpline& spline, const LPoint& p, double tol);
