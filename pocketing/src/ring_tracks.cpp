// Elements that run along a path's rings.
#include "ring_tracks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "contours/loop_measures.h"
#include "path_stretches.h"

namespace pocketing {

namespace {

// How far beside an element its sides are tested.
constexpr double kSideStep = 1e-5;

std::vector<const TrimLines*> Pointers(const std::vector<TrimLines>& rings) {
  std::vector<const TrimLines*> pointers;
  for (const TrimLines& ring : rings) {
    pointers.push_back(&ring);
  }
  return pointers;
}

}  // namespace

RingTracks::RingTracks(std::vector<TrimLines> rings, int side)
    : Rings(std::move(rings)), Side(side), Near(Pointers(Rings), kOnTrack) {
  for (size_t r = 0; r < Rings.size(); ++r) {
    RingOf.insert(RingOf.end(), Rings[r].Lines.Count, static_cast<int>(r));
    Inward.push_back((LoopSignedArea(Rings[r]) > 0) == (side != 0));
  }
}

int RingTracks::SideOf(const TRIMLINE& e) const {
  const Curve c = CurveOf(e);
  if (c.Length <= kPointTolerance || Rings.empty()) {
    return Side;
  }
  std::vector<int> along;
  for (int i : Near.NearIndices(Widened(BoundsOf(c), kOnTrack))) {
    if (Along(c, Near.Element(i)) != 0) {
      along.push_back(RingOf[i]);
    }
  }
  std::sort(along.begin(), along.end());
  along.erase(std::unique(along.begin(), along.end()), along.end());
  // The middle of e stepped a hair to its left and to its right: the area a ring encloses may be
  // narrower there than the distance.
  const XY middle = PointAt(c, 0.5);
  const XY t = TangentAt(c, 0.5);
  const LPoint left = ToPoint({middle.x - t.y * kSideStep, middle.y + t.x * kSideStep});
  const LPoint right = ToPoint({middle.x + t.y * kSideStep, middle.y - t.x * kSideStep});
  int votes = 0;  // for the left side
  for (int r : along) {
    const bool leftInside = PointInLoop(left, Rings[r]) == 1;
    const bool rightInside = PointInLoop(right, Rings[r]) == 1;
    votes += (leftInside == Inward[r] ? 1 : 0) - (rightInside == Inward[r] ? 1 : 0);
  }
  if (votes == 0) {
    return Side;
  }
  return votes > 0 ? 1 : 0;
}

}  // namespace pocketing
