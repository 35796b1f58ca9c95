#include "platform/memory_reuse.h"

#include <malloc.h>

void KeepFreedMemory() {
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeapBlockLimit));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeptFreeMemory));
}
