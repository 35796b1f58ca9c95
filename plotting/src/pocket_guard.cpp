#include "plotting/pocket_guard.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "pocketing/offset_plot.h"

namespace {

// A digest of 64 bits taken a word at a time: each word is mixed so that every bit of it reaches
// every bit (the finaliser of SplitMix64), then folded in by a rotation and a multiplication that
// keep the words' order.
class Digest {
 public:
  void Add(uint64_t word) {
    word = (word ^ (word >> 30)) * 0xbf58476d1ce4e5b9ull;
    word = (word ^ (word >> 27)) * 0x94d049bb133111ebull;
    word ^= word >> 31;
    Value = std::rotl(Value ^ word, 27) * 0x9e3779b97f4a7c15ull;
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

  uint64_t Value = 0;
};

}  // namespace

PathFingerprint FingerprintOf(const MARRY<TRIMLINE>& blocks) {
  Digest digest;
  bool numbers = true;
  // The elements are long records of which few words are read: those of the elements a few ahead
  // are asked for while these are mixed.
  constexpr int kAhead = 4;
  for (int i = 0; i < blocks.Count; ++i) {
    if (i + kAhead < blocks.Count) {
      const TRIMLINE& ahead = blocks.Data[i + kAhead];
      __builtin_prefetch(&ahead.Start.x);
      __builtin_prefetch(&ahead.End.x);
      __builtin_prefetch(&ahead.Center.x);
      __builtin_prefetch(&ahead.G);
    }
    const TRIMLINE& e = blocks.Data[i];
    numbers = digest.AddPoint(e.Start) && numbers;
    numbers = digest.AddPoint(e.End) && numbers;
    numbers = digest.AddPoint(e.Center) && numbers;
    // Radii are compared as they are, a radius of -0 equal to one of 0.
    digest.Add(std::bit_cast<uint64_t>(e.R == 0 ? 0.0 : e.R));
    numbers = !std::isnan(e.R) && numbers;
    digest.Add(uint64_t{static_cast<uint32_t>(e.G)} << 32 | static_cast<uint32_t>(e.ZMove));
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
