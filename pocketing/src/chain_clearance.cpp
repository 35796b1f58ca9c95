// Clearance of a moved chain from its source.
#include "chain_clearance.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "band_bounds.h"

namespace pocketing {

namespace {

// A point closer than the distance less this to the source is too close.
constexpr double kDistanceSlack = 1e-6;
// Bounds this much farther apart than the distance keep a curve off an element's band, its
// rounding and touching allowed for.
constexpr double kBandClear = 1e-6;

// Whether box b lies inside box outer, at least margin from each of its edges.
bool Inside(const Box& b, const Box& outer, double margin) {
  return b.Left - margin >= outer.Left && b.Right + margin <= outer.Right &&
         b.Bottom - margin >= outer.Bottom && b.Top + margin <= outer.Top;
}

}  // namespace

ChainClearance::ChainClearance(LoopShapes source, double distance)
    : Distance(distance), Near(std::move(source), distance) {}

ChainClearance::ChainClearance(const std::vector<TrimLines>& rings, double distance, bool inward,
                               bool outside)
    : Distance(distance),
      Near(LoopPointers(rings), distance + kDistanceSlack),
      Inward(inward),
      Outside(outside) {
  for (const TrimLines& ring : rings) {
    Rings.emplace_back(ring);
  }
}

bool ChainClearance::InsideRings(const XY& p, const Box* clear) const {
  // Where no element of the rings comes near the segment from the point judged last, p lies on the
  // same side of each ring as that point: the points asked about follow each other along moved
  // elements, and most are told without a point test. Where both lie in the clear box, away from
  // its edges by more than the reach of that search, the search finds nothing.
  if (Judged && std::isfinite(p.x) && std::isfinite(p.y)) {
    const Box between{std::min(p.x, LastJudged.x), std::max(p.x, LastJudged.x),
                      std::min(p.y, LastJudged.y), std::max(p.y, LastJudged.y)};
    const bool inClear = clear != nullptr && Inside(between, *clear, 2 * kDistanceSlack);
    if (inClear || !Near.MeetsAny(between, kDistanceSlack)) {
      LastJudged = p;
      return LastInside;
    }
  }
  const LPoint point = ToPoint(p);
  bool inside = Outside;
  for (const PreparedLoop& ring : Rings) {
    inside = inside != (ring.Where(point) == 1);
  }
  Judged = std::isfinite(p.x) && std::isfinite(p.y);
  LastJudged = p;
  LastInside = inside;
  return inside;
}

bool ChainClearance::Keeps(const XY& p, const Box* clear) const {
  // No element lies closer to p than the distance where p lies that far inside the clear box.
  const bool apart = clear != nullptr && Inside(Box{p.x, p.x, p.y, p.y}, *clear, Distance);
  const auto farFromSource = [&] { return apart || !Near.Within(p, Distance - kDistanceSlack); };
  if (Rings.empty()) {
    return farFromSource();
  }
  if (Inward) {
    return farFromSource() && InsideRings(p, clear);
  }
  return Near.Within(p, Distance + kDistanceSlack) || InsideRings(p, clear);
}

void ChainClearance::DistantStretches(const Curve& c,
                                      std::vector<std::pair<double, double>>& kept) const {
  const Box own = BoundsOf(c);
  const Box box = {own.Left - Distance, own.Right + Distance, own.Bottom - Distance,
                   own.Top + Distance};
  // Nearness changes only where the curve crosses the bound of some element's band.
  std::vector<double>& cuts = CutsFound;
  cuts.assign({0, 1});
  Near.NearIndices(box, NearFound);
  // A box whose cells list no element: every element's bounds lie outside it.
  const Box* clear = NearFound.empty() ? &box : nullptr;
  for (int i : NearFound) {
    const Curve& s = Near.Element(i);
    // The band of a straight element lies within its bounds grown by the distance: where those lie
    // farther from the curve's, by far more than touching, the curve crosses no bound of it.
    if (!s.Arc && !Near.ElementBounds(i).Meets(own, Distance + kBandClear)) {
      continue;
    }
    for (const Curve& bound : BandBounds(s, Distance)) {
      CurveHit hits[2];
      const int n = LineCircleHits(c, bound, hits);
      for (int k = 0; k < n; ++k) {
        if (hits[k].Ta > 0 && hits[k].Ta < 1) {
          cuts.push_back(hits[k].Ta);
        }
      }
    }
  }
  std::sort(cuts.begin(), cuts.end());
  kept.clear();
  for (size_t k = 0; k + 1 < cuts.size(); ++k) {
    const double t0 = cuts[k];
    const double t1 = cuts[k + 1];
    if ((t1 - t0) * c.Length <= kPointTolerance || !Keeps(PointAt(c, (t0 + t1) / 2), clear)) {
      continue;
    }
    if (!kept.empty() && std::fabs(kept.back().second - t0) * c.Length <= kPointTolerance) {
      kept.back().second = t1;
    } else {
      kept.push_back({t0, t1});
    }
  }
}

void ChainClearance::DistantRuns(
    int count, const std::function<const TRIMLINE&(int k)>& elementAt,
    const std::function<void(const ChainPiece& piece, bool startsRun)>& visit) const {
  std::vector<std::pair<double, double>> kept;
  int last = -1;                // the element of the last piece kept
  bool lastReachesEnd = false;  // and whether that piece reaches the element's end
  LPoint lastEnd;               // and where it ends
  for (int k = 0; k < count; ++k) {
    const TRIMLINE& e = elementAt(k);
    const Curve c = CurveOf(e);
    DistantStretches(c, kept);
    for (const auto& [t0, t1] : kept) {
      const ChainPiece piece{k, ElementPiece(e, c, t0, t1)};
      const bool goesOn =
          lastReachesEnd && last == k - 1 && t0 <= 0 && SamePoint(lastEnd, piece.Element.Start);
      visit(piece, !goesOn);
      last = k;
      lastReachesEnd = t1 >= 1;
      lastEnd = piece.Element.End;
    }
  }
}

bool ChainClearance::KeepsDistance(const LPoint& a, const LPoint& b) const {
  const Curve c = SegmentCurve(ToXY(a), ToXY(b));
  if (c.Length <= kPointTolerance) {
    return Keeps(ToXY(a), nullptr);
  }
  std::vector<std::pair<double, double>> kept;
  DistantStretches(c, kept);
  return kept.size() == 1 && kept[0].first == 0 && kept[0].second == 1;
}

}  // namespace pocketing
