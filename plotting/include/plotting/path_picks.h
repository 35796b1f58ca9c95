// What a click on the path tab's drawing picks for the current path, and which path point a
// click or a right-button release removes.
#pragma once

#include "document/document.h"
#include "path/plot.h"

// Index of the path point nearest to the cursor within the tolerance, the first of equally near
// ones; -1 when none.
int FindPathPointAt(const TPlot& plot, const LPoint& cursor, double tolerance);

struct PathPickRequest {
  LPoint Cursor;
  double Tolerance = 0;
  bool CircleCentres = false;  // a circle's outline gives its centre
  // An approach tool is down: its marker and cursor points of the last preview lead to the
  // approach point.
  bool Approach = false;
  LPoint ApproachMarker;
  LPoint ApproachCursor;
  LPoint ApproachPoint;
};

// The point a default click adds to the path, the kinds tried in this order: a point (the start
// point, a path point, which may be picked again, or a document point, hidden ones too), with
// CircleCentres the centre of a circle whose outline passes the cursor (named after the circle
// with "Org"), and with Approach the approach point when the cursor is at the marker or the
// preview's cursor point. Within a kind the nearest to the cursor, the first of equally near ones
// (of points, the start point, then the path's, then the document's). False when nothing is under
// the cursor.
bool FindPathPick(const TCal& cal, const TPlot& plot, const PathPickRequest& request, LPoint& out);
