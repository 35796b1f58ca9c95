// What lies under the path tab's cursor: the hit test that snaps the cursor onto an object, the
// grid snap, and the entity whose information a double click shows.
#pragma once

#include "document/document.h"
#include "plotting/hit_index.h"
#include "tangrel/record_codes.h"

// Answers of HitTest besides 0 (nothing): the record codes of the kinds hit.
inline constexpr int kHitPoint = kPointCode;
inline constexpr int kHitCircle = kCircleCode;
inline constexpr int kHitLine = kLineCode;

// The pick aperture in drawing units: clipwidth screen pixels at the zoom factor, so that the
// same pixel distance picks at every zoom.
double PickApertureOf(int clipwidth, double zoom);

struct HitRequest {
  LPoint Start;   // the path's start point, a point among the document's
  LPoint Cursor;  // the cursor in drawing coordinates
  double Tolerance = 0;
  bool CircleCentres = false;  // circles are picked at their centres too
};

// The object under the cursor, the kinds tried in order: the points (the start point and the
// visible document points), the visible circles (at their centres when asked, and on their
// outlines), the visible lines. Within a kind the nearest wins, the first in array order of equally
// near ones (the start point before the document's, a circle's centre before its outline). point
// becomes a copy of the start point, document point or centre (1000), the outline point on the ray
// from the centre on the cursor's side (1001), the line's midpoint when that lies within the
// tolerance (1000) or the foot on the line (1002); made-up points are nameless. 0 when nothing is
// there: point then takes the cursor's x and y and keeps its head and z. Each array's cursor Now
// is left at the entity hit, else at its last index.
int HitTest(TCal& cal, HitIndex& index, const HitRequest& request, LPoint& point);

// The visible line, or circle, nearest to the cursor within the tolerance (a segment or arc only
// where it is drawn), the first in array order of equally near ones; -1 when none is there.
int NearestVisibleLine(const TCal& cal, const LPoint& cursor, double tolerance);
int NearestVisibleCircle(const TCal& cal, const LPoint& cursor, double tolerance);

struct SnapRequest {
  bool OnObjects = false;  // "OnObj": onto the object under the cursor
  bool Grid = false;       // "MouseClip": onto the grid
  double Step = 0;         // the grid's step
  HitRequest Hit;
};

// Snaps the point: onto the object under the cursor when asked and one is there (true), else
// onto the grid when asked: each coordinate rounded up to a multiple of the step. A step that is
// not a positive number leaves the point where it is.
bool SnapCursor(TCal& cal, HitIndex& index, const SnapRequest& request, LPoint& point);

// Rounds x and y up to multiples of step; false, with the point untouched, when the step is not
// a positive finite number.
bool SnapToGrid(LPoint& point, double step);

// The document entity a double click shows: points, circles (on the outline), lines, splines,
// the kinds in this order, hidden ones too; within a kind the nearest, the first in array order
// of equally near ones. Kind is the entity's record code, 0 when nothing is there.
struct InfoEntity {
  int Kind = 0;
  int Index = -1;
};
InfoEntity FindInfoEntity(const TCal& cal, const LPoint& cursor, double tolerance);
