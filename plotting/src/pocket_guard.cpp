#include "plotting/pocket_guard.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "pocketing/offset_plot.h"

namespace {

// A digest of 64 bits taken a word at a time: each word is mixed so that every bit of it reaches
// every bit (the finaliser of SplitMix64), then folded into the digest by a rotation and a
// multiplication that keep the words' order.
uint64_t Folded(uint64_t digest, uint64_t word) {
  word = (word ^ (word >> 30)) * 0xbf58476d1ce4e5b9ull;
  word = (word ^ (word >> 27)) * 0x94d049bb133111ebull;
  word ^= word >> 31;
  return std::rotl(digest ^ word, 27) * 0x9e3779b97f4a7c15ull;
}

}  // namespace

void FingerprintMaker::Add(const TRIMLINE& e) {
  // Coordinates as a copy holds them (ZeroSnap, which also makes -0 a 0).
  for (const LPoint* p : {&e.Start, &e.End, &e.Center}) {
    for (const double v : {p->x, p->y, p->z}) {
      Value = Folded(Value, std::bit_cast<uint64_t>(ZeroSnap(v)));
      Numbers = Numbers && !std::isnan(v);
    }
  }
  // Radii are compared as they are, a radius of -0 equal to one of 0.
  Value = Folded(Value, std::bit_cast<uint64_t>(e.R == 0 ? 0.0 : e.R));
  Numbers = Numbers && !std::isnan(e.R);
  Value =
      Folded(Value, uint64_t{static_cast<uint32_t>(e.G)} << 32 | static_cast<uint32_t>(e.ZMove));
  ++Count;
}

PathFingerprint FingerprintOf(const MARRY<TRIMLINE>& blocks) {
  FingerprintMaker maker;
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
    maker.Add(blocks.Data[i]);
  }
  return maker.Made();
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
