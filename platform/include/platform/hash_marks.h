// A bit for each hashed value, set for every value marked: a value whose bit is clear was never
// marked, so that a table need not be looked into for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class HashMarks {
 public:
  // Clears every bit and holds words of 64 bits from now on (a power of two of them).
  void Reset(size_t words) { Words.assign(words, 0); }
  void Clear() { Words.assign(Words.size(), 0); }
  // Bits held; 0 before the first Reset.
  size_t Bits() const { return 64 * Words.size(); }

  // hash: a well-mixed 64-bit hash; its high half picks the bit.
  void Mark(uint64_t hash) {
    const uint64_t bit = BitOf(hash);
    Words[bit / 64] |= uint64_t{1} << (bit % 64);
  }
  // False only when no value of this hash was marked since the last Reset or Clear.
  bool Marked(uint64_t hash) const {
    if (Words.empty()) {
      return false;
    }
    const uint64_t bit = BitOf(hash);
    return (Words[bit / 64] >> (bit % 64) & 1) != 0;
  }

 private:
  uint64_t BitOf(uint64_t hash) const { return (hash >> 32) & (Bits() - 1); }

  std::vector<uint64_t> Words;
};
