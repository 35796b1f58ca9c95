#include "block_runs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// Points taken along a whole turn of either curve. Between two of them the distance to the other
// curve, a smooth function of the angle, rises above the larger of its values at the two by less
// than a ten-thousandth of the curves' mismatch.
constexpr int kSamplesPerTurn = 256;
constexpr int kFewestSamples = 8;

struct Point {
  double x = 0;
  double y = 0;
};

double Distance(const Point& a, const Point& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// The angle from a0 to a in the sense (clockwise or not), in [0, 2π).
double AngleFrom(double a0, double a, bool clockwise) {
  const double d = std::remainder(clockwise ? a0 - a : a - a0, kTurn);
  return d < 0 ? d + kTurn : d;
}

// A turning curve about a centre from the angle A0 through Sweep, its radius going from R0 to R1
// evenly with the angle; or, where Straight, the line from its start to its end.
struct Curve {
  bool Straight = false;
  bool Clockwise = false;
  Point C;
  double R0 = 0;
  double R1 = 0;
  double A0 = 0;
  double Sweep = 0;
  Point Start, End;

  Point At(double t) const {
    if (Straight) {
      return {Start.x + t * (End.x - Start.x), Start.y + t * (End.y - Start.y)};
    }
    const double a = A0 + (Clockwise ? -t : t) * Sweep;
    const double r = R0 + t * (R1 - R0);
    return {C.x + r * std::cos(a), C.y + r * std::sin(a)};
  }

  // How far the point lies from the curve: exact for a line and an arc of one radius; for a
  // radius that changes, the distance to the curve's point at the same angle (or to an end), no
  // less than the true one.
  double DistanceTo(const Point& p) const {
    const double toEnds = std::min(Distance(p, Start), Distance(p, End));
    if (Straight) {
      const double dx = End.x - Start.x;
      const double dy = End.y - Start.y;
      const double length2 = dx * dx + dy * dy;
      const double t = length2 > 0 ? ((p.x - Start.x) * dx + (p.y - Start.y) * dy) / length2 : 0;
      return t > 0 && t < 1 ? Distance(p, At(t)) : toEnds;
    }
    const double s = AngleFrom(A0, std::atan2(p.y - C.y, p.x - C.x), Clockwise);
    if (s > Sweep) {
      return toEnds;
    }
    const double r = R0 + s / Sweep * (R1 - R0);
    return std::min(toEnds, std::fabs(std::hypot(p.x - C.x, p.y - C.y) - r));
  }
};

Curve RunCurve(const BlockRun& run) {
  Curve c;
  c.Start = {run.From.x, run.From.y};
  c.End = {run.To.x, run.To.y};
  if (!IsArcCode(run.G)) {
    c.Straight = true;
    return c;
  }
  c.Clockwise = run.G == kClockwiseArc;
  c.C = {run.Centre.x, run.Centre.y};
  c.R0 = Distance(c.C, c.Start);
  c.R1 = Distance(c.C, c.End);
  c.A0 = std::atan2(c.Start.y - c.C.y, c.Start.x - c.C.x);
  c.Sweep = kTurn;
  if (!(run.From == run.To)) {
    const double s = AngleFrom(c.A0, std::atan2(c.End.y - c.C.y, c.End.x - c.C.x), c.Clockwise);
    c.Sweep = s > 0 ? s : kTurn;
  }
  return c;
}

Curve ArcCurve(const TRIMLINE& arc) {
  Curve c;
  c.Clockwise = arc.G == kClockwiseArc;
  c.C = {arc.Center.x, arc.Center.y};
  c.R0 = arc.R;
  c.R1 = arc.R;
  c.A0 = std::atan2(arc.Start.y - arc.Center.y, arc.Start.x - arc.Center.x);
  c.Sweep = ArcSweep(arc);
  c.Start = c.At(0);
  c.End = c.At(1);
  return c;
}

// Whether every point of a lies within the tolerance of b.
bool LiesAlong(const Curve& a, const Curve& b) {
  const double wanted = std::ceil(a.Sweep / kTurn * kSamplesPerTurn);
  const int n = wanted > kFewestSamples
                    ? static_cast<int>(std::min<double>(wanted, kSamplesPerTurn))
                    : kFewestSamples;
  for (int i = 0; i <= n; ++i) {
    // Written so that a distance that is no number fails.
    if (!(b.DistanceTo(a.At(static_cast<double>(i) / n)) <= kBlockTolerance)) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool RunsAlong(const BlockRun& run, const TRIMLINE& arc) {
  const Curve block = RunCurve(run);
  const Curve element = ArcCurve(arc);
  return LiesAlong(block, element) && LiesAlong(element, block);
}
