#include "platform/memory_reuse.h"

#include <malloc.h>

#include <atomic>

namespace {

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
