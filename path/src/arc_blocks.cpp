#include "arc_blocks.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "path/arc_resolution.h"

namespace {

// A little more than the resolution, for the rounding of the difference of two written values.
constexpr double kStep = kProgramResolution * (1 + 1e-6);

// The radius word: negative for an arc that turns more than a half turn.
std::string RadiusWord(double radius, double sweep) {
  return std::string("R").append(Number(sweep > std::numbers::pi ? -radius : radius));
}

std::string CentreWords(double i, double j) {
  // Appended rather than "literal" + temporary, on which GCC 12 warns falsely (-Wrestrict).
  return std::string("I").append(Number(i)).append("J").append(Number(j));
}

// How far the distances of the centre at offsets o from `from` to `from` and to `to` differ.
double RadiusMiss(const WrittenPoint& from, const WrittenPoint& to, const WrittenPoint& o) {
  return std::fabs(std::hypot(o.x, o.y) - std::hypot(to.x - from.x - o.x, to.y - from.y - o.y));
}

// The written centre offsets from `from` nearest the offsets to (x, y), and the grid points around
// them.
std::vector<WrittenPoint> GridAround(const WrittenPoint& from, double x, double y) {
  std::vector<WrittenPoint> offsets;
  const double i0 = Written(x - from.x);
  const double j0 = Written(y - from.y);
  for (int di = -1; di <= 1; ++di) {
    for (int dj = -1; dj <= 1; ++dj) {
      offsets.push_back(
          {Written(i0 + di * kProgramResolution), Written(j0 + dj * kProgramResolution)});
    }
  }
  return offsets;
}

// The centre offsets from `from` of the arc the control runs to `to`: the grid point nearest the
// element's centre where its distances from both ends differ by the resolution at most; else, of
// the grid points around the centre and around its foot on the bisector of the written ends (where
// one is always near enough to it), the nearest to the centre among those that do.
WrittenPoint CentreOffsets(const TRIMLINE& e, const WrittenPoint& from, const WrittenPoint& to) {
  const double cx = e.Center.x;
  const double cy = e.Center.y;
  const WrittenPoint nearest{Written(cx - from.x), Written(cy - from.y)};
  if (RadiusMiss(from, to, nearest) <= kStep) {
    return nearest;
  }
  const double mx = (from.x + to.x) / 2;
  const double my = (from.y + to.y) / 2;
  const double ux = to.x - from.x;
  const double uy = to.y - from.y;
  const double along = ((cx - mx) * ux + (cy - my) * uy) / (ux * ux + uy * uy);
  std::vector<WrittenPoint> offsets = GridAround(from, cx, cy);
  for (const WrittenPoint& o : GridAround(from, cx - along * ux, cy - along * uy)) {
    offsets.push_back(o);
  }
  WrittenPoint best = nearest;
  double bestMiss = NoDistance;
  double bestOff = NoDistance;
  for (const WrittenPoint& o : offsets) {
    const double miss = RadiusMiss(from, to, o);
    const double off = std::hypot(from.x + o.x - cx, from.y + o.y - cy);
    const bool better =
        miss <= kStep ? bestMiss > kStep || off < bestOff : bestMiss > kStep && miss < bestMiss;
    if (better) {
      best = o;
      bestMiss = miss;
      bestOff = off;
    }
  }
  return best;
}

// The centre a control finds for the arc by R from `from` to `to`: on the bisector of the two, left
// of the way from `from` to `to` for a counter-clockwise arc the short way round.
WrittenPoint CentreOfRadius(const WrittenPoint& from, const WrittenPoint& to, double radius,
                            bool longWay, int g) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double chord = std::hypot(dx, dy);
  const double h = std::sqrt(std::max(0.0, radius * radius - chord * chord / 4));
  const double side = (g == kCounterClockwiseArc) != longWay ? 1 : -1;
  return {from.x + dx / 2 - side * h * dy / chord, from.y + dy / 2 + side * h * dx / chord};
}

bool Neighbours(const PlotWriter& w, const WrittenPoint& a, const WrittenPoint& b) {
  return std::fabs(a.x - b.x) <= kStep && std::fabs((a.y - b.y) * w.Path.SecondAxisFactor) <= kStep;
}

}  // namespace

ArcBlock ArcBlockOf(const PlotWriter& w, const TRIMLINE& e, const WrittenPoint& from,
                    const WrittenPoint& to) {
  const double sweep = ArcSweep(e);
  if (Neighbours(w, from, to)) {
    if (sweep <= std::numbers::pi) {
      return {ArcBlockKind::Straight, to, ""};
    }
    return {ArcBlockKind::WholeCircle, from,
            CentreWords(Written(e.Center.x - from.x), Written(e.Center.y - from.y))};
  }
  const WrittenPoint c = CentreOffsets(e, from, to);
  if (w.Post.r != 0) {
    const double chord = std::hypot(to.x - from.x, to.y - from.y);
    double radius = Written(
        std::max(std::hypot(c.x, c.y), std::hypot(to.x - from.x - c.x, to.y - from.y - c.y)));
    // Rounded below half the chord, the radius would leave the control no centre.
    if (2 * radius < chord) {
      radius = Written(radius + kProgramResolution);
    }
    const WrittenPoint found = CentreOfRadius(from, to, radius, sweep > std::numbers::pi, e.G);
    if (std::hypot(found.x - from.x - c.x, found.y - from.y - c.y) <= kStep) {
      return {ArcBlockKind::Arc, to, RadiusWord(radius, sweep)};
    }
  }
  return {ArcBlockKind::Arc, to, CentreWords(c.x, c.y)};
}

std::string UnturnedArcWords(const PlotWriter& w, const TRIMLINE& e) {
  if (w.Post.r == 0) {
    return CentreWords(e.Center.x - e.Start.x, e.Center.y - e.Start.y);
  }
  return RadiusWord(e.R, ArcSweep(e));
}
