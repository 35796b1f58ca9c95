// The pocket a path was built as, kept with it so that the path, and the offset of that path, are
// held against the pocket's walls and islands.
#pragma once

#include <cstdint>
#include <vector>

#include "document/marry.h"
#include "path/trimline.h"
#include "pocketing/cut_clearance.h"
#include "pocketing/moved_region.h"

// A path told from others without a copy of it, which a long pocket's path would make large: the
// count of its elements and a digest of their ends, centres and radii as a copy of the path holds
// them (coordinates snapped), motion codes and depth actions. A path that holds a value that is no
// number has none (Count -1): no element of it is the same as itself.
struct PathFingerprint {
  int Count = 0;
  uint64_t Digest = 0;
};

PathFingerprint FingerprintOf(const MARRY<TRIMLINE>& blocks);

// The fingerprint of a path made block by block (the guard's blocks of kGuardBlock elements), for a
// pass over the path that reads them anyway: each block's digest is made on its own, from any
// thread, and the blocks' digests are folded in their order.
class FingerprintMaker {
 public:
  explicit FingerprintMaker(const MARRY<TRIMLINE>& blocks);
  // How many blocks the path has.
  size_t BlockCount() const { return Digests.size(); }
  // Adds block b; blocks apart may be added at once.
  void AddBlock(size_t b);
  PathFingerprint Made() const;

 private:
  const MARRY<TRIMLINE>& Elements;
  std::vector<uint64_t> Digests;  // of each block
  std::vector<char> Numbers;      // whether each block holds no value that is no number
};

struct GuardedPocket {
  PocketBounds Bounds;   // its area, cutter and side into the area
  PathFingerprint Path;  // of its path as built
};

// Whether blocks are the pocket's path as built, or a copy of it: the same elements with the same
// depth actions (never where no path was built).
bool IsPocketPath(const GuardedPocket& pocket, const MARRY<TRIMLINE>& blocks);

// The area that the cuts of the pocket's path moved by distance to the left of their travel (left)
// or to the right, as the offset path moves it (to the other side for a negative distance), may
// cut and the clearance they keep there from its walls and islands (MovePocketBounds): its own
// area with the radius plus the distance where that moves the walls and islands into the area;
// where it moves them out, the area drawn larger, the walls and islands moved as lines and arcs
// with sharp corners, with the radius.
MovedBounds MovedPocket(const GuardedPocket& pocket, bool left, double distance);

// The places where cuts break the clearance, as marks.
void NearCutMarks(const std::vector<NearCut>& near, MARRY<LPoint>& marks);
