// How much freed memory a program keeps for its next command.
#pragma once

#include <cstddef>

// The size of a huge page, and a size or an address rounded up to a whole number of them.
inline constexpr size_t kHugePageBytes = size_t{2} << 20;
constexpr size_t HugePagesUp(size_t n) {
  return (n + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
}

// Lets the heap keep up to 256 MB of freed memory and serve blocks up to 32 MB itself, and large
// item storage keep as much again, so that the next drawing or toolpath reuses the pages the last
// one left instead of faulting fresh ones in: on large drawings the faults cost more than the
// work. It also grows the heap by 224 MB at once, on huge pages where the system offers them,
// so that a drawing of many small records faults its memory in 2 MB at a time. Called at the
// start of a program, on its main thread; later calls change nothing.
void KeepFreedMemory();

// The freed memory large item storage may keep: 256 MB once KeepFreedMemory has been called,
// else none.
size_t FreedMemoryKept();
