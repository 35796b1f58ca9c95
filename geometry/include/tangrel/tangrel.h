// The 61 exports of libtangrel: plane constructions and tests on points, lines and circles.
//
// Unless its line says otherwise, an out-record is written only on a true result (or a count
// above 0) and left alone on false, and it is written in its geometry only: an out-point keeps
// its head (Name, ObjType, No, SubNo), a built circle or line its head. A line "has no equation"
// when its A is 0 while Vertical is set, or its B is 0 while it is not.
#pragma once

#include "tangrel/records.h"

#if defined(TANGREL_BUILD)
#define TANGREL_API __attribute__((visibility("default")))
#else
#define TANGREL_API
#endif

extern "C" {

// Tests and measures.

// How two circles meet: 1 they cut in two points, 0 they touch, -1 they do not meet (apart,
// one inside the other, or a value not finite), -2 they share their centre.
TANGREL_API int _hanbetucc(const CIRCLE* c1, const CIRCLE* c2);
// How the unbounded line meets the circle: 1 it cuts, 0 it touches, -1 it misses or has no
// equation.
TANGREL_API int _hanbetucl(const CIRCLE* c, const LINE* l);
// Where p lies against the circle (squared distances, snapped): 1 outside, 0 on it, -1 inside.
TANGREL_API int _hanbetucp(const CIRCLE* c, const LPoint* p);
// The side of the line p lies on: 0 above (right of a vertical line), 1 below (left), 2 on it,
// -1 when the line has no equation or no foot of the perpendicular forms.
TANGREL_API int _plwhitch(const LPoint* p, const LINE* l);
// True when a and b are at most tol apart.
TANGREL_API bool _Onthisp(const LPoint* a, const LPoint* b, double tol);
// True when p lies within tol of the unbounded line and, when Segment is set, within the
// segment's range or within tol of an end; false when no foot of the perpendicular forms.
TANGREL_API bool _Onthisl(const LINE* l, const LPoint* p, double tol);
// True when p lies within tol of the circle and, when Arc is set, on the counter-clockwise arc
// from Ps to Pe or within tol of an end.
TANGREL_API bool _Onthisc(const CIRCLE* c, const LPoint* p, double tol);
// Distance from a to b, snapped.
TANGREL_API double _pplength(const LPoint* a, const LPoint* b);
// Distance from p to the unbounded line; NoDistance when no foot forms or it is not finite.
TANGREL_API double _pllength(const LPoint* p, const LINE* l);
// Distance between parallel lines (equal slopes); NoDistance when they cross, a line has no
// equation or the distance is not finite.
TANGREL_API double _sslength(const LINE* l1, const LINE* l2);
// Distance from p to the line, positive when p lies above it (right of a vertical line);
// NoDistance as _pllength.
TANGREL_API double _d_pllength(const LPoint* p, const LINE* l);
// Distance between parallel lines, positive when l1 lies above l2 (right of it when
// vertical); NoDistance as _sslength.
TANGREL_API double _d_sslength(const LINE* l1, const LINE* l2);
// Direction from `from` to `to` in degrees, -180 < a <= 180; 0 for equal points.
TANGREL_API double _ppangle(const LPoint* from, const LPoint* to);
// Direction of the line in degrees: _ppangle of Ps to Pe when Segment is set, 90 for a vertical
// line, otherwise the slope's angle in (-90, 90).
TANGREL_API double _langle(const LINE* l);
// n (n - 1) (n - 2) ... while the factor exceeds 1: n! for whole n >= 1, 1 for n <= 1; stops
// once the product is infinite.
TANGREL_API double _kaijou(double n);

// Intersections and points on entities.

// The crossing of the two unbounded lines into out (x, y and z = 0). False for parallel, equal or
// two vertical lines, a line without equation or a crossing that is not finite.
TANGREL_API bool _ss(LPoint* out, const LINE* l1, const LINE* l2);
// The two cuts of the unbounded line with the circle into out1 and out2 (x, y only): the smaller
// x first, the upper first on a vertical line; equal points when the line touches. False when it
// misses, has no equation or a cut is not finite.
TANGREL_API bool _sr(LPoint* out1, LPoint* out2, const LINE* l, const CIRCLE* c);
// _sr with the circle given first.
TANGREL_API bool _nodecl(LPoint* out1, LPoint* out2, const CIRCLE* c, const LINE* l);
// The two cuts of the circles into out1 and out2 (x, y only): the smaller x first, the smaller y
// first when the centres share y; equal points when they touch. False when they do not meet,
// share their centre or a cut is not finite.
TANGREL_API bool _rr(LPoint* out1, LPoint* out2, const CIRCLE* c1, const CIRCLE* c2);
// The same as _rr.
TANGREL_API bool _nodecc(LPoint* out1, LPoint* out2, const CIRCLE* c1, const CIRCLE* c2);
// The touching point of touching circles, the middle of the common chord of cutting ones, into
// out (x, y only). False when they do not meet or share their centre.
TANGREL_API bool _contcc(LPoint* out, const CIRCLE* c1, const CIRCLE* c2);
// The foot of the perpendicular from the circle's centre on the line into out (x, y only): the
// touching point of a tangent, the chord's middle of a cutting line. False when the line misses
// the circle or has no equation.
TANGREL_API bool _contcl(LPoint* out, const CIRCLE* c, const LINE* l);
// The foot of the perpendicular from p on the unbounded line into out: x and y on a vertical
// line, x, y and z = 0 on any other. False when the line has no equation or the foot is not
// finite.
TANGREL_API bool _sr2(LPoint* out, const LINE* l, const LPoint* p);
// The circle's point at deg degrees counter-clockwise from +x into out (x, y only). False only
// when it is not finite.
TANGREL_API bool _rp(LPoint* out, const CIRCLE* c, double deg);
// The circle's two points at x = cx + dx into out1 and out2 (x, y only), the upper first. False
// when |dx| exceeds the radius or a value is not finite.
TANGREL_API bool _rpx(LPoint* out1, LPoint* out2, const CIRCLE* c, double dx);
// The circle's two points at y = cy + dy into out1 and out2 (x, y only), the right one first.
// False when |dy| exceeds the radius or a value is not finite.
TANGREL_API bool _rpy(LPoint* out1, LPoint* out2, const CIRCLE* c, double dy);
// The line's point at abscissa x into out (x, y and z = 0). False for a vertical line, a line
// without equation or a value that is not finite.
TANGREL_API bool _spx(LPoint* out, const LINE* l, double x);
// The line's point at ordinate y into out (x, y and z = 0). False for a horizontal line, a line
// without equation or a value that is not finite.
TANGREL_API bool _spy(LPoint* out, const LINE* l, double y);
// p moved by dist along the line's direction into out (x, y and z = 0; on a vertical line x is
// the line's): a positive dist goes towards +y, along a horizontal line towards +x. False when
// the line has no equation or the point is not finite.
TANGREL_API bool _spp(LPoint* out, const LINE* l, const LPoint* p, double dist);
// p moved by dist along the line through p at deg degrees, as _spp, into out (x, y and z = 0).
// False when the point is not finite.
TANGREL_API bool _pbend(LPoint* out, const LPoint* p, double dist, double deg);
// The perpendicular to l through p (Dir 1, no end points), a new record that replaces out whole,
// head included. False, with out left alone, when it is not finite.
TANGREL_API bool _sl(LINE* out, const LINE* l, const LPoint* p);

// Line, circle and tangent constructions.

// The parallel of l at distance d towards +y (+x for a vertical line) into out (Dir 1, head
// kept); a segment moves its ends (names kept) and stays a segment. False, out left alone, when l
// has no equation; false with out written when the result is not finite.
TANGREL_API bool _sd(LINE* out, const LINE* l, double d);
// The circle through the three points into out (Dir 1, no ends, head kept). False, out left
// alone, for points on one line or a circle that is not finite.
TANGREL_API bool _ppp(CIRCLE* out, const LPoint* p1, const LPoint* p2, const LPoint* p3);
// The circle of radius |r| through p1 and p2 into out (Dir 1, no ends, head kept; R keeps r's
// sign): its centre lies left of the way from p1 to p2 for r > 0, right of it for r < 0. False,
// out left alone, for r = 0, equal points, points more than 2|r| apart or values not finite.
TANGREL_API bool _prpr(CIRCLE* out, const LPoint* p1, const LPoint* p2, double r);
// The touching points of the two tangents from p to the circle into t1 and t2 (x, y and z = 0),
// t1 right and t2 left as seen from p towards the centre; both are p when p lies on the circle.
// False, t1 and t2 left alone, when p lies inside or at the centre or a value is not finite.
TANGREL_API bool _pr(LPoint* t1, LPoint* t2, const LPoint* p, const CIRCLE* c);
// The two circles of radius r through p touching c (their centres r + R from c's centre, r - R
// when c's Dir is not 1) into o1 and o2 (Dir 1, no ends, head kept) with their touching points
// t1 and t2 (x, y only). False when there are none; the outs may be written then.
TANGREL_API bool _prr(CIRCLE* o1, LPoint* t1, CIRCLE* o2, LPoint* t2, const LPoint* p,
                      const CIRCLE* c, double r);
// The circle about centre touching c into out (Dir 1, no ends, head kept): radius |d - R| when
// near, |d + R| otherwise (d the distance of the centres); its touching point into t (x, y only).
// False when the centres coincide or a value is not finite; out is written even then.
TANGREL_API bool _rr2(CIRCLE* out, LPoint* t, const CIRCLE* c, const LPoint* centre, bool near);
// The circles of radius r touching c1 and c2 (centres r + R from each circle's centre, r - R for
// a circle whose Dir is not 1): o1 with its touching points t1a on c1 and t1b on c2, o2 with t2a
// and t2b (points x, y only). Each circle that holds gets its touching points as ends (EndsSet
// 1, Arc 0); a lone second one is copied into the first slot, heads included. Returns how many
// hold, 0 to 2; the outs of one that does not hold may be written.
TANGREL_API int _rrr(CIRCLE* o1, LPoint* t1a, LPoint* t1b, CIRCLE* o2, LPoint* t2a, LPoint* t2b,
                     const CIRCLE* c1, const CIRCLE* c2, double r);
// The circles of radius r touching l and c: centres on _sd's parallel of l at -r for l's Dir 1
// (below a non-vertical line, left of a vertical one), at +r otherwise, and R + r from c's centre
// for c's Dir 1, R - r otherwise. o1 with t1a on l and t1b on c, o2 with t2a and t2b; ends,
// count and slots as _rrr.
TANGREL_API int _srr(CIRCLE* o1, LPoint* t1a, LPoint* t1b, CIRCLE* o2, LPoint* t2a, LPoint* t2b,
                     const LINE* l, const CIRCLE* c, double r);
// The touching points of a common tangent of the two circles into t1 on c1 and t2 on c2 (x, y
// only): an outer tangent when both or neither Dir is 1, else a crossing one. False, t1 and t2
// left alone, when the centres coincide, no such tangent exists or a value is not finite.
TANGREL_API bool _rsr(LPoint* t1, LPoint* t2, const CIRCLE* c1, const CIRCLE* c2);
// The circle of radius r touching l1 and l2 into out (Dir 1, no ends, head kept), its centre
// above a non-vertical line (right of a vertical one) whose Dir is 1, below (left) otherwise;
// touching points t1 on l1 and t2 on l2 (x, y only). False for parallel lines, two vertical
// lines, a line without equation or values not finite; the outs may be written then.
TANGREL_API bool _srs(CIRCLE* out, LPoint* t1, LPoint* t2, const LINE* l1, const LINE* l2,
                      double r);

// Fillets, chamfers and the angle bisector.

// The fillet of radius r between l1 and l2 into out (Dir 1, no ends, head kept), touching them
// at t1 and t2 (CopyPoint of fresh points: name emptied, z = 0). The first offsets lie below a
// non-vertical line (right of a vertical one) whose Dir is 1, above (left) otherwise; one that
// misses the other line (or its segment) flips, three tries in all. False, the outs left alone,
// when the lines do not cross, are both vertical or no try fits.
TANGREL_API bool _rchanf(CIRCLE* out, LPoint* t1, LPoint* t2, const LINE* l1, const LINE* l2,
                         double r);
// The chamfer of length len from the crossing of l1 and l2: p1 on l1, p2 on l2 (x, y and z = 0),
// out the segment p1-p2 (Dir 1, head kept). Dir 0 of one line, or a negative A of its own,
// reverses the distance along a line; with two segments the first of four side choices whose
// ends lie on both is taken. False when the lines do not cross, no choice fits or an end is not
// finite; p1 and p2 may be written then.
TANGREL_API bool _chanf(LINE* out, LPoint* p1, LPoint* p2, const LINE* l1, const LINE* l2,
                        double len);
// A chamfer at each cut of c1 and c2: a1 on c1 and b1 on c2 each len along its circle from the
// first cut (counter-clockwise, clockwise for Dir 0), o1 the segment a1-b1; a2, b2 and o2 from
// the second cut (points x, y only; segments Dir 1, head kept). False when the circles do not
// meet or a radius is 0 (nothing written), or an end is not finite (the outs may be written).
TANGREL_API bool _chanfrr(LINE* o1, LPoint* a1, LPoint* b1, LINE* o2, LPoint* a2, LPoint* b2,
                          const CIRCLE* c1, const CIRCLE* c2, double len);
// A chamfer at each cut of l and c: ai len along the circle from the cut as in _chanfrr, bi len
// along the line from it as _spp (reversed for l's Dir 0), oi the segment ai-bi. False when they
// do not meet or the radius is 0 (nothing written), or an end is not finite (the outs may be
// written).
TANGREL_API bool _chanfsr(LINE* o1, LPoint* a1, LPoint* b1, LINE* o2, LPoint* a2, LPoint* b2,
                          const LINE* l, const CIRCLE* c, double len);
// For crossing lines, a bisector of their angle through the crossing (equal Dir values pick one,
// different values the other) that replaces out whole as _sl does; true unless it is not
// finite. For parallel lines false, with out the middle parallel (Dir 1, head kept; a copy of l1,
// head included, when they coincide), left alone when that cannot be formed.
TANGREL_API bool _ssdiv(LINE* out, const LINE* l1, const LINE* l2);

// Transforms and divisions.

// Re-expresses p relative to origin (p - origin, z = 0, head kept). False, p unchanged, when
// the result is not finite.
TANGREL_API bool _moveorgp(const LPoint* origin, LPoint* p);
// Moves the circle's centre and, when set, its ends as _moveorgp; Dir becomes 1 and a circle
// without ends loses its Arc flag. False, c unchanged, when the result is not finite.
TANGREL_API bool _moveorgc(const LPoint* origin, CIRCLE* c);
// Moves the line as _moveorgp: rebuilt through its moved ends, or through two sample points of
// it when it has none (they become its ends); Dir becomes 1, Segment stays. False, l unchanged,
// when the result is not finite.
TANGREL_API bool _moveorgl(const LPoint* origin, LINE* l);
// Turns p about centre by deg degrees counter-clockwise (z = 0, head kept). False, p unchanged,
// when the result is not finite.
TANGREL_API bool _roundp(const LPoint* centre, LPoint* p, double deg);
// Turns the circle's centre and, when set, its ends as _roundp; Dir becomes 1, Arc stays. False,
// c unchanged, when the result is not finite.
TANGREL_API bool _roundc(const LPoint* centre, CIRCLE* c, double deg);
// Turns the line as _roundp, rebuilt as _moveorgl rebuilds it. False, l unchanged, when the
// result is not finite.
TANGREL_API bool _roundl(const LPoint* centre, LINE* l, double deg);
// Mirrors p: mode 1 in the Y axis, 2 through the origin, any other in the X axis. False, p
// unchanged, when it is not finite.
TANGREL_API bool _pmirror(LPoint* p, int mode);
// Mirrors the circle's centre and ends as _pmirror; in the axes the ends swap so that the arc
// still runs counter-clockwise from Ps to Pe. Dir becomes 1; Arc and EndsSet stay. False, c
// unchanged, when the result is not finite.
TANGREL_API bool _cmirror(CIRCLE* c, int mode);
// Mirrors the line as _pmirror: a segment through its mirrored ends, an unbounded line by its
// coefficients (without ends); Dir becomes 1. False, l unchanged, when the result is not finite.
TANGREL_API bool _lmirror(LINE* l, int mode);
// Divides the segment into n equal steps: pts[i] = Ps + i (Pe - Ps) / n for i = 0 .. n - 1 (x, y
// only). False when Segment is not set; true with nothing written for n <= 0; false with nothing
// written when a point is not finite.
TANGREL_API bool _dividl(const LINE* l, int n, LPoint* pts);
// Divides the arc from Ps to Pe (counter-clockwise) into n equal angles: pts[i] the arc's point
// i steps from Ps for i = 0 .. n - 1, each a CopyPoint of a fresh point (name emptied, z = 0).
// False when Arc is not set; true with nothing written for n <= 0; false with nothing written
// when a point is not finite.
TANGREL_API bool _dividc(const CIRCLE* c, int n, LPoint* pts);

// Circles tangent to three entities.

// The circles touching l1, l2 and c: o1 with t1c on c, t1a on l1 and t1b on l2, o2 with t2c,
// t2a and t2b (circles Dir 1, no ends, head kept; points x, y only). Crossing lines: radius
// marches along their bisector (_ssdiv), upwards, downwards for c's Dir 0; parallel lines: the
// circles of half their distance. A lone solution fills both. False, outs alone, when none.
TANGREL_API bool _ssrr(CIRCLE* o1, LPoint* t1c, LPoint* t1a, LPoint* t1b, CIRCLE* o2, LPoint* t2c,
                       LPoint* t2a, LPoint* t2b, const LINE* l1, const LINE* l2, const CIRCLE* c);
// The circle touching the three lines into out (Dir 1, no ends, head kept), its centre where
// two bisectors of _ssdiv cross, with the feet of the perpendiculars t1, t2, t3 on l1, l2, l3
// (x, y only). False, the outs left alone, when l1 is parallel to both others, no centre forms
// or a value is not finite.
TANGREL_API bool _sssr(CIRCLE* out, LPoint* t1, LPoint* t2, LPoint* t3, const LINE* l1,
                       const LINE* l2, const LINE* l3);
// The circles touching l, c1 and c2 by radius marches: o1 with t1a on c1, t1b on c2 and t1c on
// l, o2 with t2a, t2b, t2c (circles Dir 1, no ends, head kept; points x, y only). The centre
// lies on the side of l that _plwhitch names l's Dir; a circle whose Dir is 0 is touched from
// inside. A lone solution is copied into o2 and its points, heads included. False, the outs
// left alone, when none is found.
TANGREL_API bool _srrr(CIRCLE* o1, LPoint* t1a, LPoint* t1b, LPoint* t1c, CIRCLE* o2, LPoint* t2a,
                       LPoint* t2b, LPoint* t2c, const LINE* l, const CIRCLE* c1, const CIRCLE* c2);
// The circle touching c1, c2 and c3 by radius marches into out (Dir 1, no ends, head kept), its
// touching points t1, t2, t3 on them (x, y only); a circle whose Dir is 0 is touched from
// inside. False, the outs left alone, when none is found.
TANGREL_API bool _rrrr(CIRCLE* out, LPoint* t1, LPoint* t2, LPoint* t3, const CIRCLE* c1,
                       const CIRCLE* c2, const CIRCLE* c3);
}
