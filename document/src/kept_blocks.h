// Mapped blocks given back, kept for the next ones of their size.
#pragma once

#include <array>
#include <cstddef>
#include <mutex>

// Holds blocks of mapped pages, so that storage made again soon after takes pages already there
// instead of faulting fresh ones in. Safe to use from any thread.
class KeptBlocks {
 public:
  // A kept block of exactly length bytes, cut from the smallest that holds them (its tail given
  // back); null when none does.
  void* Take(size_t length);
  // Keeps the block of length bytes if the kept blocks stay within most bytes and a few blocks
  // with it; false leaves it to the caller.
  bool Keep(void* block, size_t length, size_t most);

 private:
  struct Block {
    void* Start;
    size_t Length;
  };
  static constexpr size_t kMostBlocks = 16;
  std::mutex Lock;
  std::array<Block, kMostBlocks> Blocks{};
  size_t Count = 0;
  size_t Bytes = 0;
};
