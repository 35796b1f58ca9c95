/*
 * Tests ForEachIndex, which calls a function once for each index below a count and passes the
 * index and a worker number, spreading the calls over up to the given number of threads. The tests
 * require every index to run exactly once for thread counts from 0 to 64 and counts from 0 to
 * 1000. With one thread the indices must run in order on the caller as worker 0. With more, the
 * work must really be shared, the caller must be worker 0 and each worker must stay on one thread.
 * An exception must reach the caller only after no call is still running.
 */
#include "platform/parallel_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(ForEachIndex, EveryIndexRunsOnceWhateverTheThreads) {
  for (const unsigned threads : {0u, 1u, 2u, 8u, 64u}) {
    for (const size_t count : {size_t{0}, size_t{1}, size_t{3}, size_t{1000}}) {
      // Atomic counters, because indices may run at the same time on different threads.
      std::vector<std::atomic<int>> runs(count);
      ForEachIndex(count, threads, [&](size_t i, unsigned) { ++runs[i]; });
      for (size_t i = 0; i < count; ++i) {
        EXPECT_EQ(runs[i], 1) << "index " << i << " of " << count << ", threads " << threads;
      }
    }
  }
}

TEST(ForEachIndex, OneThreadRunsTheIndicesInOrderOnTheCaller) {
  std::vector<size_t> order;
  std::set<std::thread::id> where;
  ForEachIndex(5, 1, [&](size_t i, unsigned worker) {
    EXPECT_EQ(worker, 0u);
    order.push_back(i);
    where.insert(std::this_thread::get_id());
  });
  EXPECT_EQ(order, (std::vector<size_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(where, std::set<std::thread::id>{std::this_thread::get_id()});
}

TEST(ForEachIndex, TheWorkIsSharedAmongThreadsEachWithAWorkerOfItsOwn) {
  // Each index waits until a second thread has come, so that one thread alone would never end:
  // the test ends only if the work is shared.
  std::mutex lock;
  std::set<std::thread::id> where;
  std::map<unsigned, std::thread::id> workers;
  std::atomic<int> seen{0};
  const std::thread::id caller = std::this_thread::get_id();
  ForEachIndex(4, 4, [&](size_t, unsigned worker) {
    {
      const std::lock_guard<std::mutex> hold(lock);
      if (where.insert(std::this_thread::get_id()).second) {
        ++seen;
      }
      // One thread for each worker, the caller worker 0.
      const auto [known, added] = workers.try_emplace(worker, std::this_thread::get_id());
      EXPECT_EQ(known->second, std::this_thread::get_id()) << "worker " << worker;
      EXPECT_LT(worker, 4u);
      EXPECT_EQ(worker == 0, std::this_thread::get_id() == caller) << "worker " << worker;
    }
    while (seen < 2) {
      std::this_thread::yield();
    }
  });
  EXPECT_GE(where.size(), 2u);
  // Equal sizes mean one distinct thread for each worker number, since try_emplace records the
  // first thread seen for each worker and the check above rejects any other.
  EXPECT_EQ(workers.size(), where.size());
}

// running back at 0 shows that no call is still inside the function when the exception arrives,
// and runs of at most 1 show that no index is repeated.
TEST(ForEachIndex, AnExceptionIsThrownToTheCallerOnceAllHaveEnded) {
  for (const unsigned threads : {1u, 4u}) {
    std::atomic<int> running{0};
    std::atomic<int> ended{0};
    std::vector<std::atomic<int>> runs(200);
    EXPECT_THROW(ForEachIndex(runs.size(), threads,
                              [&](size_t i, unsigned) {
                                ++running;
                                ++runs[i];
                                // With one thread, indices 0 to 6 all finish before index 7
                                // throws, which is why ended must then be 7.
                                if (i == 7) {
                                  --running;
                                  throw std::runtime_error("index 7");
                                }
                                --running;
                                ++ended;
                              }),
                 std::runtime_error);
    EXPECT_EQ(running, 0) << "threads " << threads;
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_LE(runs[i], 1) << "index " << i;
    }
    if (threads == 1) {
      // Alone, the caller begins no index after the one that failed.
      EXPECT_EQ(ended, 7);
    }
  }
}

}  // namespace
