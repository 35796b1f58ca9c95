#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "curves/ipol.h"
#include "document/element_tests.h"
#include "tangrel/tangrel.h"

int TruncToInt(double value) {
  if (!(value == value)) {
    return 0;
  }
  constexpr double kLimit = INT_MAX / 2;
  return static_cast<int>(std::trunc(std::clamp(value, -kLimit, kLimit)));
}

namespace {

// The parameter steps of the last accepted points, from which the next step is foreseen: on a
// smooth curve the step changes slowly, so the first trial of the next point mostly lies within
// the tolerance already.
class StepHistory {
 public:
  // Records the step just accepted and returns the step to try first for the next point.
  double Next(double accepted) {
    Last[2] = Last[1];
    Last[1] = Last[0];
    Last[0] = accepted;
    Known = std::min(Known + 1, 3);
    if (Known < 3) {
      return accepted;
    }
    // The quadratic through the last three steps, trusted only near the last one.
    const double foreseen = 3 * Last[0] - 3 * Last[1] + Last[2];
    return foreseen > accepted / 2 && foreseen < 2 * accepted ? foreseen : accepted;
  }

 private:
  double Last[3] = {};
  int Known = 0;
};

}  // namespace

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
  if (e > 10) {
    dt /= Divisor;
    return 1;
  }
  if (e != 0 && NextStep(dt, d)) {
    return -1;
  }
  current = p;
  t = a;
  Accept(p);
  previous = p;
  ShortStep = 0;
  LongStep = 0;
  // The step that would have met the pitch exactly: the next point's steps are foreseen from it.
  dt *= Pitch / d;
  return 0;
}

bool IPOL::NextStep(double& dt, double d) {
  // The chord grows about in proportion to the step: scale the step by the error, at most
  // doubling it (a chord can grow faster, as from a point where the curve stands still), kept
  // inside the steps known to fall short and to overshoot.
  if (d < Pitch) {
    ShortStep = std::max(ShortStep, dt);
  } else {
    LongStep = LongStep == 0 ? dt : std::min(LongStep, dt);
  }
  double next = dt * std::min(Pitch / d, 2.0);
  if (LongStep != 0 && !(next > ShortStep && next < LongStep)) {
    next = ShortStep + (LongStep - ShortStep) / 2;
  }
  if (next == dt || next <= ShortStep || (LongStep != 0 && next >= LongStep)) {
    // The steps cannot be told apart any more: a short chord is taken as it is; after a long
    // one the longest short step is tried again, or a shorter step when none fell short yet.
    if (d < Pitch) {
      return false;
    }
    next = ShortStep != 0 ? ShortStep : dt / 2;
  }
  dt = next;
  return true;
}

void IPOL::Accept(const LPoint& p) {
  if (InRun) {
    RunPoints.push_back(p.x);
    RunPoints.push_back(p.y);
  } else {
    Output.Add(p);
  }
}

int IPOL::AcceptedCount() const {
  return Output.Count + static_cast<int>(RunPoints.size() / 2);
}

bool IPOL::MakePoints(double pitch) {
  const std::vector<double> points = WalkPoints(pitch);
  const int n = static_cast<int>(points.size() / 2);
  Output.GrowBy(n);
  for (int i = 0; i < n; ++i) {
    Output.Add(LPoint(points[2 * i], points[2 * i + 1]));
  }
  return n > 0;
}

std::vector<double> IPOL::WalkPoints(double pitch) {
  Pitch = pitch;
  Output.Clear();
  if (!(pitch > 0) || !std::isfinite(pitch) || !HasEnoughPoints()) {
    return {};
  }
  LPoint first;
  GetPoint(first, 0);
  const double tEnd = GetEndParam();
  LPoint last;
  GetPoint(last, tEnd);
  if (!IsFinitePoint(first) || !IsFinitePoint(last) || !std::isfinite(tEnd)) {
    return {};
  }
  // Accepted points are gathered from here to the end of the walk, however it ends.
  struct Run {
    IPOL& Curve;
    ~Run() {
      Curve.InRun = false;
      Curve.RunPoints.clear();
    }
  } run{*this};
  InRun = true;
  Accept(first);
  LPoint previous = first;
  LPoint current = first;
  double t = 0;
  // The kinds above 2 do not run their parameter over the point indexes.
  const double firstStep = Kind > 2 ? 0.2 : pitch;
  double dt = firstStep;
  Divisor = 10.0;
  StepEnd = tEnd;
  ShortStep = 0;
  LongStep = 0;
  // Trials since the last accepted point: a curve that cannot be followed stops here.
  long stalled = 0;
  StepHistory steps;
  // A step this small cannot be told apart from none: the curve cannot be followed further.
  const double smallestStep = tEnd * kParameterResolution;
  while (t < tEnd && stalled < MaxStallTrials && dt > smallestStep &&
         AcceptedCount() < MaxPoints - 1) {
    const int count = AcceptedCount();
    const int r = StepAtPitch(previous, current, t, dt);
    stalled = AcceptedCount() == count ? stalled + 1 : 0;
    if (r != 0) {
      continue;
    }
    Divisor = 10.0;
    if (AcceptedCount() != count) {
      dt = steps.Next(dt);
    }
    if (ZeroSnap(dt) == 0) {
      dt = firstStep;
    }
  }
  Accept(last);
  return std::move(RunPoints);
}

bool None::MakePoints(double pitch) {
  Pitch = pitch;
  CopyInputToOutput();
  return true;
}
