/*
 * Tests that LineSplits remembers how SplitTokens split each line and returns the same slots for
 * exactly the same text. The slots start filled with "@" so a recall shows which slots it wrote.
 * Tokens up to the remembered count match the split, later slots start with a zero byte, and a
 * miss changes nothing.
 */
#include "expander/line_splits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// Slots filled with a byte that no split writes.
TokenSlots DirtySlots() {
  TokenSlots slots;
  for (TokenSlot& slot : slots) {
    slot.fill('@');
  }
  return slots;
}

TEST(LineSplits, RecallsALineAsItsSplitLeftTheSlots) {
  auto macro = MakeMacro(Dialect::Meldas);
  const std::vector<std::string> lines = {"WHILE[#1LT1000]DO1\n",    "#1=#1+1\n", "G01X#1Y2.5\n",
                                          "N10G01X-10.5Y2. (CUT)\n", "END1\n",    "M30\n"};
  LineSplits splits;
  for (const std::string& line : lines) {
    TokenSlots split = DirtySlots();
    const int last = macro->SplitTokens(line, split);
    ASSERT_GE(last, 0) << line;
    // The count passed is the last token index returned by SplitTokens plus one.
    splits.Remember(line, split, last + 1);
  }
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    TokenSlots split = DirtySlots();
    const int last = macro->SplitTokens(line, split);
    TokenSlots recalled = DirtySlots();
    ASSERT_TRUE(splits.Recall(line, recalled));
    for (int i = 0; i <= last; ++i) {
      EXPECT_EQ(recalled[i], split[i]) << "token " << i;
    }
    for (int i = last + 1; i < kTokenSlotCount; ++i) {
      EXPECT_EQ(recalled[i][0], '\0') << "slot " << i;
    }
  }
}

TEST(LineSplits, RecallsOnlyTheLinesItKeeps) {
  auto macro = MakeMacro(Dialect::Fanac);
  LineSplits splits;
  TokenSlots slots = DirtySlots();
  const std::string line = "#1=#1+1\n";
  splits.Remember(line, slots, macro->SplitTokens(line, slots) + 1);

  TokenSlots recalled = DirtySlots();
  EXPECT_FALSE(splits.Recall("#1=#1+2\n", recalled));
  // The key is the whole text including the newline, so both a changed digit and a missing newline
  // miss.
  EXPECT_FALSE(splits.Recall("#1=#1+1", recalled));
  EXPECT_EQ(recalled, DirtySlots()) << "a miss leaves the slots alone";
  EXPECT_TRUE(splits.Recall(line, recalled));
  // Forget drops every kept line, so even the line that just matched misses afterwards.
  splits.Forget();
  EXPECT_FALSE(splits.Recall(line, recalled));
}

}  // namespace
