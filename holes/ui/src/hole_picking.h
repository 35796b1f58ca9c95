// Picking drawing entities for the hole-position tab: points and circle centres that become hole
// positions, the entity under the cursor, and the entity whose information is shown. The top
// level's entities are tried before the member groups' (one level deep): its points, then its
// circles, then its lines, then with groups those of the member groups. Within each of these
// classes the nearest candidate within the tolerance wins, the first in the order the candidates
// are listed of equally near ones; so a farther point still wins over a nearer circle, and a
// farther top-level entity over a nearer member.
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

// The nearest point within the tolerance of p among the positions and the top-level point
// entities, listed in that order; else the centre of the top-level circle whose outline passes
// nearest to p (named "<circle>Org"); else, with groups, the same for the member groups' points
// and circles moved by their group's offset. False when none.
bool FindHolePick(TCal& cal, const MARRY<LPoint>& positions, const LPoint& p, double tolerance,
                  const HolePickOptions& options, HolePick& out);

// The entity under the cursor: of the top level the nearest point (kPointCode, out := the point),
// else the nearest circle (kCircleCode, out := the cut of the line from its centre through p
// nearer to p; 0 when it is not near p), else the nearest line (kLineCode, out := the foot from
// p); then with groups the member groups' points and circles alike, at their stored coordinates
// (their lines are not tried); 0 for none.
int PickEntityAt(TCal& cal, const LPoint& p, double tolerance, bool groups, LPoint& out);

// The entity at p for the information dialogs: the nearest point, else circle, else line, of the
// top level, then of the member groups at their stored coordinates. One of the pointers is set;
// false when none.
struct EntityAt {
  const MPoint* Point = nullptr;
  const MCircle* Circle = nullptr;
  const MLine* Line = nullptr;
};
bool FindEntityAt(TCal& cal, const LPoint& p, double tolerance, bool groups, EntityAt& out);

// Equal coordinates after the zero snap of each difference.
bool SamePosition(const LPoint& a, const LPoint& b);
