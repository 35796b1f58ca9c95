#include "platform/memory_reuse.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace {

// Blocks below this size come from the heap, larger ones are pages mapped for each.
constexpr size_t kHeapBlockLimit = size_t{32} << 20;
// Freed memory kept instead of given back to the system: by the heap, and as much again in large
// item storage.
constexpr size_t kKeptFreeMemory = size_t{256} << 20;
// The heap taken at once at the start, in blocks the heap serves itself; below kKeptFreeMemory,
// so that it stays with the heap once freed.
constexpr size_t kReservedBlock = size_t{28} << 20;
constexpr size_t kReservedBlocks = 8;

std::atomic<size_t> gKept{0};

// Grows the heap by the reserved blocks and advises huge pages for them before giving them back:
// a drawing of many small records then faults its memory in 2 MB at a time instead of 4 KB.
// Blocks the heap did not place end to end get no advice.
void ReserveHeapOnHugePages() {
#if !defined(__SANITIZE_ADDRESS__)
  std::array<void*, kReservedBlocks> blocks{};
  for (void*& block : blocks) {
    block = std::malloc(kReservedBlock);
  }
  if (std::find(blocks.begin(), blocks.end(), nullptr) == blocks.end()) {
    const auto [low, high] = std::minmax_element(blocks.begin(), blocks.end());
    const uintptr_t first = reinterpret_cast<uintptr_t>(*low);
    const uintptr_t last = reinterpret_cast<uintptr_t>(*high) + kReservedBlock;
    const uintptr_t start = HugePagesUp(first);
    const uintptr_t end = last / kHugePageBytes * kHugePageBytes;
    if (last - first < kReservedBlocks * kReservedBlock + kHugePageBytes && end > start) {
      madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    }
  }
  for (void* block : blocks) {
    std::free(block);
  }
#endif
}

}  // namespace

void KeepFreedMemory() {
  if (gKept.exchange(kKeptFreeMemory, std::memory_order_relaxed) != 0) {
    return;
  }
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeapBlockLimit));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeptFreeMemory));
  ReserveHeapOnHugePages();
}

size_t FreedMemoryKept() {
  return gKept.load(std::memory_order_relaxed);
}
