// Links between pocket passes that stay where the cutter may move.
#pragma once

#include <vector>

#include "curve_math.h"
#include "pocketing/pass_linking.h"

namespace pocketing {

class LinkRouter {
 public:
  LinkRouter(const LinkArea& area, const MARRY<TrimLines>& passes);

  // The pieces of a move from a to b inside the area: a straight move, or a detour along a
  // closed pass around both ends; false when neither stays inside.
  bool Route(const XY& a, const XY& b, std::vector<TRIMLINE>& pieces) const;

 private:
  // Whether the straight move from a to b stays in the area.
  bool Clear(const XY& a, const XY& b) const;
  bool Allowed(const XY& p) const;

  const LinkArea& area_;
  const MARRY<TrimLines>& passes_;
  std::vector<Curve> walls_;
  std::vector<Box> wallBounds_;
};

}  // namespace pocketing
