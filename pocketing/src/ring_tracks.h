// The rings of a path as tracks its other elements may run along, as a pocket's links run along
// its finishing ring, forwards or back: such an element moves with the ring, to its side.
#pragma once

#include <vector>

#include "loop_distance.h"
#include "path/trimline.h"

namespace pocketing {

class RingTracks {
 public:
  // The rings (closed loops) of a path offset to the left of its travel (side not 0) or to the
  // right (side 0).
  RingTracks(std::vector<TrimLines> rings, int side);

  // The side element e of the path moves to: the offset side, unless e runs along elements of
  // rings and its other side is on the ring's side of more of them (inside a ring the offset
  // moves inward, outside one it moves outward).
  int SideOf(const TRIMLINE& e) const;

 private:
  std::vector<TrimLines> Rings;
  std::vector<int> RingOf;   // the ring of each element of Near
  std::vector<char> Inward;  // whether the offset moves each ring into its area
  int Side;
  LoopDistance Near;
};

}  // namespace pocketing
