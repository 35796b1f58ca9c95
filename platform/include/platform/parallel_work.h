// Independent pieces of one job shared out among the machine's cores.
#pragma once

#include <cstddef>
#include <functional>

// How many threads a job shared out may use: the machine's cores, at least one.
unsigned WorkThreads();

// Runs work(i) once for each i from 0 to count - 1, on up to threads threads (the calling one
// among them), and returns when all are done. Each i may run on any of them and in any order:
// work(i) must touch nothing another index touches but what it only reads. Where a work throws,
// no index not yet begun is begun, and the first exception thrown is thrown again here once the
// others have ended.
void ForEachIndex(size_t count, unsigned threads, const std::function<void(size_t)>& work);
