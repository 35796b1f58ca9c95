// Rings and open stretches of a run.
#include "path_stretches.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// Finds the elements that begin at a point: their starts filed by x in buckets twice the window
// wide, so that the starts within the window of a point lie in its bucket or the ones beside it.
// Points far out (or no number) are looked up among the starts sorted by x instead.
class StartsIndex {
 public:
  explicit StartsIndex(const TrimLines& run)
      : Run(run), Next(static_cast<size_t>(run.Lines.Count), -1) {
    size_t size = 16;
    while (size < 2 * Next.size()) {
      size *= 2;
    }
    Heads.assign(size, -1);
    for (int i = 0; i < run.Lines.Count; ++i) {
      int64_t bucket = 0;
      if (BucketOf(run.Lines.Data[i].Start.x, bucket)) {
        int& head = Heads[Slot(bucket)];
        Next[static_cast<size_t>(i)] = head;
        head = i;
      }
    }
  }

  // The elements from..to that begin at p (within the window of p's x, then the same point), the
  // latest first, into found (replaced).
  void StartingAt(const LPoint& p, int from, int to, std::vector<int>& found) const {
    found.clear();
    const auto consider = [&](int i, double x) {
      if (i >= from && i <= to && x >= p.x - kWindow && x <= p.x + kWindow &&
          SamePoint(Run.Lines.Data[i].Start, p)) {
        found.push_back(i);
      }
    };
    int64_t bucket = 0;
    // Starts within the window of a point well inside the filed range are all filed.
    if (std::fabs(p.x) < kFiledLimit / 2 && BucketOf(p.x, bucket)) {
      for (int64_t b = bucket - 1; b <= bucket + 1; ++b) {
        for (int i = Heads[Slot(b)]; i >= 0; i = Next[static_cast<size_t>(i)]) {
          const double x = Run.Lines.Data[i].Start.x;
          int64_t own = 0;
          if (BucketOf(x, own) && own == b) {
            consider(i, x);
          }
        }
      }
    } else {
      const std::vector<std::pair<double, int>>& starts = Sorted();
      auto it = std::lower_bound(starts.begin(), starts.end(), std::make_pair(p.x - kWindow, -1));
      for (; it != starts.end() && it->first <= p.x + kWindow; ++it) {
        consider(it->second, it->first);
      }
    }
    std::sort(found.rbegin(), found.rend());
  }

 private:
  static constexpr double kWindow = 1e-8;
  // Buckets of x are this wide: two points within the window lie in one bucket or in neighbours.
  static constexpr double kBucket = 2 * kWindow;
  // Starts whose x is this large, or no number, are not filed. Below it a bucket is found to a
  // small part of its width, so that the starts within the window of a point lie in its bucket or
  // a neighbour however the division rounds.
  static constexpr double kFiledLimit = 1e6;

  static bool BucketOf(double x, int64_t& bucket) {
    if (!(std::fabs(x) < kFiledLimit)) {
      return false;
    }
    bucket = static_cast<int64_t>(std::floor(x / kBucket));
    return true;
  }

  size_t Slot(int64_t bucket) const {
    const uint64_t mixed = static_cast<uint64_t>(bucket) * 0x9E3779B97F4A7C15ULL;
    return static_cast<size_t>(mixed >> 32) & (Heads.size() - 1);
  }

  // The starts sorted by x, made when a point first needs them.
  const std::vector<std::pair<double, int>>& Sorted() const {
    if (Starts.empty()) {
      for (int i = 0; i < Run.Lines.Count; ++i) {
        Starts.push_back({Run.Lines.Data[i].Start.x, i});
      }
      std::sort(Starts.begin(), Starts.end());
    }
    return Starts;
  }

  const TrimLines& Run;
  std::vector<int> Heads;  // the last element filed in each slot, -1 for none
  std::vector<int> Next;   // the element filed before each in its slot
  mutable std::vector<std::pair<double, int>> Starts;
};

// Whether some element of a loop, given by its shapes, runs back along another of its elements
// (the loop encloses nothing on either side of them), or with overlapsToo shares a stretch with
// another either way.
bool RunsAlongItself(const ShapesPart& shapes, bool overlapsToo) {
  auto runsAlong = [&](int i, int k) {
    const Curve& c = shapes.Curves[i];
    const Curve& track = shapes.Curves[k];
    // A curve runs along a track only where its middle lies on it, within the track's bounds (their
    // rounding allowed for twice): neighbours, which share an end, seldom do.
    const XY middle = PointAt(c, 0.5);
    const bool middleNear =
        shapes.Bounds[k].Meets(Box{middle.x, middle.x, middle.y, middle.y}, 2 * kOnTrack);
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
// signed area where they are unbroken. shapes: those of the run's elements.
bool IsRing(const TrimLines& run, const ShapesPart& shapes, int first, int last, bool simple,
            double& area) {
  TrimLines part;
  const TrimLines& ring = RunPart(run, first, last, part);
  if (!Unbroken(ring)) {
    return false;
  }
  area = LoopSignedArea(ring);
  return EnclosesArea(area, ring) &&
         !RunsAlongItself(shapes.Part(static_cast<size_t>(first), static_cast<size_t>(last)),
                          simple) &&
         !(simple && CrossesItself(ring));
}

// The first element of the shortest ring from open on that ends with element j, -1 when none;
// area receives the ring's signed area; found is a list to fill.
int RingStart(const TrimLines& run, const ShapesPart& shapes, const StartsIndex& starts, int open,
              int j, bool simple, double& area, std::vector<int>& found) {
  starts.StartingAt(run.Lines.Data[j].End, open, j, found);
  for (int i : found) {
    if (IsRing(run, shapes, i, j + 1, simple, area)) {
      return i;
    }
  }
  return -1;
}

}  // namespace

std::vector<PathStretch> SplitIntoStretches(const TrimLines& run, const ShapesPart& shapes,
                                            bool simpleRings) {
  const StartsIndex starts(run);
  std::vector<PathStretch> stretches;
  std::vector<int> found;  // kept for every element: it takes storage once
  int open = 0;
  for (int j = 0; j < run.Lines.Count; ++j) {
    double area = 0;
    const int first = RingStart(run, shapes, starts, open, j, simpleRings, area, found);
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
