/*
 * Runs work over the indexes 0 to count-1 on the calling thread plus up to threads-1 started
 * threads. Each worker pulls the next index from a shared counter. The first exception thrown
 * stops further indexes from being taken and is rethrown once every thread has joined.
 */
#include "platform/parallel_work.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

// hardware_concurrency may report 0 when unknown, so at least 1 is returned.
unsigned WorkThreads() {
  return std::max(1u, std::thread::hardware_concurrency());
}

void ForEachIndex(size_t count, unsigned threads,
                  const std::function<void(size_t index, unsigned worker)>& work) {
  const size_t share = std::min<size_t>(threads, count);
  if (share <= 1) {
    for (size_t i = 0; i < count; ++i) {
      work(i, 0);
    }
    return;
  }
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  std::exception_ptr first;
  std::mutex firstLock;
  const auto take = [&](unsigned worker) {
    for (size_t i = next++; i < count && !failed; i = next++) {
      try {
        work(i, worker);
      } catch (...) {
        const std::lock_guard<std::mutex> hold(firstLock);
        if (!first) {
          first = std::current_exception();
        }
        failed = true;
      }
    }
  };
  std::vector<std::thread> pool;
  pool.reserve(share - 1);
  try {
    for (size_t k = 1; k < share; ++k) {
      pool.emplace_back(take, static_cast<unsigned>(k));
    }
  } catch (...) {
    // Threads that could not start leave their share to the ones that did.
  }
  take(0);
  for (std::thread& t : pool) {
    t.join();
  }
  if (first) {
    std::rethrow_exception(first);
  }
}
