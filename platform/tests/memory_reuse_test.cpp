#include "platform/memory_reuse.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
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

// The flags of the mapping that holds address, as /proc/self/smaps lists them ("rd wr ... hg").
std::string MappingFlags(const void* address) {
  const auto at = reinterpret_cast<uintptr_t>(address);
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  bool inside = false;
  while (std::getline(smaps, line)) {
    uintptr_t start = 0;
    uintptr_t end = 0;
    char dash = 0;
    std::istringstream range(line);
    if (range >> std::hex >> start >> dash >> end && dash == '-') {
      inside = start <= at && at < end;
    } else if (inside && line.rfind("VmFlags:", 0) == 0) {
      return line.substr(8) + " ";
    }
  }
  return {};
}

TEST(KeepFreedMemory, HeapBlocksLieOnPagesAdvisedForHugePages) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator takes no heap settings";
#endif
  if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage")) {
    GTEST_SKIP() << "the system has no huge pages";
  }
  KeepFreedMemory();
  constexpr size_t kBlock = size_t{8} << 20;
  void* block = std::malloc(kBlock);
  ASSERT_NE(block, nullptr);
  // The middle of the block lies inside a whole huge page.
  const std::string flags = MappingFlags(static_cast<char*>(block) + kBlock / 2);
  std::free(block);
  EXPECT_NE(flags.find(" hg "), std::string::npos) << flags;
}

}  // namespace
