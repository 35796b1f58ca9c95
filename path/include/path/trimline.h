// Path elements: TRIMLINE, the chain TrimLines and the element's direction quadrant.
#pragma once

#include <cstdint>

#include "document/marry.h"
#include "tangrel/records.h"

// Motion codes of an element (TRIMLINE::G). The block dialog also offers 40 to 42, written as
// straight moves.
inline constexpr int32_t kRapidMotion = 0;
inline constexpr int32_t kFeedMotion = 1;
inline constexpr int32_t kClockwiseArc = 2;
inline constexpr int32_t kCounterClockwiseArc = 3;
// A join that follows a spline of the drawing forwards or backwards; written as a feed move.
inline constexpr int32_t kFollowSplineForward = 6;
inline constexpr int32_t kFollowSplineBackward = 7;

// Depth actions (TRIMLINE::ZMove), taken after the element's line when depth passes are on.
inline constexpr int32_t kDepthNone = 0;
inline constexpr int32_t kDepthToggle = 1;  // down into the work or back up, by turns ("+ZM")
inline constexpr int32_t kDepthToInitialHeight = 2;  // rapid up to the initial height
inline constexpr int32_t kDepthPlunge = 3;           // the plunge word
inline constexpr int32_t kDepthRamp = 4;             // the ramp word
inline constexpr int32_t kDepthAlongElement = 5;     // the element itself descends to the pass

// Whether the motion code is one of the two arcs.
constexpr bool IsArcCode(int32_t g) {
  return g == kClockwiseArc || g == kCounterClockwiseArc;
}

// The motion code of an element run from its end to its start: an arc turns the other way, any
// other code stays.
constexpr int32_t ReversedMotion(int32_t g) {
  return IsArcCode(g) ? kClockwiseArc + kCounterClockwiseArc - g : g;
}

// One path element: an arc about Center from Start to End when G is an arc code, else a straight
// move from Start to End.
struct TRIMLINE {
  LPoint Start;
  LPoint End;
  LPoint Center;
  char Label[256] = {};
  double R = 0.0;
  int32_t G = kFeedMotion;  // motion code
  int32_t Offset = 0;       // 1 switches cutter compensation on or off
  int32_t D = 10;           // offset number of the block dialog; 1 marks a cut made by a splitter
  int32_t ZMove = kDepthNone;  // depth action after the element
  int32_t Extra1 = 0;
  int32_t Extra2 = 0;
};

// Whether the element is a rapid move (G 0).
inline bool IsRapid(const TRIMLINE& e) {
  return e.G == kRapidMotion;
}

// Heads copied, coordinates through ZeroSnap, the label as text, the numbers as they are.
void ElementCopy(TRIMLINE& dst, const TRIMLINE& src);
// The element copy writes every field: a copy is made without making a new element first.
inline void DefaultUncopiedFields(TRIMLINE&) {}

// One path or one closed loop.
struct TrimLines {
  MARRY<TRIMLINE> Lines;
  uint8_t Mark = 0;
  uint8_t Failed = 0;  // an inward offset of this loop failed
};

// Direction quadrant of the element's chord: 1 to 4 counter-clockwise from +x, 0 when it has
// no length.
int TrimLineQuadrant(const TRIMLINE& element);

// The motion code of the arc about centre from `from` to `to` that turns the short way:
// counter-clockwise or else clockwise (also for a half turn from an angle above the other's, and
// for equal angles). Angles are taken as atan(dy / dx), plus pi where dx < 0.
int ShortTurnArcCode(const LPoint& centre, const LPoint& from, const LPoint& to);
