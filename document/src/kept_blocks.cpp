/*
 * A mutex-guarded pool of mapped blocks. Keep records a freed block while the block count and byte
 * total stay within limits. Take hands out the smallest kept block that fits and unmaps whatever
 * lies past the requested length.
 */
#include "kept_blocks.h"

#include <sys/mman.h>

void* KeptBlocks::Take(size_t length) {
  std::lock_guard<std::mutex> hold(Lock);
  size_t best = Count;
  for (size_t i = 0; i < Count; ++i) {
    if (Blocks[i].Length >= length && (best == Count || Blocks[i].Length < Blocks[best].Length)) {
      best = i;
    }
  }
  if (best == Count) {
    return nullptr;
  }
  const Block block = Blocks[best];
  Blocks[best] = Blocks[--Count];
  Bytes -= block.Length;
  if (block.Length > length) {
    munmap(static_cast<char*>(block.Start) + length, block.Length - length);
  }
  return block.Start;
}

bool KeptBlocks::Keep(void* block, size_t length, size_t most) {
  std::lock_guard<std::mutex> hold(Lock);
  // Bytes > most is tested first, so most - Bytes cannot wrap.
  if (Count == kMostBlocks || Bytes > most || length > most - Bytes) {
    return false;
  }
  Blocks[Count++] = Block{block, length};
  Bytes += length;
  return true;
}
