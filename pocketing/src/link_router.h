// Links between pocket passes that stay where the cutter may move.
#pragma once

#include <vector>

#include "contours/loop_measures.h"
#include "curve_math.h"
#include "pocketing/pass_linking.h"

namespace pocketing {

class LinkRouter {
 public:
  LinkRouter(const LinkArea& area, const MARRY<TrimLines>& passes);

  // The pieces of a move from a to b inside the area: a straight move, or a detour along a
  // closed pass around both ends, or else the shortest way through the corners of the area's
  // loops (ShortestWay); false only when no way inside the area joins a and b.
  bool Route(const XY& a, const XY& b, std::vector<TRIMLINE>& pieces) const;

 private:
  // Whether the straight move from a to b, a move along a curve, or a run of pieces stays in the
  // area.
  bool Clear(const XY& a, const XY& b) const;
  bool Clear(const Curve& move) const;
  bool Clear(const std::vector<TRIMLINE>& pieces) const;
  bool Allowed(const XY& p) const;
  bool AlongPass(const XY& a, const XY& b, std::vector<TRIMLINE>& pieces) const;
  // The shortest way from a to b made of straight moves between the corners of the area's loops
  // (ends of elements, and points at most an eighth of a turn apart along arcs) that stay inside,
  // and of runs along a loop from one corner to the next.
  bool ShortestWay(const XY& a, const XY& b, std::vector<TRIMLINE>& pieces) const;

  const LinkArea& Area;
  const MARRY<TrimLines>& Passes;
  // For each outer loop, the holes that bound it: all but those it lies inside, as where merged
  // islands enclose a pocket of their own.
  std::vector<std::vector<int>> HolesIn;
  // The area's loops made ready for the point tests of every probe.
  std::vector<PreparedLoop> OuterTests;
  std::vector<PreparedLoop> HoleTests;
  std::vector<Curve> Walls;
  std::vector<Box> WallBounds;
};

}  // namespace pocketing
