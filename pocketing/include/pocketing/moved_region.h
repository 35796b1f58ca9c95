// A pocket's area with its walls and islands moved by a distance, as the offset path of the
// pocket's path moves the pocket: what the moved path may cut and the clearance it keeps there.
#pragma once

#include "pocketing/cut_clearance.h"

// The pocket a path was built as: the area it cuts, its cutter and the side into the area.
struct PocketBounds {
  CutRegion Region;   // the area of the part the pocket cuts
  double Radius = 0;  // the radius of the cutter it was built for
  int Side = 1;       // the offset side (1 left, 0 right) that moves its walls into the area
};

// The area the cuts of a moved pocket's path may cut, and the clearance they keep from its walls
// and islands.
struct MovedBounds {
  CutRegion Region;
  double Clearance = 0;
};

// The pocket moved by distance (0 or more) to the side (1 left, 0 right). Into its area (the
// pocket's own side): its own region with the radius plus the distance, the walls and islands
// moved in with their corners rounded where they part. Out of it: the region with its walls and
// islands moved out as lines and arcs, carried on to sharp corners where they part, as the same
// area drawn larger (RegionMovedOut), with the radius.
MovedBounds MovePocketBounds(const PocketBounds& pocket, int side, double distance);

// The region with its walls and islands moved out of its area by distance (0 or more): each
// element moved as it runs (lines parallel, arcs about their centres) and carried on to its
// neighbours' where they part; where moved walls close a bay, the hole they leave is an island,
// and an island narrower than twice the distance is gone.
CutRegion RegionMovedOut(const CutRegion& region, double distance);
