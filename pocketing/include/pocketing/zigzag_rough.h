// Zigzag roughing: the inside of a closed loop cleared by parallel straight cuts along scan lines,
// joined into back-and-forth paths by links that follow the loop.
#pragma once

#include <vector>

#include "document/marry.h"
#include "path/trimline.h"

// Where a scan line crosses a loop: the loop, the element, the position along it and the point.
struct LineCrossing {
  int Loop = 0;  // of several loops scanned together
  int Element = 0;
  double T = 0;
  LPoint Point;
};

// The crossings of the loop's G 1 to G 3 elements with the line x = value (vertical) or
// y = value, in element order. Each element counts the points where it passes the line, its
// lower end included and its upper end not, so that a vertex the loop runs through counts once, a
// vertex where it only touches the line from one side twice or not at all, and an element lying
// along the line not at all: the crossings always pair up into the stretches inside the loop.
std::vector<LineCrossing> FindLineCrossings(const TrimLines& loop, bool vertical, double value);

// Direction codes of the scan lines: 0 horizontal from the bottom, 1 horizontal from the top,
// 2 vertical from the left, 3 vertical from the right, 4 vertical from the middle outwards,
// 5 horizontal from the middle outwards.
inline constexpr int kZigzagDirections = 6;

// Empties result and, unless the loop is dead or empty or the step is not a usable length,
// clears the loop's inside with scan lines step apart (at most lineLimit of them) in the given
// direction: lines 0 to 3 start one step inside the loop's bounds, lines 4 and 5 at their middle,
// going out to either side in turn; scanning stops at the first line outside the bounds. Every
// stretch of every line inside the loop is cut ("<prefix><line>"). A cut is joined to the cut
// before it by a link along the loop ("<prefix><line>link<piece>") when the loop between them
// stays between their two scan lines; cuts that cannot be joined so begin further paths. The
// paths are appended to result, the loop is marked dead and 1 returned; otherwise 0 with the loop
// unchanged.
int ZigzagRough(MARRY<TrimLines>& result, TrimLines& loop, double step, const char* prefix,
                int lineLimit, int direction);

// As ZigzagRough, for the area inside loop and outside every island (loops inside loop that do not
// overlap each other and touch it at single points at most): the scan lines stop at the islands,
// and a link runs along the loop or the island its two cuts end on, so that nothing is cut inside
// an island. The islands are left unchanged.
int ZigzagRough(MARRY<TrimLines>& result, TrimLines& loop, const MARRY<TrimLines>& islands,
                double step, const char* prefix, int lineLimit, int direction);
