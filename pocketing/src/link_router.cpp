// Pass links that stay inside the area bounded by the finishing passes.
#include "link_router.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <queue>
#include <utility>

#include "contours/loop_measures.h"
#include "loop_booleans.h"
#include "loop_slicing.h"

namespace pocketing {

namespace {

TRIMLINE StraightMove(const XY& a, const XY& b) {
  TRIMLINE e;
  e.Start = ToPoint(a);
  e.End = ToPoint(b);
  e.G = kFeedMotion;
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

// Arcs get a corner at least every eighth of a turn, so that ways round them stay close.
constexpr double kArcCornerAngle = std::numbers::pi / 4;

// Areas with more loop corners than this search without remembering which corners see each other.
constexpr size_t kSeenCorners = 2048;

// A straight move is tested against a wall only where it comes this near to the wall's box: far
// above the reach of any hit the exact test can find outside it.
constexpr double kWallReach = 1e-5;

void AddLoopCorners(const TrimLines& loop, std::vector<RouteCorner>& corners) {
  const int first = static_cast<int>(corners.size());
  for (int i = 0; i < loop.Lines.Count; ++i) {
    const Curve c = CurveOf(loop.Lines.Data[i]);
    const int parts =
        c.Arc ? std::max(1, static_cast<int>(std::ceil(c.Sweep / kArcCornerAngle))) : 1;
    for (int k = 0; k < parts; ++k) {
      const double t = static_cast<double>(k) / parts;
      corners.push_back({&loop, {i, t, PointAt(c, t)}});
    }
  }
  const int n = static_cast<int>(corners.size()) - first;
  for (int k = 0; k < n; ++k) {
    corners[first + k].Next = first + (k + 1) % n;
    corners[first + k].Previous = first + (k + n - 1) % n;
  }
}

// The elements of the area's loops, outer loops first.
std::vector<Curve> AreaWalls(const LinkArea& area) {
  std::vector<Curve> walls;
  for (const MARRY<TrimLines>* loops : {&area.Outer, &area.Holes}) {
    for (int l = 0; l < loops->Count; ++l) {
      const TrimLines& loop = loops->Data[l];
      for (int i = 0; i < loop.Lines.Count; ++i) {
        walls.push_back(CurveOf(loop.Lines.Data[i]));
      }
    }
  }
  return walls;
}

std::vector<Box> BoundsOfAll(const std::vector<Curve>& curves) {
  std::vector<Box> boxes;
  boxes.reserve(curves.size());
  for (const Curve& c : curves) {
    boxes.push_back(BoundsOf(c));
  }
  return boxes;
}

// The area's loops made ready for point tests that tell the points on them, where a move along
// them stays in the area. A loop of one whole circle tells none: its test is made from its halves.
std::vector<PreparedLoop> BoundaryTests(const MARRY<TrimLines>& loops) {
  std::vector<PreparedLoop> prepared;
  for (int l = 0; l < loops.Count; ++l) {
    const TrimLines& loop = loops.Data[l];
    if (loop.Lines.Count != 1) {
      prepared.emplace_back(loop);
      continue;
    }
    const TRIMLINE& circle = loop.Lines.Data[0];
    const Curve c = CurveOf(circle);
    TrimLines halves;
    halves.Lines.Add(ElementPiece(circle, c, 0, 0.5));
    halves.Lines.Add(ElementPiece(circle, c, 0.5, 1));
    prepared.emplace_back(halves);
  }
  return prepared;
}

// The indices of the loops with an inside, and the boxes that hold their insides.
std::vector<Box> InsideBoxes(const std::vector<PreparedLoop>& loops, std::vector<int>& indices) {
  std::vector<Box> boxes;
  for (size_t l = 0; l < loops.size(); ++l) {
    Box b;
    if (loops[l].InsideBounds(b.Left, b.Right, b.Bottom, b.Top)) {
      indices.push_back(static_cast<int>(l));
      boxes.push_back(b);
    }
  }
  return boxes;
}

// The run along the loop of from from one corner to the other, forward or backward.
std::vector<TRIMLINE> CornerWalk(const RouteCorner& from, const RouteCorner& to, bool forward) {
  return LoopWalk(*from.Loop, from.Place, to.Place, forward);
}

}  // namespace

size_t PointBitsHash::operator()(const PointBits& bits) const {
  std::uint64_t h = 0;
  for (const std::uint64_t b : bits) {
    h = (h ^ b) * 0x9E3779B97F4A7C15ULL;
    h ^= h >> 29;
  }
  return static_cast<size_t>(h);
}

LinkRouter::LinkRouter(const LinkArea& area, const MARRY<TrimLines>& passes)
    : Area(area),
      Passes(passes),
      BoundingHoles(area.Outer.Count, std::vector<char>(area.Holes.Count, 0)),
      OuterTests(BoundaryTests(area.Outer)),
      HoleTests(BoundaryTests(area.Holes)),
      HoleCells(InsideBoxes(HoleTests, InsideHoles), kWallReach),
      Walls(AreaWalls(area)),
      WallBounds(BoundsOfAll(Walls)),
      WallCells(WallBounds, 2 * kWallReach) {
  for (int o = 0; o < area.Outer.Count; ++o) {
    for (int h = 0; h < area.Holes.Count; ++h) {
      const TrimLines& hole = area.Holes.Data[h];
      const TrimLines& outer = area.Outer.Data[o];
      BoundingHoles[o][h] = !LoopInside(outer, hole) || LoopsMeet(outer, hole);
    }
  }
  Corners.resize(2);
  for (const MARRY<TrimLines>* loops : {&area.Outer, &area.Holes}) {
    for (int l = 0; l < loops->Count; ++l) {
      AddLoopCorners(loops->Data[l], Corners);
    }
  }
}

bool LinkRouter::Allowed(const XY& p, bool recall) const {
  if (!recall) {
    return HeldByArea(p);
  }
  const PointBits bits = {std::bit_cast<std::uint64_t>(p.x), std::bit_cast<std::uint64_t>(p.y)};
  const auto [tested, added] = Tested.try_emplace(bits, false);
  if (added) {
    tested->second = HeldByArea(p);
  }
  return tested->second;
}

bool LinkRouter::HeldByArea(const XY& p) const {
  const LPoint q = ToPoint(p);
  // A hole that the grid does not find near p does not hold it.
  Curve probe;
  probe.Start = probe.End = p;
  HoleCells.Near(probe, NearHoles);
  for (int& k : NearHoles) {
    k = InsideHoles[k];
  }
  const auto inHole = [&](int h) { return HoleTests[h].Where(q) == 1; };
  if (Area.Outer.Count == 0) {
    return std::none_of(NearHoles.begin(), NearHoles.end(), inHole);
  }
  for (int o = 0; o < Area.Outer.Count; ++o) {
    const auto bars = [&](int h) { return BoundingHoles[o][h] && inHole(h); };
    if (OuterTests[o].Where(q) != 0 && std::none_of(NearHoles.begin(), NearHoles.end(), bars)) {
      return true;
    }
  }
  return false;
}

bool LinkRouter::HeldByOuter(int o, const XY& p) const {
  return OuterTests[o].Where(ToPoint(p)) != 0;
}

bool LinkRouter::Clear(const XY& a, const XY& b) const {
  return Near(a, b) || Clear(CurveOf(StraightMove(a, b)), false);
}

bool LinkRouter::Clear(const std::vector<TRIMLINE>& pieces) const {
  for (const TRIMLINE& piece : pieces) {
    if (!Clear(CurveOf(piece), true)) {
      return false;
    }
  }
  return true;
}

bool LinkRouter::Clear(const Curve& segment, bool recall) const {
  if (Walls.empty()) {
    return true;
  }
  const Box bounds = BoundsOf(segment);
  // Between two points where the move meets a wall it lies wholly on one side. A move that runs
  // along a wall, meeting it nowhere (along a pass through a corridor as wide as the cutter),
  // leaves it where the wall ends.
  std::vector<double> cuts = {0, 1};
  const auto cutAtEnd = [&](const XY& end) {
    if (bounds.Meets({end.x, end.x, end.y, end.y}, kTouchReach) &&
        DistanceTo(segment, end) <= kTouchReach) {
      cuts.push_back(std::clamp(PositionOf(segment, end), 0.0, 1.0));
    }
  };
  WallCells.Near(segment, NearWalls);
  for (const int i : NearWalls) {
    if (!bounds.Meets(WallBounds[i], kPointTolerance) ||
        (!segment.Arc && !LineMeetsBox(segment, WallBounds[i], kWallReach))) {
      continue;
    }
    CurveHit hits[2];
    const int n = CurveHits(segment, Walls[i], hits);
    for (int k = 0; k < n; ++k) {
      cuts.push_back(hits[k].Ta);
    }
    if (n == 0) {
      cutAtEnd(Walls[i].Start);
      cutAtEnd(Walls[i].End);
    }
  }
  std::sort(cuts.begin(), cuts.end());
  for (size_t k = 0; k + 1 < cuts.size(); ++k) {
    if ((cuts[k + 1] - cuts[k]) * segment.Length > kPointTolerance &&
        !Allowed(PointAt(segment, (cuts[k] + cuts[k + 1]) / 2), recall)) {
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
  return AlongPass(a, b, pieces) || ShortestWay(a, b, pieces);
}

bool LinkRouter::AlongPass(const XY& a, const XY& b, std::vector<TRIMLINE>& pieces) const {
  // Closed passes around both ends, the smallest first.
  std::vector<std::pair<double, int>> around;
  if (PassTests.empty()) {
    PassTests = PreparedLoops(Passes);
  }
  for (int k = 0; k < Passes.Count; ++k) {
    const TrimLines& pass = Passes.Data[k];
    if (IsClosed(pass) && PassTests[k].Where(ToPoint(a)) != 0 &&
        PassTests[k].Where(ToPoint(b)) != 0) {
      around.emplace_back(std::fabs(LoopSignedArea(pass)), k);
    }
  }
  std::sort(around.begin(), around.end());
  for (const auto& [area, k] : around) {
    const TrimLines& pass = Passes.Data[k];
    const LoopPlace from = NearestPlace(pass, a);
    const LoopPlace to = NearestPlace(pass, b);
    if (!Clear(a, from.Point) || !Clear(to.Point, b)) {
      continue;
    }
    // The shorter way along the pass first; a pass is followed only where it stays in the area.
    std::vector<TRIMLINE> walks[] = {LoopWalk(pass, from, to, true),
                                     LoopWalk(pass, from, to, false)};
    if (PiecesLength(walks[1]) < PiecesLength(walks[0])) {
      std::swap(walks[0], walks[1]);
    }
    for (const std::vector<TRIMLINE>& walk : walks) {
      if (Clear(walk)) {
        AddStraight(pieces, a, from.Point);
        pieces.insert(pieces.end(), walk.begin(), walk.end());
        AddStraight(pieces, to.Point, b);
        return true;
      }
    }
  }
  return false;
}

namespace {

// Adds to the corners the place of the area's loops nearest to p, in the run of its loop: nothing
// lies between p and that place, so p sees it even where it sees no corner (deep in the narrow
// place between islands that touch).
void AddNearestCorner(const LinkArea& area, const XY& p, std::vector<RouteCorner>& corners) {
  RouteCorner nearest;
  double least = std::numeric_limits<double>::infinity();
  for (const MARRY<TrimLines>* loops : {&area.Outer, &area.Holes}) {
    for (int l = 0; l < loops->Count; ++l) {
      const LoopPlace place = NearestPlace(loops->Data[l], p);
      if (loops->Data[l].Lines.Count > 0 && Distance(place.Point, p) < least) {
        least = Distance(place.Point, p);
        nearest = {&loops->Data[l], place};
      }
    }
  }
  if (nearest.Loop == nullptr) {
    return;
  }
  // It follows the corner of that loop last before it, or where none is, the last of them.
  const auto at = [](const RouteCorner& c) { return c.Place.Element + c.Place.T; };
  int before = -1;
  int last = -1;
  for (int k = 2; k < static_cast<int>(corners.size()); ++k) {
    const RouteCorner& c = corners[k];
    if (c.Loop != nearest.Loop) {
      continue;
    }
    if (last < 0 || at(c) > at(corners[last])) {
      last = k;
    }
    if (at(c) <= at(nearest) && (before < 0 || at(c) > at(corners[before]))) {
      before = k;
    }
  }
  if (before < 0) {
    before = last;
  }
  const int added = static_cast<int>(corners.size());
  nearest.Previous = before;
  nearest.Next = corners[before].Next;
  corners[nearest.Next].Previous = added;
  corners[before].Next = added;
  corners.push_back(nearest);
}

}  // namespace

bool LinkRouter::ShortestWay(const XY& a, const XY& b, std::vector<TRIMLINE>& pieces) const {
  std::vector<RouteCorner> corners = Corners;
  corners[0].Place.Point = a;
  corners[1].Place.Point = b;
  AddNearestCorner(Area, a, corners);
  AddNearestCorner(Area, b, corners);
  // A* search from corner 0 to corner 1, the straight distance to b as the estimate. How a
  // corner was reached: 0 straight, 1 forward along its loop, -1 backward.
  const int n = static_cast<int>(corners.size());
  std::vector<double> cost(n, std::numeric_limits<double>::infinity());
  std::vector<int> from(n, -1);
  std::vector<int> how(n, 0);
  std::vector<char> done(n, 0);
  using Entry = std::pair<double, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  const auto point = [&](int k) { return corners[k].Place.Point; };
  const auto reach = [&](int u, int v, double length, int way) {
    if (v >= 0 && !done[v] && cost[u] + length < cost[v]) {
      cost[v] = cost[u] + length;
      from[v] = u;
      how[v] = way;
      open.push({cost[v] + Distance(point(v), b), v});
    }
  };
  cost[0] = 0;
  open.push({Distance(a, b), 0});
  while (!open.empty() && !done[1]) {
    const int u = open.top().second;
    open.pop();
    if (done[u]) {
      continue;
    }
    done[u] = 1;
    const RouteCorner& c = corners[u];
    if (c.Loop != nullptr) {
      // A loop of the area may run through another where the area is not one region.
      for (const int way : {1, -1}) {
        const int v = way > 0 ? c.Next : c.Previous;
        const std::vector<TRIMLINE> walk = CornerWalk(c, corners[v], way > 0);
        if (!done[v] && Clear(walk)) {
          reach(u, v, PiecesLength(walk), way);
        }
      }
    }
    for (int v = 0; v < n; ++v) {
      const double d = Distance(point(u), point(v));
      if (!done[v] && cost[u] + d < cost[v] && CornersSee(corners, u, v)) {
        reach(u, v, d, 0);
      }
    }
  }
  if (!done[1]) {
    return false;
  }
  std::vector<int> way;
  for (int k = 1; k != 0; k = from[k]) {
    way.push_back(k);
  }
  std::reverse(way.begin(), way.end());
  int u = 0;
  for (int v : way) {
    if (how[v] == 0) {
      AddStraight(pieces, point(u), point(v));
    } else {
      const std::vector<TRIMLINE> walk = CornerWalk(corners[u], corners[v], how[v] > 0);
      pieces.insert(pieces.end(), walk.begin(), walk.end());
    }
    u = v;
  }
  return true;
}

bool LinkRouter::CornersSee(const std::vector<RouteCorner>& corners, int u, int v) const {
  const XY& from = corners[u].Place.Point;
  const XY& to = corners[v].Place.Point;
  // Only the corners of the area's loops are remembered, not those added for the ends.
  const size_t loopCorners = Corners.size() - 2;
  const int known = static_cast<int>(Corners.size());
  if (u < 2 || v < 2 || u >= known || v >= known || loopCorners > kSeenCorners) {
    return Clear(from, to);
  }
  if (Seen.empty()) {
    Seen.assign(loopCorners * loopCorners, 0);
  }
  char& seen = Seen[(u - 2) * loopCorners + (v - 2)];
  if (seen == 0) {
    seen = Clear(from, to) ? 1 : 2;
  }
  return seen == 1;
}

}  // namespace pocketing
