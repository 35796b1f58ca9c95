// Elements that run along a path's rings, or there and back along each other.
#include "ring_tracks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "contours/loop_measures.h"
#include "loop_booleans.h"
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

double Dot(const XY& a, const XY& b) {
  return a.x * b.x + a.y * b.y;
}

// Whether some ring moves into its area and every ring that moves out of its area lies within one
// that moves into its area; areas holds the rings' signed areas.
bool MovesIntoRings(const std::vector<TrimLines>& rings, const std::vector<double>& areas,
                    const std::vector<char>& inward) {
  std::vector<size_t> holders;
  for (size_t r = 0; r < rings.size(); ++r) {
    if (inward[r]) {
      holders.push_back(r);
    }
  }
  // The largest first: it holds the most.
  std::sort(holders.begin(), holders.end(),
            [&](size_t a, size_t b) { return std::fabs(areas[a]) > std::fabs(areas[b]); });
  for (size_t r = 0; r < rings.size(); ++r) {
    if (!inward[r] && std::none_of(holders.begin(), holders.end(),
                                   [&](size_t q) { return LoopWithin(rings[r], rings[q]); })) {
      return false;
    }
  }
  return !holders.empty();
}

// Elements first to first + sides.size() - 1 cut into spans of one side each, in order.
std::vector<RingTracks::Span> Spans(const std::vector<int>& sides, int first) {
  std::vector<RingTracks::Span> spans;
  for (size_t from = 0; from < sides.size();) {
    size_t to = from + 1;
    while (to < sides.size() && sides[to] == sides[from]) {
      ++to;
    }
    spans.push_back({first + static_cast<int>(from), first + static_cast<int>(to), sides[from]});
    from = to;
  }
  return spans;
}

}  // namespace

RingTracks::RingTracks(std::vector<TrimLines> rings, const TrimLines& cuts, int side)
    : Rings(std::move(rings)),
      Side(side),
      Near(Pointers(Rings), kOnTrack),
      Cuts({&cuts}, kOnTrack) {
  std::vector<double> areas;
  for (size_t r = 0; r < Rings.size(); ++r) {
    RingOf.insert(RingOf.end(), Rings[r].Lines.Count, static_cast<int>(r));
    areas.push_back(LoopSignedArea(Rings[r]));
    Inward.push_back((areas[r] > 0) == (side != 0));
  }
  IntoRings = MovesIntoRings(Rings, areas, Inward);
}

// Whether c runs back along cuts of the path all its length: at its ends and at points between
// them some cut passes that runs the other way there.
bool RingTracks::RunsBackAlongCuts(const Curve& c) const {
  for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
    const XY p = PointAt(c, t);
    const XY u = TangentAt(c, t);
    const std::vector<const Curve*> near = Cuts.Near(Widened({p.x, p.x, p.y, p.y}, kOnTrack));
    if (std::none_of(near.begin(), near.end(), [&](const Curve* s) {
          return DistanceTo(*s, p) <= kOnTrack && Dot(u, TangentAt(*s, NearestPosition(*s, p))) < 0;
        })) {
      return false;
    }
  }
  return true;
}

bool RingTracks::OnRing(const LPoint& p) const {
  return Near.Within(ToXY(p), kOnTrack);
}

bool RingTracks::InsideRing(const XY& p) const {
  return std::any_of(Rings.begin(), Rings.end(),
                     [&](const TrimLines& ring) { return PointInLoop(ToPoint(p), ring) == 1; });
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
  if (along.empty()) {
    return IntoRings && RunsBackAlongCuts(c) && !InsideRing(PointAt(c, 0.5)) ? kNoSide : Side;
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

std::vector<RingTracks::Span> RingTracks::SpansOf(const TrimLines& run, int first, int last) const {
  std::vector<int> sides;
  for (int i = first; i < last; ++i) {
    sides.push_back(SideOf(run.Lines.Data[i]));
  }
  for (const Span& s : Spans(sides, first)) {
    if (s.Side == kNoSide && !OnRing(run.Lines.Data[s.First].Start) &&
        !OnRing(run.Lines.Data[s.Last - 1].End)) {
      std::fill(sides.begin() + (s.First - first), sides.begin() + (s.Last - first), Side);
    }
  }
  return Spans(sides, first);
}

}  // namespace pocketing
