// Pass links that stay inside the area bounded by the finishing passes.
#include "link_router.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "contours/loop_measures.h"
#include "loop_walk.h"

namespace pocketing {

namespace {

TRIMLINE StraightMove(const XY& a, const XY& b) {
  TRIMLINE e;
  e.Start = ToPoint(a);
  e.End = ToPoint(b);
  e.G = 1;
  return e;
}

void AddStraight(std::vector<TRIMLINE>& pieces, const XY& a, const XY& b) {
  if (!Near(a, b)) {
    pieces.push_back(StraightMove(a, b));
  }
}

bool IsClosed(const TrimLines& loop) {
  const int n = loop.Lines.Count;
  return n > 0 && SamePoint(loop.Lines.Data[0].Start, loop.Lines.Data[n - 1].End);
}

}  // namespace

LinkRouter::LinkRouter(const LinkArea& area, const MARRY<TrimLines>& passes)
    : area_(area), passes_(passes) {
  for (const MARRY<TrimLines>* loops : {&area.Outer, &area.Holes}) {
    for (int l = 0; l < loops->Count; ++l) {
      const TrimLines& loop = loops->Data[l];
      for (int i = 0; i < loop.Lines.Count; ++i) {
        walls_.push_back(CurveOf(loop.Lines.Data[i]));
        wallBounds_.push_back(BoundsOf(walls_.back()));
      }
    }
  }
}

bool LinkRouter::Allowed(const XY& p) const {
  const LPoint q = ToPoint(p);
  if (area_.Outer.Count > 0) {
    bool inside = false;
    for (int i = 0; i < area_.Outer.Count && !inside; ++i) {
      inside = PointInLoop(q, area_.Outer.Data[i]) != 0;
    }
    if (!inside) {
      return false;
    }
  }
  for (int i = 0; i < area_.Holes.Count; ++i) {
    if (PointInLoop(q, area_.Holes.Data[i]) == 1) {
      return false;
    }
  }
  return true;
}

bool LinkRouter::Clear(const XY& a, const XY& b) const {
  if (walls_.empty() || Near(a, b)) {
    return true;
  }
  TRIMLINE move = StraightMove(a, b);
  const Curve segment = CurveOf(move);
  const Box bounds = BoundsOf(segment);
  // Between two points where the move meets a wall it lies wholly on one side.
  std::vector<double> cuts = {0, 1};
  for (size_t i = 0; i < walls_.size(); ++i) {
    if (!bounds.Meets(wallBounds_[i], kPointTolerance)) {
      continue;
    }
    CurveHit hits[2];
    const int n = CurveHits(segment, walls_[i], hits);
    for (int k = 0; k < n; ++k) {
      cuts.push_back(hits[k].Ta);
    }
  }
  std::sort(cuts.begin(), cuts.end());
  for (size_t k = 0; k + 1 < cuts.size(); ++k) {
    if ((cuts[k + 1] - cuts[k]) * segment.Length > kPointTolerance &&
        !Allowed(PointAt(segment, (cuts[k] + cuts[k + 1]) / 2))) {
      return false;
    }
  }
  return true;
}

bool LinkRouter::Route(const XY& a, const XY& b, std::vector<TRIMLINE>& pieces) const {
  pieces.clear();
  if (Clear(a, b)) {
    AddStraight(pieces, a, b);
    return true;
  }
  // Closed passes around both ends, the smallest first.
  std::vector<std::pair<double, int>> around;
  for (int k = 0; k < passes_.Count; ++k) {
    const TrimLines& pass = passes_.Data[k];
    if (IsClosed(pass) && PointInLoop(ToPoint(a), pass) != 0 &&
        PointInLoop(ToPoint(b), pass) != 0) {
      around.emplace_back(std::fabs(LoopSignedArea(pass)), k);
    }
  }
  std::sort(around.begin(), around.end());
  for (const auto& [area, k] : around) {
    const TrimLines& pass = passes_.Data[k];
    const LoopPlace from = NearestPlace(pass, a);
    const LoopPlace to = NearestPlace(pass, b);
    if (!Clear(a, from.Point) || !Clear(to.Point, b)) {
      continue;
    }
    std::vector<TRIMLINE> forward = LoopWalk(pass, from, to, true);
    std::vector<TRIMLINE> backward = LoopWalk(pass, from, to, false);
    AddStraight(pieces, a, from.Point);
    const std::vector<TRIMLINE>& walk =
        PiecesLength(forward) <= PiecesLength(backward) ? forward : backward;
    pieces.insert(pieces.end(), walk.begin(), walk.end());
    AddStraight(pieces, to.Point, b);
    return true;
  }
  return false;
}

}  // namespace pocketing
