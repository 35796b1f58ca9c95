// Contour offset and its clean-up.
#include "pocketing/contour_offset.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "contours/loop_measures.h"
#include "known_offset.h"
#include "loop_booleans.h"
#include "loop_distance.h"
#include "loop_slicing.h"
#include "offset_chain_curves.h"

using namespace pocketing;

namespace {

// Points of a ring judged by one search of the elements near them: at least the least, more (up
// to the most) while they lie within the span, in distances, of the first, so that few more
// elements come near them than near one.
constexpr int kLeastPointsPerSearch = 3;
constexpr int kMostPointsPerSearch = 12;
constexpr double kSearchSpan = 1.5;

// Whether the loop, of the given signed area, runs the way of the contour, or encloses too little
// area to tell.
bool RunsLike(const TrimLines& loop, double area, double wantedArea) {
  return !EnclosesArea(area, loop) || (area > 0) == (wantedArea > 0);
}

// What the offset and its clean-up read of a source: its shapes and area (its length is left 0).
KnownLoop ShapesAndArea(const TrimLines& loop) {
  return {ShapesOf(loop), LoopSignedArea(loop), 0};
}

// The loops KeepDistant appended: how many, whether the one loop is the ring taken whole, and
// the signed area of the last.
struct KeptParts {
  int Count = 0;
  bool Whole = false;
  double LastArea = 0;
};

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

// Which parts of a cleaned offset are kept by their sense: those that run the way the contour
// runs, or either way.
enum class KeptSense { Contour, Either };

// KeepDistantParts of a ring and a source whose shapes and area are known, keeping the parts of
// the given sense; where ownRing (ring itself) is given and the ring meets itself nowhere and keeps
// the distance all round, its elements are taken over as the one loop (ownRing is left empty):
// they are what copying them would make.
KeptParts KeepDistant(const TrimLines& ring, const LoopShapes& ringShapes, TrimLines* ownRing,
                      const TrimLines& source, const KnownLoop& known, double distance,
                      KeptSense sense, MARRY<TrimLines>& out) {
  KeptParts kept;
  const double wanted = known.Area;
  if (!EnclosesArea(wanted, source)) {
    return kept;
  }
  const std::vector<LoopSlice> slices = SliceLoops({&ring}, {&ringShapes});
  const LoopDistance near(known.Shapes, distance);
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
      // A point closer than the distance less touching gives its part away, so that a corridor
      // as wide as twice the distance keeps the run along it and one narrower by more than
      // rounding does not.
      if (near.WithinAny(points.data() + k, n, distance - TouchTolerance(points[k]))) {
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
    kept.Whole = true;
  } else {
    StitchSlices(slices, keep, loops);
  }
  for (int i = 0; i < loops.Count; ++i) {
    const double area = LoopSignedArea(loops.Data[i]);
    if (sense == KeptSense::Either || RunsLike(loops.Data[i], area, wanted)) {
      AddTaken(out, loops.Data[i]);
      ++kept.Count;
      kept.LastArea = area;
    }
  }
  return kept;
}

}  // namespace

int KeepDistantParts(const TrimLines& ring, const TrimLines& source, double distance,
                     MARRY<TrimLines>& out) {
  return KeepDistant(ring, ShapesOf(ring), nullptr, source, ShapesAndArea(source), distance,
                     KeptSense::Contour, out)
      .Count;
}

namespace {

// OffsetKnownLoop keeping the parts of the given sense.
int OffsetAndKeep(const TrimLines& loop, const KnownLoop& known, MARRY<TrimLines>& out,
                  const char* name, int side, double distance, KeptSense sense, KnownLoop* next) {
  TrimLines ring;
  double length = 0;
  const bool made = OffsetWith(
      [&] {
        return OffsetChain(loop, known.Shapes.Curves, side, distance, name, OffsetChainOptions{},
                           ring);
      },
      ring, length, distance);
  if (!made || length == 0) {
    return 0;
  }
  LoopShapes ringShapes = ShapesOf(ring);
  const KeptParts kept = KeepDistant(ring, ringShapes, &ring, loop, known, distance, sense, out);
  if (next != nullptr && kept.Count == 1) {
    const TrimLines& last = out.Data[out.Count - 1];
    next->Shapes = kept.Whole ? std::move(ringShapes) : ShapesOf(last);
    next->Area = kept.LastArea;
    next->Length = kept.Whole ? length : TrimLinesLength(last);
  }
  return kept.Count;
}

}  // namespace

int OffsetLoopRegions(const TrimLines& loop, MARRY<TrimLines>& out, const char* name, int side,
                      double distance) {
  return OffsetKnownLoop(loop, ShapesAndArea(loop), out, name, side, distance, nullptr);
}

int OffsetLoopAndHoles(const TrimLines& loop, MARRY<TrimLines>& out, int side, double distance) {
  return OffsetKnownLoopAndHoles(loop, ShapesAndArea(loop), out, side, distance);
}

int OffsetKnownLoopAndHoles(const TrimLines& loop, const KnownLoop& known, MARRY<TrimLines>& out,
                            int side, double distance) {
  const bool outward = (known.Area > 0) != (side != 0);
  return OffsetAndKeep(loop, known, out, "", side, distance,
                       outward ? KeptSense::Either : KeptSense::Contour, nullptr);
}

int OffsetKnownLoop(const TrimLines& loop, const KnownLoop& known, MARRY<TrimLines>& out,
                    const char* name, int side, double distance, KnownLoop* next) {
  return OffsetAndKeep(loop, known, out, name, side, distance, KeptSense::Contour, next);
}
