/*
 * Caches split results in kKept entries, each chosen by the line's hash. A line that maps to a
 * taken entry overwrites it. Recall compares both the hash and the full text before copying the
 * tokens back, so a collision is never returned as a hit. Forget drops every entry at once.
 */
#include "expander/line_splits.h"

#include <cstring>
#include <functional>

namespace {

size_t HashOf(std::string_view line) {
  return std::hash<std::string_view>()(line);
}

}  // namespace

bool LineSplits::Recall(std::string_view line, TokenSlots& slots) const {
  const size_t hash = HashOf(line);
  const Split& split = Splits[hash % kKept];
  if (!split.Kept || split.Hash != hash || split.Line != line) {
    return false;
  }
  // As the split leaves them: each token zero-padded, the first byte of every other slot zero.
  const size_t count = split.Tokens.size();
  // Only the stored tokens are copied. The loop below then empties the remaining slots so they
  // read as after a fresh split.
  std::memcpy(slots.data(), split.Tokens.data(), count * sizeof(TokenSlot));
  for (size_t i = count; i < slots.size(); ++i) {
    slots[i][0] = '\0';
  }
  return true;
}

void LineSplits::Remember(std::string_view line, const TokenSlots& slots, int count) {
  const size_t hash = HashOf(line);
  Split& split = Splits[hash % kKept];
  split.Line.assign(line);
  split.Hash = hash;
  // count must not exceed the number of slots.
  split.Tokens.assign(slots.begin(), slots.begin() + count);
  split.Kept = true;
}

void LineSplits::Forget() {
  for (Split& split : Splits) {
    split.Kept = false;
  }
}
