// Contour offset and its clean-up.
#include "pocketing/contour_offset.h"

#include <algorithm>
#include <cmath>

#include "contours/loop_measures.h"
#include "loop_booleans.h"
#include "loop_distance.h"
#include "loop_slicing.h"
#include "pocketing/offset_chain.h"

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

bool OffsetTrimLines(const TrimLines& source, TrimLines& result, const char* name, double& length,
                     int side, double distance) {
  result.Lines.Clear();
  result.Failed = 0;
  if (!(distance >= 0) || !std::isfinite(distance)) {
    return false;
  }
  if (!OffsetChain(source, side, distance, name, OffsetChainOptions{}, result)) {
    return false;
  }
  length = TrimLinesLength(result);
  return true;
}

namespace {

// KeepDistantParts; where ownRing (ring itself) is given and the ring meets itself nowhere and
// keeps the distance all round, its elements are taken over as the one loop (ownRing is left
// empty): they are what copying them would make.
int KeepDistant(const TrimLines& ring, TrimLines* ownRing, const TrimLines& source, double distance,
                MARRY<TrimLines>& out) {
  const double wanted = LoopSignedArea(source);
  if (!EnclosesArea(wanted, source)) {
    return 0;
  }
  const std::vector<LoopSlice> slices = SliceLoops({&ring});
  const LoopDistance near({&source}, distance);
  std::vector<char> keep(slices.size(), 1);
  for (size_t i = 0; i < slices.size(); ++i) {
    // Points that follow each other along the slice lie close together: a few share one search.
    const std::vector<XY> points = SlicePoints(slices[i]);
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
    TrimLines whole;
    TakeLoop(whole, *ownRing);
    whole.Mark = 0;
    whole.Failed = 0;
    AddTaken(loops, whole);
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
  return KeepDistant(ring, nullptr, source, distance, out);
}

int OffsetLoopRegions(const TrimLines& loop, MARRY<TrimLines>& out, const char* name, int side,
                      double distance) {
  TrimLines ring;
  double length = 0;
  if (!OffsetTrimLines(loop, ring, name, length, side, distance) || length == 0) {
    return 0;
  }
  return KeepDistant(ring, &ring, loop, distance, out);
}
