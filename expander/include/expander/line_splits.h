// Source lines split before, kept with their tokens so that the lines of a loop are not split
// again on every pass.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "expander/token_slots.h"

class LineSplits {
 public:
  // Puts the tokens of line, when it was split before, into the slots as the split left them;
  // false when it was not.
  bool Recall(std::string_view line, TokenSlots& slots) const;
  // Keeps the count tokens that a split of line put into the slots.
  void Remember(std::string_view line, const TokenSlots& slots, int count);
  void Forget();

 private:
  struct Split {
    std::string Line;
    size_t Hash = 0;
    std::vector<TokenSlot> Tokens;
    bool Kept = false;
  };
  // One split per hash of the line, the last one made.
  static constexpr size_t kKept = 64;
  std::array<Split, kKept> Splits;
};
