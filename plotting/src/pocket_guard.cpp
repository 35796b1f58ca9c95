#include "plotting/pocket_guard.h"

#include <algorithm>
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

FingerprintMaker::FingerprintMaker(const MARRY<TRIMLINE>& blocks)
    : Elements(blocks),
      Digests(static_cast<size_t>((blocks.Count + kGuardBlock - 1) / kGuardBlock), 0),
      Numbers(Digests.size(), 1) {}

void FingerprintMaker::AddBlock(size_t b) {
  const int first = static_cast<int>(b) * kGuardBlock;
  const int last = std::min(Elements.Count, first + kGuardBlock);
  uint64_t value = 0;
  bool numbers = true;
  // The elements are long records of which few words are read: those of the elements a few ahead
  // are asked for while these are mixed.
  constexpr int kAhead = 4;
  for (int i = first; i < last; ++i) {
    if (i + kAhead < last) {
      const TRIMLINE& ahead = Elements.Data[i + kAhead];
      __builtin_prefetch(&ahead.Start.x);
      __builtin_prefetch(&ahead.End.x);
      __builtin_prefetch(&ahead.Center.x);
      __builtin_prefetch(&ahead.G);
    }
    const TRIMLINE& e = Elements.Data[i];
    // Coordinates as a copy holds them (ZeroSnap, which also makes -0 a 0).
    for (const LPoint* p : {&e.Start, &e.End, &e.Center}) {
      for (const double v : {p->x, p->y, p->z}) {
        value = Folded(value, std::bit_cast<uint64_t>(ZeroSnap(v)));
        numbers = numbers && !std::isnan(v);
      }
    }
    // Radii are compared as they are, a radius of -0 equal to one of 0.
    value = Folded(value, std::bit_cast<uint64_t>(e.R == 0 ? 0.0 : e.R));
    numbers = numbers && !std::isnan(e.R);
    value =
        Folded(value, uint64_t{static_cast<uint32_t>(e.G)} << 32 | static_cast<uint32_t>(e.ZMove));
  }
  Digests[b] = value;
  Numbers[b] = numbers ? 1 : 0;
}

PathFingerprint FingerprintMaker::Made() const {
  uint64_t value = 0;
  for (const uint64_t digest : Digests) {
    value = Folded(value, digest);
  }
  const bool numbers = std::all_of(Numbers.begin(), Numbers.end(), [](char n) { return n != 0; });
  return {numbers ? Elements.Count : -1, value};
}

PathFingerprint FingerprintOf(const MARRY<TRIMLINE>& blocks) {
  FingerprintMaker maker(blocks);
  for (size_t b = 0; b < maker.BlockCount(); ++b) {
    maker.AddBlock(b);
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
