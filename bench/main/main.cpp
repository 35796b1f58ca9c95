// The main of the benchmark programs that need no application around them.
#include "bench_main.h"

int main(int argc, char** argv) {
  return RunBenchmarks(argc, argv);
}
