// The chamfer tool's segments: across the corner where two drawing elements meet, from the
// element picked second to the one picked first, at the chamfer distance from the corner.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "document/document.h"
#include "plotting/construction_picks.h"

// A line (kind kPickedLine) or a circle (kPickedCircle) taking part in a chamfer.
struct ChamferElement {
  int Kind = 0;
  const LINE* Line = nullptr;
  const CIRCLE* Circle = nullptr;
};

inline ChamferElement LineElement(const LINE& line) {
  return {kPickedLine, &line, nullptr};
}
inline ChamferElement CircleElement(const CIRCLE& circle) {
  return {kPickedCircle, nullptr, &circle};
}
// The first pick of kind kPickedLine (line) or kPickedCircle (circle).
inline ChamferElement PickedElement(int kind, const LINE& line, const CIRCLE& circle) {
  return kind == kPickedLine ? LineElement(line) : CircleElement(circle);
}

// The candidate segments of a chamfer between first and second with distance d. The corner is
// the crossing of the unbounded lines, or for a pair with a circle the crossing on both elements
// nearer the cursor. The ends are where the circle of radius d about the corner crosses each
// element within its extent. Every pair of an end on second and an end on first gives a segment
// from the one to the other, in the order of the crossings; at most four. None without a corner,
// without ends, or for a distance that is not positive.
struct ChamferCandidates {
  std::array<LINE, 4> Lines;
  int Count = 0;
};
ChamferCandidates ChamferLines(const ChamferElement& first, const ChamferElement& second,
                               const LPoint& cursor, double d);

// The candidate nearest the cursor (perpendicular distance where the foot lies on the segment,
// else the distance to its nearer end), the first of equally near ones; none when there is none.
std::optional<LINE> NearestChamfer(const ChamferCandidates& candidates, const LPoint& cursor);

// The chamfer a second pick builds with each picked element: the nearest candidate between the
// first pick and each picked line (the first pick taken as the first element), then between each
// picked circle and the first pick (the circle taken as the first element).
std::vector<LINE> ChamfersWith(const ChamferElement& firstPick, const EntityPicks& picks,
                               const LPoint& cursor, double d);
