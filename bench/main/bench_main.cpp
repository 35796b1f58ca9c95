/*
 * Calls KeepFreedMemory before benchmark::Initialize, so the heap is set up before any benchmark
 * allocates; an unrecognized argument ends the run with 1.
 */
#include "bench_main.h"

#include <benchmark/benchmark.h>

#include "platform/memory_reuse.h"

int RunBenchmarks(int argc, char** argv) {
  KeepFreedMemory();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
