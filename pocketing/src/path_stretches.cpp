// Rings and open stretches of a run.
#include "path_stretches.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "box_sweep.h"
#include "contours/loop_crossings.h"
#include "contours/loop_measures.h"
#include "loop_booleans.h"
#include "loop_shapes.h"

namespace pocketing {

Box Widened(const Box& b, double margin) {
  return {b.Left - margin, b.Right + margin, b.Bottom - margin, b.Top + margin};
}

const TrimLines& RunPart(const TrimLines& run, int first, int last, TrimLines& part) {
  if (first == 0 && last == run.Lines.Count) {
    return run;
  }
  part.Lines.Append(run.Lines.Data + first, last - first);
  return part;
}

int Along(const Curve& c, const Curve& track) {
  if (c.Arc != track.Arc || c.Length <= kPointTolerance) {
    return 0;
  }
  if (c.Arc &&
      (Distance(c.Center, track.Center) > kOnTrack || std::fabs(c.R - track.R) > kOnTrack)) {
    return 0;
  }
  // The middle first: neighbours share an end but seldom run along each other.
  const XY middle = PointAt(c, 0.5);
  if (DistanceTo(track, middle) > kOnTrack || DistanceTo(track, c.Start) > kOnTrack ||
      DistanceTo(track, c.End) > kOnTrack) {
    return 0;
  }
  const XY u = TangentAt(c, 0.5);
  const XY v = TangentAt(track, NearestPosition(track, middle));
  return u.x * v.x + u.y * v.y > 0 ? 1 : -1;
}

// Whether track lies on the line or circle of c (c not a point).
bool SameCourse(const Curve& c, const Curve& track) {
  if (c.Arc != track.Arc) {
    return false;
  }
  if (c.Arc) {
    return Distance(c.Center, track.Center) <= kOnTrack && std::fabs(c.R - track.R) <= kOnTrack;
  }
  const XY u = {(c.End.x - c.Start.x) / c.Length, (c.End.y - c.Start.y) / c.Length};
  auto off = [&](const XY& p) {
    return std::fabs((p.x - c.Start.x) * u.y - (p.y - c.Start.y) * u.x);
  };
  return off(track.Start) <= kOnTrack && off(track.End) <= kOnTrack;
}

namespace {

// Whether c and track share a stretch of their line or circle longer than a point.
bool SharesStretch(const Curve& c, const Curve& track) {
  if (c.Length <= kOnTrack || track.Length <= kOnTrack || !SameCourse(c, track)) {
    return false;
  }
  double a = PositionOf(c, track.Start);
  double b = PositionOf(c, track.End);
  if (a > b) {
    std::swap(a, b);
  }
  return (std::min(1.0, b) - std::max(0.0, a)) * c.Length > kOnTrack;
}

// Finds the elements that begin at a point: their starts sorted by x, searched by a window of
// the point tolerance.
class StartsIndex {
 public:
  explicit StartsIndex(const TrimLines& run) : Run(run) {
    for (int i = 0; i < run.Lines.Count; ++i) {
      Starts.push_back({run.Lines.Data[i].Start.x, i});
    }
    std::sort(Starts.begin(), Starts.end());
  }

  // The elements from..to that begin at p, the latest first.
  std::vector<int> StartingAt(const LPoint& p, int from, int to) const {
    std::vector<int> found;
    auto it = std::lower_bound(Starts.begin(), Starts.end(), std::make_pair(p.x - kWindow, -1));
    for (; it != Starts.end() && it->first <= p.x + kWindow; ++it) {
      const int i = it->second;
      if (i >= from && i <= to && SamePoint(Run.Lines.Data[i].Start, p)) {
        found.push_back(i);
      }
    }
    std::sort(found.rbegin(), found.rend());
    return found;
  }

 private:
  static constexpr double kWindow = 1e-8;
  const TrimLines& Run;
  std::vector<std::pair<double, int>> Starts;
};

// Whether some element of the loop runs back along another of its elements (the loop encloses
// nothing on either side of them), or with overlapsToo shares a stretch with another either way.
bool RunsAlongItself(const TrimLines& loop, bool overlapsToo) {
  const LoopShapes shapes = ShapesOf(loop);
  auto runsAlong = [&](int i, int k) {
    const Curve& c = shapes.Curves[i];
    const Curve& track = shapes.Curves[k];
    // A curve runs along a track only where its middle lies on it, within the track's bounds (their
    // rounding allowed for twice): neighbours, which share an end, seldom do.
    const XY middle = PointAt(c, 0.5);
    const Box& bounds = shapes.Bounds[k];
    const double reach = 2 * kOnTrack;
    const bool middleNear = middle.x >= bounds.Left - reach && middle.x <= bounds.Right + reach &&
                            middle.y >= bounds.Bottom - reach && middle.y <= bounds.Top + reach;
    return (middleNear && Along(c, track) < 0) || (overlapsToo && SharesStretch(c, track));
  };
  // An element along another, or sharing a stretch with it, comes within the reach of its bounds
  // (twice the reach allows for their rounding).
  return ForMeetingPairs(
      shapes.Bounds.size(), [&](size_t i) -> const Box& { return shapes.Bounds[i]; }, 2 * kOnTrack,
      [&](int a, int b) { return runsAlong(a, b) || runsAlong(b, a); });
}

// Whether each element of the loop is a cut the offset moves (G 1 to 3) and begins where the one
// before ends: gaps and elements left out join their neighbours without a corner to roll round.
bool Unbroken(const TrimLines& loop) {
  for (int i = 0; i < loop.Lines.Count; ++i) {
    const TRIMLINE& e = loop.Lines.Data[i];
    if (e.G < kFeedMotion || e.G > kCounterClockwiseArc ||
        (i > 0 && !SamePoint(loop.Lines.Data[i - 1].End, e.Start))) {
      return false;
    }
  }
  return true;
}

bool CrossesItself(const TrimLines& loop) {
  IEdgeIndexPoints crossings;
  return FindSelfCrossings(crossings, loop) > 0;
}

// Whether elements first to last - 1 of the run make a ring: unbroken, they enclose an area and
// never run back along themselves (a pocket's link and the pass it retraces are no ring); with
// simple, they never cross themselves nor run along themselves either way. area receives their
// signed area where they are unbroken.
bool IsRing(const TrimLines& run, int first, int last, bool simple, double& area) {
  TrimLines part;
  const TrimLines& ring = RunPart(run, first, last, part);
  if (!Unbroken(ring)) {
    return false;
  }
  area = LoopSignedArea(ring);
  return EnclosesArea(area, ring) && !RunsAlongItself(ring, simple) &&
         !(simple && CrossesItself(ring));
}

// The first element of the shortest ring from open on that ends with element j, -1 when none;
// area receives the ring's signed area.
int RingStart(const TrimLines& run, const StartsIndex& starts, int open, int j, bool simple,
              double& area) {
  for (int i : starts.StartingAt(run.Lines.Data[j].End, open, j)) {
    if (IsRing(run, i, j + 1, simple, area)) {
      return i;
    }
  }
  return -1;
}

}  // namespace

std::vector<PathStretch> SplitIntoStretches(const TrimLines& run, bool simpleRings) {
  const StartsIndex starts(run);
  std::vector<PathStretch> stretches;
  int open = 0;
  for (int j = 0; j < run.Lines.Count; ++j) {
    double area = 0;
    const int first = RingStart(run, starts, open, j, simpleRings, area);
    if (first < 0) {
      continue;
    }
    if (open < first) {
      stretches.push_back({open, first, false});
    }
    stretches.push_back({first, j + 1, true, area});
    open = j + 1;
  }
  if (open < run.Lines.Count) {
    stretches.push_back({open, run.Lines.Count, false});
  }
  return stretches;
}

}  // namespace pocketing
