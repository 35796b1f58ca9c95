/*
 * Runs work over a path's elements in fixed-size blocks, and shares the blocks among threads only
 * when the path is long enough.
 */
#include "shared_work.h"

#include <algorithm>
#include <cstddef>

#include "platform/parallel_work.h"

namespace pocketing {

namespace {

constexpr int kSharedWorkElements = 8192;

}  // namespace

unsigned ThreadsFor(int count) {
  return count >= kSharedWorkElements ? WorkThreads() : 1;
}

void ForEachBlock(int count, int size, const std::function<void(int first, int last)>& work) {
  // Block count rounds up: count 10, size 4 gives 3 blocks.
  ForEachIndex(static_cast<size_t>((count + size - 1) / size), ThreadsFor(count),
               [&](size_t block, unsigned) {
                 const int first = static_cast<int>(block) * size;
                 // The last block is clipped to count: block 2 covers 8 to 10.
                 work(first, std::min(count, first + size));
               });
}

}  // namespace pocketing
