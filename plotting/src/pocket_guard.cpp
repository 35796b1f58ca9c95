#include "plotting/pocket_guard.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "pocketing/offset_plot.h"

namespace {

// FNV-1a over 64 bits.
class Digest {
 public:
  void Add(uint64_t word) {
    for (int k = 0; k < 8; ++k) {
      Value = (Value ^ ((word >> (8 * k)) & 0xff)) * 1099511628211ull;
    }
  }

  // The value as a copy holds it (ZeroSnap, which also makes -0 a 0); false for no number.
  bool AddCoordinate(double v) {
    Add(std::bit_cast<uint64_t>(ZeroSnap(v)));
    return !std::isnan(v);
  }

  bool AddPoint(const LPoint& p) {
    const bool x = AddCoordinate(p.x);
    const bool y = AddCoordinate(p.y);
    return AddCoordinate(p.z) && x && y;
  }

  uint64_t Value = 14695981039346656037ull;
};

}  // namespace

PathFingerprint FingerprintOf(const MARRY<TRIMLINE>& blocks) {
  Digest digest;
  bool numbers = true;
  for (int i = 0; i < blocks.Count; ++i) {
    const TRIMLINE& e = blocks.Data[i];
    numbers = digest.AddPoint(e.Start) && numbers;
    numbers = digest.AddPoint(e.End) && numbers;
    numbers = digest.AddPoint(e.Center) && numbers;
    // Radii are compared as they are, a radius of -0 equal to one of 0.
    digest.Add(std::bit_cast<uint64_t>(e.R == 0 ? 0.0 : e.R));
    numbers = !std::isnan(e.R) && numbers;
    digest.Add(static_cast<uint32_t>(e.G));
    digest.Add(static_cast<uint32_t>(e.ZMove));
  }
  return {numbers ? blocks.Count : -1, digest.Value};
}

bool IsPocketPath(const GuardedPocket& pocket, const MARRY<TRIMLINE>& blocks) {
  if (blocks.Count == 0 || blocks.Count != pocket.Path.Count) {
    return false;
  }
  const PathFingerprint fingerprint = FingerprintOf(blocks);
  return fingerprint.Count == pocket.Path.Count && fingerprint.Digest == pocket.Path.Digest;
}

MovedBounds MovedPocket(const GuardedPocket& pocket, bool left, double distance) {
  return MovePocketBounds(pocket.Bounds, OffsetSide(left, distance), std::fabs(distance));
}

void NearCutMarks(const std::vector<NearCut>& near, MARRY<LPoint>& marks) {
  marks.Clear();
  for (const NearCut& cut : near) {
    marks.Add(cut.Place);
  }
}
