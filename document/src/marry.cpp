#include "document/marry.h"

#include <sys/mman.h>

#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "kept_blocks.h"
#include "platform/memory_reuse.h"

uint64_t NextArrayStamp() {
  // Each thread takes its stamps a block at a time: arrays are made by the million.
  constexpr uint64_t kBlock = 4096;
  static std::atomic<uint64_t> next{1};
  thread_local uint64_t stamp = 0;
  thread_local uint64_t end = 0;
  if (stamp == end) {
    stamp = next.fetch_add(kBlock, std::memory_order_relaxed);
    end = stamp + kBlock;
  }
  return stamp++;
}

namespace {

// Allocations of this thread left until the one that FailSlotAllocation makes fail; 0 none.
// Counted per thread, so that a worker's allocations (the crash backup) never take the failure
// meant for the command under test.
thread_local int tAllocationsUntilFailure = 0;

// True for the allocation that FailSlotAllocation chose.
bool InjectedFailure() {
  if (tAllocationsUntilFailure == 0) {
    return false;
  }
  return --tAllocationsUntilFailure == 0;
}

// Blocks from this size on are mapped pages of their own, backed by huge pages where the system
// offers them, and grow by remapping.
constexpr size_t kMappedBlock = 2 * kHugePageBytes;

// Blocks given back, kept for the next ones as the heap keeps its freed memory.
KeptBlocks& Kept() {
  // Never destroyed: arrays of other static objects give their blocks back after exit begins.
  static KeptBlocks* kept = new KeptBlocks;
  return *kept;
}

// Anonymous pages for bytes, placed on a huge-page boundary.
void* MapBlock(size_t bytes) {
  const size_t length = HugePagesUp(bytes);
  if (void* block = Kept().Take(length)) {
    return block;
  }
  void* area = mmap(nullptr, length + kHugePageBytes, PROT_READ | PROT_WRITE,
                    MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (area == MAP_FAILED) {
    throw std::bad_alloc();
  }
  const uintptr_t start = reinterpret_cast<uintptr_t>(area);
  const uintptr_t aligned = HugePagesUp(start);
  if (aligned > start) {
    munmap(area, aligned - start);
  }
  if (start + kHugePageBytes > aligned) {
    munmap(reinterpret_cast<void*>(aligned + length), start + kHugePageBytes - aligned);
  }
  void* block = reinterpret_cast<void*>(aligned);
  madvise(block, length, MADV_HUGEPAGE);
  return block;
}

}  // namespace

void FailSlotAllocation(int count) {
  tAllocationsUntilFailure = count > 0 ? count : 0;
}

void* AllocateSlots(size_t bytes) {
  if (InjectedFailure()) {
    throw std::bad_alloc();
  }
  if (bytes >= kMappedBlock) {
    return MapBlock(bytes);
  }
  void* block = std::malloc(bytes);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  return block;
}

void* ResizeSlots(void* block, size_t bytes, size_t newBytes) {
  if (bytes < kMappedBlock || newBytes < kMappedBlock) {
    return nullptr;
  }
  // A kept block has its pages already; remapping would fault the new ones in.
  if (void* kept = Kept().Take(HugePagesUp(newBytes))) {
    std::memcpy(kept, block, bytes);
    FreeSlots(block, bytes);
    return kept;
  }
  void* moved = mremap(block, HugePagesUp(bytes), HugePagesUp(newBytes), MREMAP_MAYMOVE);
  if (moved == MAP_FAILED) {
    throw std::bad_alloc();
  }
  madvise(moved, HugePagesUp(newBytes), MADV_HUGEPAGE);
  return moved;
}

int GrownSlots(int slots, size_t itemBytes) {
  const int factor = itemBytes * slots >= kMappedBlock ? 4 : 2;
  return slots > INT_MAX / factor ? INT_MAX : slots * factor;
}

void FreeSlots(void* block, size_t bytes) {
  if (bytes >= kMappedBlock) {
    if (!Kept().Keep(block, HugePagesUp(bytes), FreedMemoryKept())) {
      munmap(block, HugePagesUp(bytes));
    }
  } else {
    std::free(block);
  }
}
