// The geometry of the two approaches of a Trim-mode path: the quarter arc of the arc approach and
// the straight lead of the line approach, tangent to a line or circle of the drawing at the point
// where the cut begins or ends.
#pragma once

#include "path/trimline.h"
#include "tangrel/records.h"

// Moves the point to the nearest of sixteen points of the circle (every 30 and 45 degrees; a tie
// keeps the earlier of 0, 30, 45, 60, 90, 120, 135, 150, 180, 330, 315, 300, 270, 240, 225, 210
// degrees). The point becomes nameless, with z 0. Always true.
bool SnapToCircleAngle(const CIRCLE& circle, LPoint& point);

// The reference of an approach, as the last preview found it.
struct ApproachTarget {
  int Kind = 0;  // 0 the line, 1 the circle
  LINE Line;
  CIRCLE Circle;
  // +1 or -1: the side of the reference on which an arc's centre lies: the +y side of a line
  // (+x of a vertical one), the inside of a circle.
  int Side = 1;
  // Line approach along a line: the far end of the range on the cursor's side, which gives the
  // direction of the lead.
  LPoint Marker;
};

// Whether the point lies on the reference: on the line taken as unbounded, or on the circle.
bool IsOnApproachReference(const ApproachTarget& target, const LPoint& point);

// The centre and far end of the arc approach's quarter arc of radius r, tangent to the reference
// at a: the centre lies r from a on the target's side; the far end is a turned about it by -90
// degrees for choices 0 and 3, by +90 for 1 and 2. False, with both outs untouched, when a does
// not lie on the reference, r is not a positive number or the side is not +1 or -1.
bool ArcApproachPoints(const ApproachTarget& target, const LPoint& a, double r, int choice,
                       LPoint& centre, LPoint& farEnd);

// The arc approach at the end of the segment just built (choice 0 and 2 entries, 1 and 3 exits;
// 0 and 1 counter-clockwise) with the names "Ap<count>_...". Fills out2 and, with compensation,
// out1 (the caller appends segment, out2, out1) and may change the segment's end point and
// compensation flag; an exit hands the segment's Z-move kind to its last block, so that the move
// in depth comes after the retreat. Returns 2 or 3, the number of blocks; 0, with nothing
// changed, when no direction was chosen, the arc cannot be built, or an entry would move the end
// of an arc segment off its circle.
int MakeArcAproch(const ApproachTarget& target, int count, int choice, TRIMLINE& segment,
                  TRIMLINE& out1, TRIMLINE& out2, double radius);

// The line approach: a straight lead of the given distance along the line towards its marker,
// or along the circle's clockwise tangent; with compensation an extra move of the compensation
// mark (choices 2 and 3 put the far end the cutter radius beside it). Results and refusals as
// MakeArcAproch; also 0 when the lead has no direction.
int MakeLineAproch(const ApproachTarget& target, int count, int choice, TRIMLINE& segment,
                   TRIMLINE& out1, TRIMLINE& out2, double distance, double cutterDiameter);
