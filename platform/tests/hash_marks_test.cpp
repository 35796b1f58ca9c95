#include "platform/hash_marks.h"

#include <gtest/gtest.h>

namespace {

uint64_t HashOf(uint64_t v) {
  v = (v ^ (v >> 30)) * 0xBF58476D1CE4E5B9ull;
  v = (v ^ (v >> 27)) * 0x94D049BB133111EBull;
  return v ^ (v >> 31);
}

TEST(HashMarks, EveryMarkedValueIsMarkedAndMostOthersAreNot) {
  HashMarks marks;
  EXPECT_FALSE(marks.Marked(HashOf(1)));
  marks.Reset(64);
  for (uint64_t v = 0; v < 200; ++v) {
    marks.Mark(HashOf(v));
  }
  int others = 0;
  for (uint64_t v = 0; v < 400; ++v) {
    if (v < 200) {
      ASSERT_TRUE(marks.Marked(HashOf(v))) << v;
    } else {
      others += marks.Marked(HashOf(v)) ? 1 : 0;
    }
  }
  // 200 of 4096 bits set: about 10 of the 200 other values are taken for marked ones.
  EXPECT_LT(others, 40);
  marks.Clear();
  EXPECT_EQ(marks.Bits(), 4096u);
  EXPECT_FALSE(marks.Marked(HashOf(0)));
}

// Values whose hashes differ only in the low half share their bit.
TEST(HashMarks, TheHighHalfOfTheHashPicksTheBit) {
  HashMarks marks;
  marks.Reset(1);
  marks.Mark(uint64_t{5} << 32 | 123);
  EXPECT_TRUE(marks.Marked(uint64_t{5} << 32 | 77));
  EXPECT_TRUE(marks.Marked(uint64_t{69} << 32));
  EXPECT_FALSE(marks.Marked(uint64_t{6} << 32 | 123));
}

}  // namespace
