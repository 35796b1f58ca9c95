// Independent pieces of one job shared out among the machine's cores.
#pragma once

#include <cstddef>
#include <functional>

// How many threads a job shared out may use: the machine's cores, at least one.
unsigned WorkThreads();

// Runs work(i, worker) once for each i from 0 to count - 1, on up to threads threads (the calling
// one among them, as worker 0; the others are workers 1 and up, below threads), and returns when
// all are done. Each i may run on any of them and in any order: work must touch nothing another
// index touches but what it only reads, or what is its worker's own. Where a work throws, no index
// not yet begun is begun, and the first exception thrown is thrown again here once the others
// have ended.
void ForEachIndex(size_t count, unsigned threads,
                  const std::function<void(size_t index, unsigned worker)>& work);
