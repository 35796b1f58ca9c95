// Picking drawing entities for the hole-position tab: points and circle centres that become hole
// positions, the entity under the cursor, and the entity whose information is shown.
#pragma once

#include "document/document.h"

struct HolePickOptions {
  bool Circles = true;  // circle centres give positions
  bool Groups = false;  // member groups (one level deep) are searched too
};

// The position a click at p gives: the first point entity within the tolerance, else the centre
// of the first circle through p (named "<circle>Org"), top level before member groups; member
// entities are moved by their group's offset. False when none.
bool FindHoleCandidate(TCal& cal, const LPoint& p, double tolerance, const HolePickOptions& options,
                       LPoint& out);

// The entity under the cursor: kPointCode (out := the point), kCircleCode (out := where the line
// from its centre through p meets it), kLineCode (out := the foot from p), 0 for none.
int PickEntityAt(TCal& cal, const LPoint& p, double tolerance, bool groups, LPoint& out);

// The first entity at p for the information dialogs: points, circles, lines of the top level,
// then of each member group when groups is set (at their stored coordinates). One of the
// pointers is set; false when none.
struct EntityAt {
  const MPoint* Point = nullptr;
  const MCircle* Circle = nullptr;
  const MLine* Line = nullptr;
};
bool FindEntityAt(TCal& cal, const LPoint& p, double tolerance, bool groups, EntityAt& out);

// Equal coordinates after the zero snap of each difference.
bool SamePosition(const LPoint& a, const LPoint& b);
