// Contour offset and its clean-up.
#include "pocketing/contour_offset.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "contours/loop_measures.h"
#include "loop_booleans.h"
#include "loop_distance.h"
#include "loop_slicing.h"
#include "offset_chain_curves.h"
#include "shaped_offset.h"

using namespace pocketing;

namespace {

// A point of the offset closer than the distance less this to the contour gives its part away.
constexpr double kDistanceSlack = 1e-6;
// Points of a ring judged by one search of the elements near them: at least the least, more (up
// to the most) while they lie within the span, in distances, of the first, so that few more
// elements come near them than near one.
constexpr int kLeastPointsPerSearch = 3;
constexpr int kMostPointsPerSearch = 12;
constexpr double kSearchSpan = 1.5;

// Whether the loop runs the way of the contour, or encloses too little area to tell.
bool RunsLike(const TrimLines& loop, double wantedArea) {
  const double area = LoopSignedArea(loop);
  return !EnclosesArea(area, loop) || (area > 0) == (wantedArea > 0);
}

}  // namespace

namespace {

// OffsetTrimLines, the offset made by chain, which fills result.
template <typename Chain>
bool OffsetWith(Chain chain, TrimLines& result, double& length, double distance) {
  result.Lines.Clear();
  result.Failed = 0;
  if (!(distance >= 0) || !std::isfinite(distance)) {
    return false;
  }
  if (!chain()) {
    return false;
  }
  length = TrimLinesLength(result);
  return true;
}

}  // namespace

bool OffsetTrimLines(const TrimLines& source, TrimLines& result, const char* name, double& length,
                     int side, double distance) {
  return OffsetWith(
      [&] { return OffsetChain(source, side, distance, name, OffsetChainOptions{}, result); },
      result, length, distance);
}

namespace {

// KeepDistantParts of a ring and a source whose shapes are known; where ownRing (ring itself) is
// given and the ring meets itself nowhere and keeps the distance all round, its elements are
// taken over as the one loop (ownRing is left empty, whole set): they are what copying them
// would make.
int KeepDistant(const TrimLines& ring, const LoopShapes& ringShapes, TrimLines* ownRing,
                const TrimLines& source, const LoopShapes& sourceShapes, double distance,
                MARRY<TrimLines>& out, bool& whole) {
  whole = false;
  const double wanted = LoopSignedArea(source);
  if (!EnclosesArea(wanted, source)) {
    return 0;
  }
  const std::vector<LoopSlice> slices = SliceLoops({&ring}, {&ringShapes});
  const LoopDistance near(sourceShapes, distance);
  std::vector<char> keep(slices.size(), 1);
  for (size_t i = 0; i < slices.size(); ++i) {
    // Points that follow each other along the slice lie close together: a few share one search.
    const std::vector<XY> points =
        slices[i].StartNode < 0 ? CurvePoints(ringShapes.Curves) : SlicePoints(slices[i]);
    const int count = static_cast<int>(points.size());
    for (int k = 0; k < count && keep[i];) {
      int n = std::min(kLeastPointsPerSearch, count - k);
      while (n < kMostPointsPerSearch && k + n < count &&
             std::max(std::fabs(points[k + n].x - points[k].x),
                      std::fabs(points[k + n].y - points[k].y)) <= kSearchSpan * distance) {
        ++n;
      }
      if (near.WithinAny(points.data() + k, n, distance - kDistanceSlack)) {
        keep[i] = 0;
      }
      k += n;
    }
  }
  MARRY<TrimLines> loops;
  if (ownRing != nullptr && slices.size() == 1 && slices[0].StartNode < 0 && keep[0]) {
    TrimLines taken;
    TakeLoop(taken, *ownRing);
    taken.Mark = 0;
    taken.Failed = 0;
    AddTaken(loops, taken);
    whole = true;
  } else {
    StitchSlices(slices, keep, loops);
  }
  int count = 0;
  for (int i = 0; i < loops.Count; ++i) {
    if (RunsLike(loops.Data[i], wanted)) {
      AddTaken(out, loops.Data[i]);
      ++count;
    }
  }
  return count;
}

}  // namespace

int KeepDistantParts(const TrimLines& ring, const TrimLines& source, double distance,
                     MARRY<TrimLines>& out) {
  bool whole = false;
  return KeepDistant(ring, ShapesOf(ring), nullptr, source, ShapesOf(source), distance, out, whole);
}

int OffsetLoopRegions(const TrimLines& loop, MARRY<TrimLines>& out, const char* name, int side,
                      double distance) {
  return OffsetShapedLoop(loop, ShapesOf(loop), out, name, side, distance, nullptr);
}

int OffsetShapedLoop(const TrimLines& loop, const LoopShapes& shapes, MARRY<TrimLines>& out,
                     const char* name, int side, double distance, LoopShapes* kept) {
  TrimLines ring;
  double length = 0;
  const bool made = OffsetWith(
      [&] {
        return OffsetChain(loop, shapes.Curves, side, distance, name, OffsetChainOptions{}, ring);
      },
      ring, length, distance);
  if (!made || length == 0) {
    return 0;
  }
  LoopShapes ringShapes = ShapesOf(ring);
  bool whole = false;
  const int n = KeepDistant(ring, ringShapes, &ring, loop, shapes, distance, out, whole);
  if (kept != nullptr && n == 1) {
    *kept = whole ? std::move(ringShapes) : ShapesOf(out.Data[out.Count - 1]);
  }
  return n;
}
