// The main of every benchmark program.
#pragma once

// Runs the benchmarks the command line selects, with the heap set up as the workbench sets it.
int RunBenchmarks(int argc, char** argv);
