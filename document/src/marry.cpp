#include "document/marry.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdlib>
#include <new>

uint64_t NextArrayStamp() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

namespace {

constexpr size_t kHugePage = size_t{2} << 20;

}  // namespace

void* AllocateSlots(size_t bytes) {
  if (bytes < 2 * kHugePage) {
    void* block = std::malloc(bytes);
    if (block == nullptr) {
      throw std::bad_alloc();
    }
    return block;
  }
  size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  void* block = std::aligned_alloc(kHugePage, rounded);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  madvise(block, rounded, MADV_HUGEPAGE);
  return block;
}

void FreeSlots(void* block) {
  std::free(block);
}
