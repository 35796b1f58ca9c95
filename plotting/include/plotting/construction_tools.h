// What the construction tools build from the entities under the cursor: the same list serves
// the preview, which draws it, and the click, which adds it to the drawing.
#pragma once

#include <vector>

#include "document/document.h"
#include "plotting/construction_picks.h"

// Lines and circles built by a tool, in the order they are built.
struct BuiltShapes {
  std::vector<LINE> Lines;
  std::vector<CIRCLE> Circles;
};

// The perpendicular to each picked line through the base point, unbounded.
std::vector<LINE> PerpendicularLines(const EntityPicks& picks, const LPoint& base);

// The parallel to each picked line at distance d on the cursor's side (a segment stays a
// segment), and the full circle concentric with each picked circle, d larger when the cursor
// lies on or outside it and d smaller inside. A circle that would have no positive radius is
// left out.
BuiltShapes Parallels(const EntityPicks& picks, const LPoint& cursor, double d);

// For each picked line, the point at distance d from the base point on the perpendicular to the
// line through it; the side follows the cursor's x offset from the line (its y offset when the x
// offset is 0): positive offsets go towards +y along the perpendicular (+x when it is horizontal).
std::vector<LPoint> PerpendicularPoints(const EntityPicks& picks, const LPoint& base,
                                        const LPoint& cursor, double d);

// The points at +d, then -d from the base point along each picked line that lie within the
// tolerance of the cursor.
std::vector<LPoint> PointsAlongLines(const EntityPicks& picks, const LPoint& base,
                                     const LPoint& cursor, double d, double tolerance);

// One point per pair of picked entities: the crossing of two lines taken as unbounded; for a
// pair with a circle, the crossing on both entities, the one nearer the cursor when two are.
// Line pairs first, then circle pairs, then each circle with each line.
std::vector<LPoint> CrossPoints(const EntityPicks& picks, const LPoint& cursor);

// The crossings of a first pick (a line or a circle, kind kPickedLine or kPickedCircle) with each
// picked entity: with two lines the crossing of the unbounded lines; with a circle every crossing
// that lies on both entities.
std::vector<LPoint> PickedCrossPoints(int kind, const LINE& firstLine, const CIRCLE& firstCircle,
                                      const EntityPicks& picks);

// The start and end points of each picked segment, then of each picked arc, with their names.
std::vector<LPoint> EndPoints(const EntityPicks& picks);
// The centre of each picked circle, with its name.
std::vector<LPoint> CentrePoints(const EntityPicks& picks);
// The point at the angle (degrees, counter-clockwise from +x) on each picked circle.
std::vector<LPoint> AnglePoints(const EntityPicks& picks, double angle);

// The unbounded axis line x = value (vertical) or y = value.
LINE AxisLine(bool vertical, double value);
// The crossing of the axis line with each picked line, then for each picked circle (taken
// whole) the crossing nearer the cursor.
std::vector<LPoint> AxisLinePoints(const LINE& axis, const EntityPicks& picks,
                                   const LPoint& cursor);
