// Links between pocket passes that stay where the cutter may move.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "box_grid.h"
#include "contours/loop_measures.h"
#include "curve_math.h"
#include "loop_walk.h"
#include "pocketing/pass_linking.h"

namespace pocketing {

// A point a shortest way may pass through: one of its two ends, or a corner of an area loop.
struct RouteCorner {
  const TrimLines* Loop = nullptr;  // none for the ends
  LoopPlace Place;
  int Next = -1;  // the neighbouring corners along the loop
  int Previous = -1;
};

// The exact bits of a point's coordinates: points that agree in every bit are judged alike.
using PointBits = std::array<std::uint64_t, 2>;
struct PointBitsHash {
  size_t operator()(const PointBits& bits) const;
};

class LinkRouter {
 public:
  LinkRouter(const LinkArea& area, const MARRY<TrimLines>& passes);

  // The pieces of a move from a to b inside the area, every piece tested whole against it: a
  // straight move, or a detour along a closed pass around both ends, or else the shortest way
  // through the corners of the area's loops (ShortestWay); false only when no way inside the area
  // joins a and b.
  bool Route(const XY& a, const XY& b, std::vector<TRIMLINE>& pieces) const;

  // Whether p lies inside outer loop o of the area or on it (on a whole circle too).
  bool HeldByOuter(int o, const XY& p) const;

 private:
  // Whether the straight move from a to b, a move along a curve, or a run of pieces stays in the
  // area (one that runs along a loop of the area stays in it only as far as the loop runs).
  bool Clear(const XY& a, const XY& b) const;
  // With recall, the answers for the points tested are kept in Tested and taken from there.
  bool Clear(const Curve& move, bool recall) const;
  bool Clear(const std::vector<TRIMLINE>& pieces) const;
  bool Allowed(const XY& p, bool recall) const;
  bool HeldByArea(const XY& p) const;
  bool AlongPass(const XY& a, const XY& b, std::vector<TRIMLINE>& pieces) const;
  // The shortest way from a to b made of straight moves between the corners of the area's loops
  // (ends of elements, and points at most an eighth of a turn apart along arcs) that stay inside,
  // and of runs along a loop from one corner to the next.
  bool ShortestWay(const XY& a, const XY& b, std::vector<TRIMLINE>& pieces) const;
  // Whether the straight move between corners u and v stays in the area, each pair worked out
  // once for all routes.
  bool CornersSee(const std::vector<RouteCorner>& corners, int u, int v) const;

  const LinkArea& Area;
  const MARRY<TrimLines>& Passes;
  // For each outer loop and hole, whether the hole bounds it: all do but those it lies inside, as
  // where merged islands enclose a pocket of their own.
  std::vector<std::vector<char>> BoundingHoles;
  // The area's loops made ready for the point tests of every probe.
  std::vector<PreparedLoop> OuterTests;
  std::vector<PreparedLoop> HoleTests;
  // The passes made ready for point tests, on the first route that needs them.
  mutable std::vector<PreparedLoop> PassTests;
  // The holes that have an inside, and a grid of their boxes (in that order) to find those a
  // point may lie inside.
  std::vector<int> InsideHoles;
  BoxGrid HoleCells;
  mutable std::vector<int> NearHoles;  // scratch for the holes a probe may lie in
  // Allowed of each point tested so far for a run of pieces: the ways tried for different links
  // walk the same pieces of the passes again and again, and test the same points. The points of
  // straight moves seldom come again (each pair of corners is judged once) and are not kept.
  mutable std::unordered_map<PointBits, bool, PointBitsHash> Tested;
  std::vector<Curve> Walls;
  std::vector<Box> WallBounds;
  BoxGrid WallCells;
  mutable std::vector<int> NearWalls;  // scratch for the walls a move may meet
  // The ends of a way (places left for them) and then the corners of the area's loops.
  std::vector<RouteCorner> Corners;
  // For each pair of loop corners, from the first to the second: 0 not yet known, 1 clear, 2
  // blocked; made on the first search, and only for areas of at most kSeenCorners corners.
  mutable std::vector<char> Seen;
};

}  // namespace pocketing
