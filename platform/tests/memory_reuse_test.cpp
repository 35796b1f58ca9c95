#include "platform/memory_reuse.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

TEST(KeepFreedMemory, FreedBlocksStayWithTheHeapForTheNextOnes) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator takes no heap settings";
#endif
  KeepFreedMemory();
  constexpr size_t kBlock = size_t{1} << 20;
  constexpr size_t kBlocks = 64;
  const size_t mappedBefore = mallinfo2().hblkhd;
  std::vector<void*> blocks;
  blocks.reserve(kBlocks);
  for (size_t i = 0; i < kBlocks; ++i) {
    void* block = std::malloc(kBlock);
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, kBlock);
    blocks.push_back(block);
  }
  // Blocks below the limit come from the heap, not from pages mapped for each.
  EXPECT_EQ(mallinfo2().hblkhd, mappedBefore);
  for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
    std::free(*it);
  }
  // Freed, they stay with the heap instead of going back to the system.
  EXPECT_GE(mallinfo2().fordblks, kBlocks * kBlock);
}

}  // namespace
