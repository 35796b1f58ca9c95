/*
 * Samples a curve at points about Pitch apart along its length. MakePoints runs the parameter t
 * from 0 to GetEndParam, calling StepAtPitch for each trial. StepAtPitch shrinks or grows dt until
 * the chord from the last accepted point is no longer than the pitch. Pitch, Divisor and StepEnd
 * are shared between the two, and each MakePoints call resets them.
 */
#include <algorithm>
#include <climits>
#include <cmath>

#include "curve_points.h"
#include "path/ipol.h"
#include "tangrel/tangrel.h"

// NaN gives 0. Other values are clamped to half of INT_MAX, then truncated toward zero: 3.9 gives
// 3 and -3.9 gives -3.
int TruncToInt(double value) {
  if (!(value == value)) {
    return 0;
  }
  constexpr double kLimit = INT_MAX / 2;
  return static_cast<int>(std::trunc(std::clamp(value, -kLimit, kLimit)));
}

IPOL::IPOL(int kind) : Kind(kind) {}

void IPOL::GetPoint(LPoint&, double) {}

void IPOL::Prepare() {
  Prepared = 1;
}

void IPOL::Rebuild() {
  Prepare();
}

double IPOL::GetEndParam() {
  return Input.Count - 1;
}

void IPOL::CopyInputToOutput() {
  Output.Clear();
  Output.Append(Input);
}

// A return of 1 or -1 means retry with the changed dt. A return of 0 means a point was accepted or
// the end was reached, or a zero chord doubled dt.
int IPOL::StepAtPitch(LPoint& previous, LPoint& current, double& t, double& dt) {
  // A trial never runs past the end: once the end point lies within one pitch the run is over.
  const bool reachesEnd = !(t + dt < StepEnd);
  const double a = reachesEnd ? StepEnd : t + dt;
  LPoint p;
  GetPoint(p, a);
  if (!IsFinitePoint(p)) {
    dt /= Divisor;
    return 1;
  }
  const double d = _pplength(&previous, &p);
  const double e = ZeroSnap(d - Pitch);
  if (reachesEnd && e <= 0) {
    t = StepEnd;
    return 0;
  }
  if (d == 0) {
    dt = std::min(2 * dt, StepEnd);
    return 0;
  }
  // A chord more than 10 past the pitch cuts dt by the factor Divisor, for example 0.2 to 0.02.
  if (e > 10) {
    dt /= Divisor;
    return 1;
  }
  // A chord slightly too long trims dt by a Divisor-th: with Divisor 10, dt 0.5 becomes 0.45.
  if (e > 0) {
    dt -= dt / Divisor;
    return -1;
  }
  // A short chord grows dt back and makes Divisor ten times finer. Once Divisor reaches 1e15, the
  // short point is accepted.
  if (e < 0) {
    dt += dt / Divisor;
    Divisor *= 10;
    if (Divisor < 1e15) {
      dt -= dt / Divisor;
      return -1;
    }
  }
  current = p;
  t = a;
  Output.Add(p);
  previous = p;
  return 0;
}

bool IPOL::MakePoints(double pitch) {
  Pitch = pitch;
  Output.Clear();
  if (!(pitch > 0) || !std::isfinite(pitch) || !HasEnoughPoints()) {
    return false;
  }
  LPoint first;
  GetPoint(first, 0);
  const double tEnd = GetEndParam();
  LPoint last;
  GetPoint(last, tEnd);
  if (!IsFinitePoint(first) || !IsFinitePoint(last) || !std::isfinite(tEnd)) {
    return false;
  }
  Output.Add(first);
  LPoint previous = first;
  LPoint current = first;
  double t = 0;
  // The kinds above 2 do not run their parameter over the point indexes.
  const double firstStep = Kind > 2 ? 0.2 : pitch;
  double dt = firstStep;
  Divisor = 10.0;
  StepEnd = tEnd;
  // Trials since the last accepted point: a curve that cannot be followed stops here.
  long stalled = 0;
  // One slot is kept free so the end point can still be added.
  while (t < tEnd && stalled < MaxStallTrials && Output.Count < MaxPoints - 1) {
    const int count = Output.Count;
    const int r = StepAtPitch(previous, current, t, dt);
    stalled = Output.Count == count ? stalled + 1 : 0;
    if (r != 0) {
      continue;
    }
    Divisor = 10.0;
    if (ZeroSnap(dt) == 0) {
      dt = firstStep;
    }
  }
  // The curve's end point closes the output, even when the loop stopped on stalls or the point
  // limit.
  Output.Add(last);
  return true;
}

bool None::MakePoints(double pitch) {
  Pitch = pitch;
  CopyInputToOutput();
  return true;
}
