#include "platform/memory_reuse.h"

#include <malloc.h>

#include <atomic>

namespace {

// Blocks below this size come from the heap, larger ones are pages mapped for each.
constexpr size_t kHeapBlockLimit = size_t{32} << 20;
// Freed memory kept instead of given back to the system: by the heap, and as much again in large
// item storage.
constexpr size_t kKeptFreeMemory = size_t{256} << 20;

std::atomic<size_t> gKept{0};

}  // namespace

void KeepFreedMemory() {
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeapBlockLimit));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeptFreeMemory));
  gKept.store(kKeptFreeMemory, std::memory_order_relaxed);
}

size_t FreedMemoryKept() {
  return gKept.load(std::memory_order_relaxed);
}
