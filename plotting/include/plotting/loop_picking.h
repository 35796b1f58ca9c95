// The picked loops of the path tab: what the tab holds of them, whether a found loop is held
// already, and the corner at which a held loop starts.
#pragma once

#include "contours/edge_records.h"
#include "contours/edge_search.h"
#include "document/document.h"
#include "document/marry.h"

// What the path tab holds of the drawing as it was when the user picked on it. A picked loop names
// the drawing's lines and arcs by their places in its lists, so it holds only while the drawing
// keeps them there; the rest was made from the picks. All of it goes together (Clear) when the
// drawing is replaced or moved as a whole.
struct DrawingPicks {
  // The picked loops, the outer contour first.
  IEdgeRoots EdgeRoots;
  // The contour search's state: BuildRoot is the loop being found, RootHeld whether one was
  // found. It stays bound to its drawing (Cal) through Clear.
  EdgeSearchState EdgeSearch;
  // The contours the last pocket was built from.
  TrimRoots PocketRoots;
  // The last pocket's crossings of its contours and the start of every block of its path.
  MARRY<LPoint> MarkPoints;
  // Where the cuts of the pocket or offset path last refused came nearer to the walls or islands
  // than the cutter radius.
  MARRY<LPoint> TooNearMarks;

  void Clear();
};

// Whether one of the held loops is the loop: the same entities in the same cyclic order, or a
// closed loop run the other way.
bool IsHeldLoop(const IEdgeRoots& held, const IEdgeRoot& loop);

// Of the held loops that hold the drawing's entity nearest to the point within the tolerance, the
// corner nearest to the point within the tolerance (the first of equally near ones, in the order
// of the loops and their corners) becomes its loop's start (an open loop stays as it is). True
// when a corner was hit; the loops are unchanged otherwise.
bool RestartHeldLoop(const TCal& cal, IEdgeRoots& held, const LPoint& point, double tolerance);
