// Path elements: TRIMLINE, the chain TrimLines and the element's direction quadrant.
#pragma once

#include <cstdint>

#include "document/marry.h"
#include "tangrel/records.h"

// One path element: an arc about Center from Start to End when G is 2 or 3, else a straight
// move from Start to End.
struct TRIMLINE {
  LPoint Start;
  LPoint End;
  LPoint Center;
  char Label[256] = {};
  double R = 0.0;
  // 0 rapid, 1 feed, 2 clockwise arc, 3 counter-clockwise arc, 6 and 7 following a spline's
  // points, 40 to 42 from the block dialog.
  int32_t G = 1;
  int32_t Offset = 0;  // 1 switches cutter compensation on or off
  int32_t D = 10;      // offset number of the block dialog; 1 marks a cut made by a splitter
  // Depth action after the element: 0 none, 1 approach/retract toggle, 2 rapid to the initial
  // height, 3 plunge word, 4 ramp word, 5 descend along the element.
  int32_t ZMove = 0;
  int32_t Extra1 = 0;
  int32_t Extra2 = 0;
};

// Heads copied, coordinates through ZeroSnap, the label as text, the numbers as they are.
void ElementCopy(TRIMLINE& dst, const TRIMLINE& src);

// One path or one closed loop.
struct TrimLines {
  MARRY<TRIMLINE> Lines;
  uint8_t Mark = 0;
  uint8_t Failed = 0;  // an inward offset of this loop failed
};

// Direction quadrant of the element's chord: 1 to 4 counter-clockwise from +x, 0 when it has
// no length.
int TrimLineQuadrant(const TRIMLINE& element);

// The G code of the arc about centre from `from` to `to` that turns the short way: 3 when that
// is counter-clockwise, else 2 (also for a half turn from an angle above the other's, and for
// equal angles). Angles are taken as atan(dy / dx), plus pi where dx < 0.
int ShortTurnArcCode(const LPoint& centre, const LPoint& from, const LPoint& to);
