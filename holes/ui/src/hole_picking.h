// Picking drawing entities for the hole-position tab: points and circle centres that become hole
// positions, the entity under the cursor, and the entity whose information is shown. Every pick
// takes the nearest candidate of a kind within the tolerance, the first in the order the
// candidates are listed of equally near ones; kinds are tried in turn (points, then circles, then
// lines), so a farther point still wins over a nearer circle. With groups, the member groups' (one
// level deep) entities are candidates of their kind beside the top level's, listed after it.
#pragma once

#include "document/document.h"

struct HolePickOptions {
  bool Circles = true;  // circle centres give positions
  bool Groups = false;  // member groups (one level deep) are searched too
};

// What a click takes: one of the positions, or the point a drawing entity gives.
struct HolePick {
  int Position = -1;  // index of the position taken; -1 when Point comes from the drawing
  LPoint Point;
};

// The nearest point within the tolerance of p among the positions, the top-level point entities
// and the member groups' points moved by their group's offset, listed in that order; when there
// is none, the centre of the circle whose outline passes nearest to p (named "<circle>Org"), of
// the top level and the member groups (moved) alike. False when none.
bool FindHolePick(TCal& cal, const MARRY<LPoint>& positions, const LPoint& p, double tolerance,
                  const HolePickOptions& options, HolePick& out);

// The entity under the cursor, member groups' at their stored coordinates: the nearest point
// (kPointCode, out := the point), else the nearest circle (kCircleCode, out := where the line from
// its centre through p meets it; 0 when neither meeting point is near p), else the nearest
// top-level line (kLineCode, out := the foot from p); 0 for none.
int PickEntityAt(TCal& cal, const LPoint& p, double tolerance, bool groups, LPoint& out);

// The entity at p for the information dialogs: the nearest point, else circle, else line, member
// groups' at their stored coordinates. One of the pointers is set; false when none.
struct EntityAt {
  const MPoint* Point = nullptr;
  const MCircle* Circle = nullptr;
  const MLine* Line = nullptr;
};
bool FindEntityAt(TCal& cal, const LPoint& p, double tolerance, bool groups, EntityAt& out);

// Equal coordinates after the zero snap of each difference.
bool SamePosition(const LPoint& a, const LPoint& b);
