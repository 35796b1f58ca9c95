// Expanding a macro program whose WHILE loop runs a million times, with its output written.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "expander/macro_log.h"
#include "expander/nc_driver.h"

namespace {

constexpr int kPasses = 1000000;
constexpr int kMeldas = 0;

bool WriteSource(const std::string& path) {
  TextFileWriter source;
  if (!source.Open(path)) {
    return false;
  }
  source.WriteLine("O1000");
  source.WriteLine("#1=0");
  // #1 counts from 0 to kPasses, and each pass emits one G01 move.
  source.Print("WHILE[#1LT%d]DO1\n", kPasses);
  source.WriteLine("#1=#1+1");
  source.WriteLine("G01X#1Y2.5");
  source.WriteLine("END1");
  source.WriteLine("M30");
  return source.Commit();
}

void ExpandLoop(benchmark::State& state) {
  std::string folder = std::filesystem::temp_directory_path().string() + "/bench-expander-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string sourcePath = folder + "/O1000";
  const std::string outputPath = folder + "/out.ncd";
  if (!WriteSource(sourcePath)) {
    state.SkipWithError("source not written");
    return;
  }
  SetLogTarget(nullptr);
  NC nc;
  int lines = 0;
  for (auto _ : state) {
    TextFileWriter output;
    // The same NC object is reused, so each pass closes it first and then chooses the dialect
    // before starting the program.
    nc.CloseAll();
    nc.SelectDialect(kMeldas);
    if (!output.Open(outputPath) || nc.Start(sourcePath, -1) != 0) {
      state.SkipWithError("cannot start");
      break;
    }
    nc.SetMacroFolder(folder);
    nc.CloseAll();
    int result = 0;
    lines = 0;
    // Step returns positive codes while running, and each one is handed to WriteStepOutput. Only
    // kStepChecked and kStepLine add to lines. A code of zero or less ends the loop, and the run
    // counts as good only if that code is kStepEnd and the output commits.
    while ((result = nc.Step()) > 0) {
      WriteStepOutput(nc, result, false, output);
      lines += result == kStepChecked || result == kStepLine;
    }
    if (result != kStepEnd || !output.Commit()) {
      state.SkipWithError("run failed");
      break;
    }
  }
  // This is the line count of the last pass only, since lines is reset on each pass.
  state.counters["lines"] = lines;
  std::filesystem::remove_all(folder);
}

BENCHMARK(ExpandLoop)->Unit(benchmark::kMillisecond);

}  // namespace
